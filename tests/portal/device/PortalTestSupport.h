#pragma once
// What the device portal's tests share: a started application on the headless host, a temporary data
// folder, a small word list, window skins of their own, and a record of every answer the portal sends.

#include "../../tgu/TGUTestSupport.h"
#include "common/view/alert/ScreenMessage.h"
#include "portal/PortalEvent.h"
#include "portal/Registration.h"
#include "portal/device/DevicePortal.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Json.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Storage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace portaltest {

using portal::PortalEvent;
using portal::device::DevicePortal;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;

// Skins of the two windows, buttons of 100 x 30 in a column, and of the dialogs and the message.
constexpr const char* kSkins = R"(clip t.Button frames 5
  shape rect=0,0,100,30 fill=#cccccc
  text text_text dynamic 0,0,100,30 ""
clip portal.LoginPanelUI frames 1
  shape rect=0,0,320,320 fill=#ffffff
  text text_title dynamic 0,0,300,30 ""
  place t.Button as btn_1 at 0,40
  place t.Button as btn_2 at 0,75
  place t.Button as btn_3 at 0,110
  place t.Button as btn_4 at 0,145
  place t.Button as btn_5 at 0,180
  place t.Button as btn_6 at 0,215
  text text_name input 0,260,200,30 ""
  place t.Button as btn_add at 210,260
clip portal.SlotPanelUI frames 1
  shape rect=0,0,320,260 fill=#ffffff
  text text_title dynamic 0,0,300,30 ""
  place t.Button as slot_1 at 0,40
  place t.Button as slot_2 at 0,75
  place t.Button as slot_3 at 0,110
  place t.Button as slot_4 at 0,145
  place t.Button as slot_5 at 0,180
  place t.Button as slot_6 at 0,215
  place t.Button as del_1 at 110,40
  place t.Button as del_2 at 110,75
  place t.Button as del_3 at 110,110
  place t.Button as del_4 at 110,145
  place t.Button as del_5 at 110,180
  place t.Button as del_6 at 110,215
sprite skin.YesNoPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 ""
  text text_content dynamic 10,40,380,100 multiline wrap html ""
  place t.Button as btn_yes at 50,200
  place t.Button as btn_no at 250,200
sprite skin.ScreenMsgUI
  shape rect=0,0,520,48 fill=#ff00ff
  text text_content dynamic 20,10,480,28 html ""
)";

// 2026-03-05 10:20:30 UTC.
constexpr double kWallStart = 1772706030;

// Makes every file opened for writing fail while `failing` is set.
class BrokenDisk : public runtime::io::FileSystem {
public:
    bool failing = false;
    int openForWrite(const std::filesystem::path& file, int& fd) override
    {
        return failing ? EIO : FileSystem::openForWrite(file, fd);
    }
};

struct Heard {
    std::string type;
    Value ret;
    Value data;
};

// Which skins the windows and dialogs take: the small ones above, the agency game's, or none.
enum class Skins { Test, Game, None };

class PortalFixture : public tgutest::GameFixture {
protected:
    explicit PortalFixture(Skins skins = Skins::Test)
    {
        setenv("TZ", "UTC", 1);
        tzset();
        runtime::core::Clock::setWallStart(kWallStart);
        folder = std::filesystem::temp_directory_path() /
            ("portal-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
        std::filesystem::create_directories(folder);
        runtime::io::Storage::setDataFolder(folder);
        runtime::io::Storage::setFileSystem(disk);
        portal::registerClasses();
        static bool read = false;
        if (!std::exchange(read, true)) {
            auto& library = *runtime::clip::Library::shared();
            const std::filesystem::path root = MIREL_CONTENT;
            if (skins == Skins::Test) {
                runtime::clip::ClipReader::readText(library, kSkins, "portal.clip", {});
            } else if (skins == Skins::Game) {
                runtime::clip::ClipReader::readFile(library, root / "skins/app.clip", root);
                runtime::clip::ClipReader::readFile(library, root / "skins/portal.clip", root);
            }
        }
        std::ofstream(folder / "words.json") << R"(["bad", "坏蛋"])";
        portal = newPortal();
        for (auto type :
            {PortalEvent::SERVER_TIME, PortalEvent::LOG_RETURN, PortalEvent::USER_LOGIN_OUT, PortalEvent::GET_USER_DATA,
                PortalEvent::SAVE_BACK_INDEX, PortalEvent::NET_GET_ERROR, PortalEvent::MULTIPLE_ERROR,
                PortalEvent::GET_DATA_EXCEP, PortalEvent::SAVE_USER_DATA, PortalEvent::NET_SAVE_ERROR,
                PortalEvent::SLOT_CLEARED, PortalEvent::RANK_LIST_SUCCESS, PortalEvent::RANK_LIST_ERROR,
                PortalEvent::INIT_SERVICE, PortalEvent::CHECK_BAD_WORDS_ERROR, PortalEvent::BAD_WORDS_CHECKED}) {
            stage->addEventListener(type, [this](runtime::core::Event& e) { hear(e); });
            portal->tools()->addEventListener(type, [this](runtime::core::Event& e) { hear(e, "tools:"); });
        }
    }
    ~PortalFixture() override
    {
        EXPECT_EQ(host->errors(), 0u) << "uncaught errors";
        runtime::io::Storage::setFileSystem(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Ref<DevicePortal> newPortal() { return make<DevicePortal>(stage, folder / "words.json"); }

    // Runs a frame and hands over what arrived in it.
    std::vector<Heard> answers()
    {
        host->frames(1);
        return std::exchange(heard, {});
    }
    // The one answer of the next frame.
    Heard answer()
    {
        auto got = answers();
        EXPECT_EQ(got.size(), 1u);
        return got.empty() ? Heard{} : got.front();
    }

    void clickOn(const runtime::display::DisplayObject& object)
    {
        const auto box = object.getBounds(stage.get());
        host->click(box.x + box.width / 2, box.y + box.height / 2);
    }
    // The floating messages on show, once the queued ones are out.
    std::vector<std::string> messages()
    {
        host->advance(static_cast<std::int64_t>(common::SysSetting::screenDelay));
        std::vector<std::string> texts;
        for (const auto& child : common::system::AppLayer::app()->LAYER_MOUSE->children()) {
            if (auto message = std::dynamic_pointer_cast<common::view::alert::ScreenMessage>(child)) {
                texts.push_back(message->text_content->text());
            }
        }
        return texts;
    }
    // Lets a window's fade-in end, so that it takes the pointer.
    void settle() { host->advance(tgutest::kPastFadeMs); }

    // Logs in through the login window by typing a name and adding it; returns the account.
    Value logIn(const std::string& name)
    {
        portal->showLogin();
        settle();
        auto ui = portal->loginPanel()->ui;
        clickOn(*ui->text_name);
        host->type(name);
        clickOn(*ui->btn_add);
        return answer().ret;
    }

    std::filesystem::path folder;
    std::shared_ptr<BrokenDisk> disk = std::make_shared<BrokenDisk>();
    Ref<DevicePortal> portal;
    std::vector<Heard> heard;

private:
    void hear(runtime::core::Event& event, const std::string& where = "")
    {
        auto& answer = dynamic_cast<PortalEvent&>(event);
        heard.push_back({where + answer.type(), answer.ret, answer.data});
    }
};

} // namespace portaltest
