#pragma once
// The game's rules on a started application: a stage on the headless host with the framework's
// dialogs in small skins of their own, a virtual clock, and Game with a saver that counts its saves.
// A test reads the dialogs off the panel layer and the floating messages as they rise.

#include "FloatingMessages.h"

#include "common/center/ScreenCenter.h"
#include "common/center/StartUpCenter.h"
#include "mirel/Game.h"
#include "mirel/RecordSaver.h"
#include "mirel/element/PlayerRecordFixture.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/utils/core/Registration.h"

#include <memory>

namespace mirel_test {

class CountingSaver : public mirel::RecordSaver {
public:
    int saves = 0;
    void save() override { ++saves; }
};

class GameRulesFixture : public PlayerRecordFixture {
protected:
    // The dialogs' skins, small: a box with a title and an HTML text and one button.
    static constexpr const char* kDialogSkins = R"(clip dlg.Button frames 5
  shape rect=0,0,100,40 fill=#888888
  text text_text dynamic 10,10,80,20 1-5 "B"
sprite skin.YesPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 "t"
  text text_content dynamic 10,40,380,100 multiline wrap html "c"
  place dlg.Button as btn_yes at 150,200
sprite skin.ScreenMsgUI
  shape rect=0,0,520,48 fill=#ff00ff
  text text_content dynamic 20,10,480,28 html "m"
)";

    GameRulesFixture()
    {
        runtime::core::Clock::useVirtual();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
        tkit::utils::core::registerFrameworkClasses();
        // The library is the process's: a later test in the same process finds the skins read.
        if (!runtime::clip::Library::shared()->has("dlg.Button")) {
            runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kDialogSkins, "dialogs.clip", {});
        }
    }

    // A message still queued keeps the queue's timer, and so its centre, alive; let the queue run out,
    // however long a campaign made it, and the last messages rise and go.
    ~GameRulesFixture() override
    {
        const auto messages = common::center::ScreenCenter::getInstance();
        while (messages->waiting() > 0 || messages->releasing()) {
            host->advance(kMessageStepMs);
        }
        host->advance(kMessageSteps * kMessageStepMs);
    }

    // Makes the record Game's, saved through the counting saver.
    void play(const runtime::core::Ref<mirel::element::MasterVo>& master)
    {
        game->master = master;
        game->setSaver(saver);
    }

    runtime::core::Ref<runtime::display::Stage> stage = runtime::core::make<runtime::display::Stage>(800, 600);
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    runtime::core::Ref<mirel::Game> game = mirel::Game::getIns();
    std::shared_ptr<CountingSaver> saver = std::make_shared<CountingSaver>();
};

} // namespace mirel_test
