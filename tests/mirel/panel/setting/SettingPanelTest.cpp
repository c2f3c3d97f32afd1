// The settings dialog over a small skin: the buttons preset from the stored switches, music switched off
// and on (resumed, or started, and always playing in the end), effects, the switches stored on close,
// the wipe and its warning; and the stored switches in effect from the game's start.

#include "mirel/panel/start/StartFixture.h"

#include "common/center/SoundCenter.h"
#include "common/system/AppLayer.h"
#include "common/view/alert/YesNoPanel.h"
#include "common/view/alert/YesPanel.h"
#include "mirel/MIRELProject.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/setting/SettingPanel.h"
#include "mirel/panel/setting/SoundSwitches.h"
#include "reel/KodReel.h"
#include "runtime/core/Log.h"
#include "runtime/io/Paths.h"
#include "runtime/io/Storage.h"
#include "tkit/sound/BgmPlayer.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using common::center::PopCenter;
using common::center::SoundCenter;
using mirel::panel::setting::SettingPanel;
using mirel::panel::setting::SoundSwitches;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::sound::BgmPlayer;
using tkit::utils::Saver;

// Named through MainPanel's own constant, so the resume and start checks follow the hub if its
// track changes.
constexpr const char* kHubMusic = mirel::panel::main::MainPanel::kMusic;
// Past a music fade.
constexpr std::int64_t kPastMusicFadeMs = SoundCenter::BGM_DELAY + 100;

constexpr const char* kSkin = R"(clip ui.SettingPanelUI frames 1
  shape rect=0,0,400,300 fill=#ffffff
  place t.Button as btn_bgm at 10,10
  place t.Button as btn_effect at 10,50
  place t.Button as btn_reset at 10,90
  place t.Button as btn_close at 200,10
)";

class SettingPanelTest : public starttest::StartFixture {
protected:
    // The base constructors have already loaded the shared skins and hooked up the portal, so this
    // adds the dialog's own clip and builds the record sheets with both modes local. A test body
    // can open the panel at once.
    SettingPanelTest()
    {
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkin, "setting.clip", {});
        build();
    }
    // Makes a new panel on each call, so a later one shows the switches as stored by then. The
    // settle() after POP comes before any click a test makes in the panel.
    Ref<SettingPanel> open()
    {
        const auto panel = make<SettingPanel>();
        PopCenter::POP(panel);
        settle();
        return panel;
    }
    // Leaves through the button, as a player would, because closing is what stores the two
    // switches. After settle() the panel is off the pop-up stack, so a loop can open the next one.
    void close(const SettingPanel& panel)
    {
        clickOn(*panel.ui->btn_close);
        settle();
    }
    // What the music does once its fade is over: "playing <name>", "paused <name>" or "none".
    std::string music()
    {
        // The status is read after BGM_DELAY plus 100 ms, since a pause takes effect only at the
        // end of the fade. Each call therefore moves the clock, and its place among a test's
        // clicks matters.
        host->advance(kPastMusicFadeMs);
        const auto player = BgmPlayer::getInstance();
        const auto& name = SoundCenter::getInstance()->bgmName();
        // The name is optional; the question mark takes the place of an absent one, so a wrong
        // state fails with a readable text instead of reading an empty optional.
        const std::string playing = name ? *name : "?";
        switch (player->status()) {
        case BgmPlayer::STATUS_PLAYING:
            return "playing " + playing;
        case BgmPlayer::STATUS_PAUSED:
            return "paused " + playing;
        default:
            return "none";
        }
    }
    static bool musicOn() { return SoundCenter::getInstance()->bgmEnable(); }
    static double storyVolume() { return reel::KodReel::getIns()->volume; }
};

TEST_F(SettingPanelTest, TheButtonsShowTheStoredSwitchesAndCloseStoresBothEvenUnchanged)
{
    const struct {
        Value bgm, effect;
        bool bgmShown, effectShown;
    } cases[] = {
        // A new device: nothing stored is on.
        {Value(), Value(), true, true},
        {Value(false), Value(true), false, true},
        {Value(true), Value(false), true, false},
    };
    for (const auto& c : cases) {
        // Undoes what close() stored for the music in the row before. The effect key is only
        // overwritten, so the row that leaves it unstored has to come first, before any close()
        // has written it.
        Saver::removeAuto("bgm");
        if (!c.bgm.isNothing()) {
            Saver::saveAuto("bgm", c.bgm);
        }
        if (!c.effect.isNothing()) {
            Saver::saveAuto("effect", c.effect);
        }
        const auto panel = open();
        EXPECT_EQ(panel->ui->btn_bgm->selected(), c.bgmShown);
        EXPECT_EQ(panel->oriPlay, c.bgmShown);
        EXPECT_EQ(panel->ui->btn_effect->selected(), c.effectShown);
        close(*panel);
        // In the first row both keys were absent at opening, yet both end up stored as true:
        // closing writes what the buttons show, not only what was changed.
        EXPECT_EQ(Saver::getAuto("bgm"), Value(c.bgmShown));
        EXPECT_EQ(Saver::getAuto("effect"), Value(c.effectShown));
        EXPECT_EQ(stacked<SettingPanel>(), 0);
    }
}

TEST_F(SettingPanelTest, MusicOffAndOnInOneOpeningPausesAndResumesTheSameMusicAndSilencesStories)
{
    SoundCenter::getInstance()->bgmPlay(kHubMusic);
    // Kept to tell a resume from a restart. The name would be the same in both cases, but only a
    // resumed track is still the same sound object at the end.
    const auto track = BgmPlayer::getInstance()->mysound();
    const auto panel = open();

    clickOn(*panel->ui->btn_bgm);
    EXPECT_FALSE(panel->ui->btn_bgm->selected());
    EXPECT_FALSE(musicOn());
    // Stories have no switch of their own here: the music button moves their volume between 0 and
    // 1.
    EXPECT_EQ(storyVolume(), 0);
    // Besides checking the state, this call lets the fade run out, so the second click meets music
    // that is really paused and not still fading.
    EXPECT_EQ(music(), std::string("paused ") + kHubMusic);

    clickOn(*panel->ui->btn_bgm);
    EXPECT_TRUE(panel->ui->btn_bgm->selected());
    EXPECT_TRUE(musicOn());
    EXPECT_EQ(storyVolume(), 1);
    EXPECT_EQ(music(), std::string("playing ") + kHubMusic);
    EXPECT_EQ(BgmPlayer::getInstance()->mysound(), track) << "resumed, not started again";
}

TEST_F(SettingPanelTest, SwitchingMusicOnAlwaysEndsWithMusicPlaying)
{
    const auto sound = SoundCenter::getInstance();
    // Each row names a way to arrive at a music button that is off. Where the switch is still on
    // at opening, offClicks is 1: that click turns it off and the click under test turns it on.
    // Where it was stored off, no click is needed first.
    const struct {
        const char* before;
        std::function<void()> setUp;
        // Clicks on the music button before the one that switches it on.
        int offClicks;
    } cases[] = {
        {"switched off in an earlier opening, the hub's music paused",
            [&] {
                sound->bgmPlay(kHubMusic);
                const auto panel = open();
                clickOn(*panel->ui->btn_bgm);
                close(*panel);
            },
            0},
        {"stored off at the start, so that nothing ever played",
            [&] {
                Saver::saveAuto("bgm", false);
                SoundSwitches::applyStored();
                // Asked for while the switch is off, so no music starts. The later click has
                // nothing to resume and must start the hub's music itself.
                sound->bgmPlay(kHubMusic);
            },
            0},
        {"on, but the music was stopped", [&] { sound->bgmStop(); }, 1},
        {"on, and nothing has played yet", [] {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Brings every row to the same start: with no stored key the switch counts as on,
        // applyStored() puts that into effect, and the stop with its fade leaves no music running
        // from the row before.
        Saver::removeAuto("bgm");
        SoundSwitches::applyStored();
        sound->bgmStop();
        host->advance(kPastMusicFadeMs);
        c.setUp();
        const auto panel = open();
        for (int i = 0; i < c.offClicks; ++i) {
            clickOn(*panel->ui->btn_bgm);
        }
        // The button toggles, so the next click switches music on only if it is off now. A wrong
        // offClicks in a row stops here instead of testing the opposite.
        ASSERT_FALSE(panel->ui->btn_bgm->selected());
        // Taken just before the deciding click. Even the first row, which has a paused track, must
        // get a different sound: resuming belongs to a switch off and on within one opening, and
        // here the panel was opened with music already off.
        const auto before = BgmPlayer::getInstance()->mysound();
        clickOn(*panel->ui->btn_bgm);
        EXPECT_TRUE(musicOn());
        EXPECT_EQ(music(), std::string("playing ") + kHubMusic);
        EXPECT_NE(BgmPlayer::getInstance()->mysound(), before) << "started, not resumed";
        EXPECT_TRUE(panel->oriPlay);
        close(*panel);
    }
}

TEST_F(SettingPanelTest, TheEffectButtonSwitchesTheEffectSoundsAndIsStored)
{
    const auto panel = open();
    clickOn(*panel->ui->btn_effect);
    EXPECT_FALSE(SoundCenter::getInstance()->effectEnable());
    // While effects are off, play() hands back no sound at all, so a caller has to expect null.
    EXPECT_EQ(SoundCenter::getInstance()->play("data/sound/cash.mp3"), nullptr);
    close(*panel);
    EXPECT_EQ(Saver::getAuto("effect"), Value(false));
    EXPECT_EQ(Saver::getAuto("bgm"), Value(true));
    EXPECT_TRUE(musicOn()) << "the other switch is untouched";
}

TEST_F(SettingPanelTest, TheWipeAsksFirstThenEmptiesTheStorageAndTakesEveryLaterClick)
{
    // Neither key belongs to this dialog, so their loss shows that the wipe covers the whole
    // storage and not just the two switches.
    Saver::saveAuto("master", Value("record"));
    Saver::saveAuto("playop", true);
    const auto panel = open();

    clickOn(*panel->ui->btn_reset);
    settle();
    auto warning = top<common::view::alert::YesNoPanel>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->ui->text_title->text(), "警告！");
    EXPECT_EQ(warning->ui->text_content->text(), "清空存档将清除一切游戏数据，是否清除？");
    EXPECT_EQ(warning->ui->btn_yes->text_text->text(), "确定");
    clickOn(*warning->ui->btn_no);
    settle();
    EXPECT_EQ(stacked<common::view::alert::YesNoPanel>(), 0);
    EXPECT_EQ(Saver::getAuto("master"), Value("record")) << "cancel wipes nothing";
    EXPECT_EQ(stacked<SettingPanel>(), 1);

    clickOn(*panel->ui->btn_reset);
    settle();
    warning = top<common::view::alert::YesNoPanel>();
    ASSERT_NE(warning, nullptr);
    clickOn(*warning->ui->btn_yes);
    settle();
    // Checked with the settings panel still open, because closing it would store bgm and effect
    // again.
    for (const char* key : {"master", "playop", "bgm", "effect"}) {
        EXPECT_TRUE(Saver::getAuto(key).isNothing()) << key;
    }
    const auto told = top<common::view::alert::YesPanel>();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->ui->text_title->text(), "删除档案");
    EXPECT_EQ(told->ui->text_content->text(), "档案已经被清除，请刷新页面重新游戏。");

    // Had the first click got through, the music button would now be off; had the second, the
    // message would have left the stack.
    clickOn(*panel->ui->btn_bgm);
    clickOn(*told->ui->btn_yes);
    settle();
    EXPECT_TRUE(panel->ui->btn_bgm->selected()) << "the music button took no click";
    EXPECT_EQ(stacked<common::view::alert::YesPanel>(), 1) << "nor the dialog's button";
}

// The host's start, as far as the configuration: the stored switches are in effect before anything plays.
TEST(SoundSwitchesAtStart, TheStoredSwitchesHoldFromTheStart)
{
    runtime::core::Clock::useVirtual();
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("mirel-switches-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    runtime::io::Storage::setDataFolder(folder / "data");
    // A start set that cannot be loaded ends the start right after the configuration.
    std::ofstream(folder / "config.xml") << R"(<config>
  <resource src="skins/none.clip" type="swf" loadwhenstart="1"/>
  <setting><para name="setting.autoSaveName" value="mirel"/></setting>
</config>)";
    runtime::io::Paths::setContentRoot(folder);
    // The same name as setting.autoSaveName in the configuration above, and set before the two
    // switches are saved.
    Saver::setGlobalSite("mirel");
    Saver::saveAuto("bgm", false);
    Saver::saveAuto("effect", false);

    auto stage = make<runtime::display::Stage>(mirel::MIRELProject::kStageWidth, mirel::MIRELProject::kStageHeight);
    runtime::host::headless::HeadlessHost host(stage);
    // Drops the messages of the start that is meant to fail. The former sink is put back right
    // after the frames, before any check can report.
    const auto previous = runtime::core::Log::setSink([](runtime::core::Log::Level, std::string_view) {});
    const auto project = make<mirel::MIRELProject>(stage);
    project->start();
    host.frames(30);
    runtime::core::Log::setSink(previous);
    // The files have done their work: the checks below read the sound center and the story player,
    // not the storage. Removing the folder first also cleans up when a check fails.
    std::filesystem::remove_all(folder);

    const auto sound = SoundCenter::getInstance();
    EXPECT_FALSE(sound->bgmEnable());
    EXPECT_FALSE(sound->effectEnable());
    EXPECT_EQ(reel::KodReel::getIns()->volume, 0);
    sound->bgmPlay("data/bgm/bgm_startMenu.mp3");
    EXPECT_FALSE(sound->bgmName().has_value()) << "the title's music does not start";
}

// The game's own skin: the switches show on as the selected frame and off as the resting one.
class SettingGameSkin : public starttest::StartFixture {
protected:
    SettingGameSkin()
    {
        const std::filesystem::path content = MIREL_CONTENT;
        for (const char* clip : {"controls.clip", "setting.clip"}) {
            runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), content / "skins" / clip, content);
        }
    }
};

TEST_F(SettingGameSkin, TheSwitchesShowOnAndOffOnTheirFrames)
{
    const auto panel = make<SettingPanel>();
    PopCenter::POP(panel);
    settle();
    const auto frame = [](const tkit::ui::controls::QoButton& button) { return button.mc_bg->currentFrame(); };
    EXPECT_EQ(frame(*panel->ui->btn_bgm), 4);
    EXPECT_EQ(frame(*panel->ui->btn_effect), 4);
    clickOn(*panel->ui->btn_bgm);
    // The click leaves the pointer on the button. It has to move away before the button can show
    // its resting frame, 1, in place of the selected one, 4.
    host->pointerMove(0, 0);
    EXPECT_EQ(frame(*panel->ui->btn_bgm), 1);
}

} // namespace
