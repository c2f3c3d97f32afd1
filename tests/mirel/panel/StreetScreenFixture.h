#pragma once
// A screen reached from the hub street, on the headless host over the game's own skins: the application
// layer started with its tips and pointer images as the game starts it, the house controls, the dialogs
// and the street (for the status bar every such screen carries) read with the screen's own skin files, a
// storage area of the test's own, and the record sheets. The test fails on any uncaught error once the
// floating messages are over.

#include "../element/PlayerRecordFixture.h"
#include "main/HubSkin.h"

#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
#include "mirel/panel/company/CharaUI.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/Storage.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/display/BitFactory.h"
#include "tkit/utils/Saver.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>

namespace mirel_test {

class StreetScreenFixture : public PlayerRecordFixture {
protected:
    // Long enough for every floating message to rise, fade and go.
    static constexpr std::int64_t kMessagesOverMs = 10000;
    // A panel's fade, and a step past it.
    static constexpr std::int64_t kFadeInMs = 350;
    // The heroine's portrait in the agency's screens.
    static constexpr int kPortraitWidth = 240;
    static constexpr int kPortraitHeight = 336;

    // The screen's skin files, read after the house controls and the dialogs.
    void startScreens(std::initializer_list<const char*> skins)
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        stage = runtime::core::make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true, true, true));
        const std::filesystem::path content = MIREL_CONTENT;
        auto& library = *runtime::clip::Library::shared();
        for (const char* clip : {"controls.clip", "app.clip"}) {
            runtime::clip::ClipReader::readFile(library, content / "skins" / clip, content);
        }
        for (const char* clip : skins) {
            runtime::clip::ClipReader::readFile(library, content / "skins" / clip, content);
        }
        readHubSkin();
        folder = std::filesystem::temp_directory_path() /
            ("screen-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        runtime::io::Storage::setDataFolder(folder);
        tkit::utils::Saver::setGlobalSite("mirel");
    }
    void TearDown() override
    {
        host->advance(kMessagesOverMs);
        EXPECT_EQ(host->errors(), 0u) << "uncaught errors";
        std::filesystem::remove_all(folder);
    }

    // The skin of a screen inside the agency, read after the agency's own, which holds the heroine's
    // portrait that such a skin includes; the portrait's picture is a blank one of its size.
    static void readAgencyScreen(const std::string& fileName)
    {
        const std::filesystem::path content = MIREL_CONTENT;
        if (runtime::clip::Library::shared()->markRead(
                std::filesystem::weakly_canonical(content / "skins/company.clip"))) {
            readSkinWithoutGuides("company.clip");
        }
        tkit::display::BitFactory::mappingBitmapData(mirel::panel::company::CharaUI::kPortrait,
            runtime::core::make<runtime::display::BitmapData>(kPortraitWidth, kPortraitHeight));
        readSkinWithoutGuides(fileName);
    }

    // Pops the screen and lets it fade in, so that it takes input.
    template <class Panel>
    runtime::core::Ref<Panel> show(const runtime::core::Ref<Panel>& panel)
    {
        common::center::PopCenter::POP(panel);
        host->advance(kFadeInMs);
        return panel;
    }
    // Closes the screen for good and lets it fade out.
    void discard(const runtime::core::Ref<tgu::TGUPopPanel>& panel)
    {
        panel->showOutAndRemove();
        host->advance(kFadeInMs);
    }

    // Clicks the middle of a control where it is on the stage.
    void click(const runtime::display::DisplayObject& control)
    {
        const auto box = control.getBounds(stage.get());
        host->click(box.x + box.width / 2, box.y + box.height / 2);
    }

    runtime::core::Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    std::filesystem::path folder;
};

} // namespace mirel_test
