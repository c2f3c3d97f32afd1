#pragma once
// What the story engine's tests share: a fresh content folder on the headless host, the project and the
// file list put in the text store as the loading screen leaves them, story files written as real files,
// and the error lines written meanwhile.

#include "common/SysSetting.h"
#include "common/manager/RM.h"
#include "common/net/resource/ResourceVo.h"
#include "common/utils/global.h"
#include "reel/KodDialogUI.h"
#include "reel/KodReel.h"
#include "reel/Registration.h"
#include "runtime/audio/Mixer.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/display/PictureFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace reeltest {

using runtime::core::make;
using runtime::core::Ref;

// Writes down the calls a preparation makes, with the figures of the loader it reports on.
class Caller : public runtime::core::Object {
public:
    int completes = 0;
    // The list size of the current loader at each progress report.
    std::vector<int> progressTotals;

    void complete() { ++completes; }
    void progress() { progressTotals.push_back(reel::KodResCenter::makeIns()->curLoader->filesTotal()); }
    void prepare(const std::string& name)
    {
        reel::KodReel::getIns()->prepareScript(name, {this, &Caller::complete}, {this, &Caller::progress});
    }
};

class ReelTest : public testing_support::TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        runtime::core::Clock::useVirtual();
        runtime::audio::Mixer::instance().useSilent();
        reel::registerClasses();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(make<runtime::display::Stage>(400, 300));
        previous = runtime::core::Log::setSink([this](runtime::core::Log::Level level, std::string_view line) {
            (level == runtime::core::Log::Level::Error ? errors : lines).emplace_back(line);
        });
    }
    void TearDown() override
    {
        runtime::audio::Mixer::instance().stopAll();
        runtime::core::Log::setSink(previous);
        EXPECT_EQ(host->errors(), 0U);
        TransferTest::TearDown();
    }

    // A text in the text store under the id, as a loaded configuration file leaves it.
    static void storeText(const std::string& id, const std::string& text)
    {
        auto record = make<common::net::resource::ResourceVo>(id + ".json");
        record->setData(runtime::core::Value(text));
        common::manager::RM::getInstance()->add(record);
    }
    // The stage that start-up builds needs a dialog skin; a test that brings its own keeps it.
    static void startUp(const std::string& project, const std::string& fileList)
    {
        if (!runtime::clip::Library::shared()->has(reel::KodDialogUI::kSymbol)) {
            runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kDialogSkin, "reel.clip", {});
        }
        storeText(reel::KodReel::kProjectId, project);
        storeText(reel::KodReel::kFileListId, fileList);
        reel::KodReel::getIns()->startUp();
    }

    void writeText(const std::string& path, const std::string& text) { writeFile(content / path, text); }
    void writePicture(const std::string& path, int w, int h) { picturefile::write(content / path, w, h); }
    void writeSound(const std::string& path)
    {
        std::filesystem::create_directories((content / path).parent_path());
        std::filesystem::copy_file(std::string(MQ_SOUND_FIXTURES) + "/tone441.mp3", content / path);
    }

    // Runs frames until every load in flight has arrived and been handled.
    void loadAll()
    {
        auto& queue = runtime::core::MainQueue::instance();
        for (int frame = 0; frame < kMaxFrames && (queue.jobsInFlight() > 0 || queue.pending() > 0); ++frame) {
            host->frames(1);
        }
        host->frames(1);
    }
    bool traced(const std::string& text) const
    {
        return std::any_of(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    static constexpr int kMaxFrames = 600;
    // A plain dialog skin, a 400x100 box: text, name plate, character backdrop and click marker.
    static constexpr const char* kDialogSkin = R"(clip ui.KodReelDialogUI frames 1
  place reeltest.CharaBg as mc_charabg at 0,-200
  shape rect=0,0,400,100 fill=#202020
  text text_content dynamic 10,30,380,60 size=16 "text"
  place reeltest.Name as ui_name at 10,0
  place reeltest.Click as mc_click at 380,80
sprite reeltest.CharaBg
  shape rect=0,0,400,200 fill=#888888
sprite reeltest.Name
  place reeltest.NameBg as mc_bg
  text text_name dynamic 2,2,76,20 "name"
sprite reeltest.NameBg
  shape rect=0,0,80,24 fill=#aa3344
clip reeltest.Click frames 1
  shape rect=0,0,12,12 fill=#ffffff
)";

    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    runtime::core::Log::Sink previous;
};

} // namespace reeltest
