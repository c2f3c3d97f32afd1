/*
 * Plays short JSON stories on the headless 400x300 stage and checks the state they leave in
 * layers, sounds and the backdrop. play() writes the command list to a file, prepares it and
 * starts it, and the commands before the first wait have run when it returns. From there advance()
 * moves the clock on in milliseconds and click() gets the story past a click wait. A click wait at
 * the end of a list keeps the story from ending while the checks look at it. Log lines written
 * meanwhile collect in the fixture's lines and errors.
 */
#include "reel/KodStage.h"

#include "StageFixture.h"
#include "reel/KodDialogUI.h"
#include "runtime/display/BitmapData.h"
#include "tkit/utils/Mapper.h"

#include <algorithm>
#include <string>
#include <vector>

using reel::KodImgLayer;
using reel::KodReel;
using reel::KodSoundChannel;
using reel::KodStage;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::sound::QoSound;

namespace {

// Names in child order from index 0 on, so the result reads from the bottom of the display list to
// the top.
std::vector<std::string> childNames(const runtime::display::DisplayObjectContainer& parent)
{
    std::vector<std::string> names;
    for (const auto& child : parent.children()) {
        names.push_back(child->name());
    }
    return names;
}

// "setLayer" of the layer with the picture and the settings given as JSON members.
std::string setLayer(const std::string& layer, const std::string& img, const std::string& settings)
{
    // The settings are spliced in as bare members behind a comma: they need at least one member
    // and no braces of their own. Nothing is escaped, so a name holding a quote would break the
    // JSON. The closing braces end para and then the command.
    return R"({"key":"setLayer","para":{"layer":")" + layer + R"(","img":")" + img + R"(",)" + settings + "}}";
}

// Neutral settings: unmoved, unscaled, opaque and at full brightness, so a test that uses them
// sees only what later commands change.
constexpr const char* kPlain = R"("x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1)";

} // namespace

class Stage : public reeltest::StageTest {};

TEST_F(Stage, IsBuiltBottomToTopWithNestedLayersAndTheBackdropUnderTheCharacters)
{
    // The stage's own backdrop and the project's layer "bg" are different objects; the brackets
    // tell them apart in the list of names below.
    stage->bg->setName("(bg)");
    stage->dialog->setName("(dialog)");
    // "left" and "right" are missing here because "_charas" took them in as its container entry
    // asks, although the project lists them as layers of their own.
    EXPECT_EQ(childNames(*stage), (std::vector<std::string>{"(bg)", "bg", "_charas", "fx", "(dialog)"}));
    const auto charas = layer("_charas");
    ASSERT_EQ(charas->numChildren(), 3);
    EXPECT_EQ(charas->getChildAt(0), stage->dialog->ui->mc_charabg) << "the backdrop sits under the characters";
    EXPECT_EQ(charas->getChildAt(1), layer("left"));
    EXPECT_EQ(charas->getChildAt(2), layer("right"));
    // Nested layers are registered like the others: bg, left, right, _charas and fx make five. The
    // dialog is not counted among them.
    EXPECT_EQ(stage->layers.size(), 5U);
    EXPECT_EQ(stage->channels.size(), 2U);
    EXPECT_EQ(channel("bgm")->channel, "bgm");
    EXPECT_FALSE(stage->getLayer("nowhere"));
    EXPECT_FALSE(stage->getChannel("nowhere"));

    // The container already holds three children, so this shows that a new picture goes above them
    // and not to the bottom.
    play(R"([)" + setLayer("_charas", "room", kPlain) + "]");
    EXPECT_EQ(charas->getChildAt(charas->numChildren() - 1), charas->img) << "a layer's picture is its topmost child";
}

TEST_F(Stage, AContainerNamingNoEarlierLayerIsLeftOutWithAnErrorLineAndWithoutCharasTheBackdropStaysInTheSkin)
{
    // This stage is built straight from a project object, without the engine's start-up, so that
    // its layer list can hold bad entries and lack "_charas".
    auto project = make<reel::KodProjectVo>();
    tkit::utils::Mapper::fillVariables(*project, tkit::utils::json::Json::decode(R"({"init":{"imgLayer":[
        {"name":"a"},{"name":"b","container":"a,later,b,nowhere"},{"name":"later"}]}})"));
    auto other = make<KodStage>(project);

    // Of the four names "b" asks for, only "a" was built before it. "later" comes further down the
    // list, "b" is the layer itself and "nowhere" does not exist, so there is one child and three
    // error lines, in the order the names are given.
    EXPECT_EQ(other->getLayer("a")->parent(), other->getLayer("b").get());
    EXPECT_EQ(other->getLayer("b")->numChildren(), 1);
    // A layer that could not be nested is not lost: once built, it sits directly on the stage.
    EXPECT_EQ(other->getLayer("later")->parent(), other.get());
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_NE(errors[0].find("\"later\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"b\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("\"nowhere\""), std::string::npos) << errors[2];
    errors.clear();
    EXPECT_EQ(other->dialog->ui->mc_charabg->parent(), other->dialog->ui->skin().get());
}

TEST_F(Stage, SetLayerShowsThePictureMirroredInItsPlaceWithItsSettingsAtOnce)
{
    play(R"([)" +
        setLayer("left", "girl", R"("x":30,"y":40,"scaleX":2,"scaleY":0.5,"alpha":0.8,"bright":0.5,"mirrow":1)") + "," +
        setLayer("right", "girl", R"("x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":0,"bright":0,"mirrow":0)") +
        R"(,{"key":"wait","para":{"type":"click"}}])");

    const auto left = layer("left");
    ASSERT_TRUE(left->img);
    ASSERT_TRUE(left->img->bitmapData());
    EXPECT_EQ(left->img->bitmapData()->width(), reeltest::kGirlW) << "the picture loaded for the story";
    EXPECT_TRUE(left->img->smoothing());
    EXPECT_DOUBLE_EQ(left->img->scaleX(), -1);
    // A scale of -1 flips the picture about its left edge, to -60..0; moving it by its width of 60
    // brings it back to 0..60. Both are done on the picture, so the layer's own place and scale
    // keep the values from the command.
    EXPECT_DOUBLE_EQ(left->img->x(), reeltest::kGirlW) << "mirrored, it covers the same area";
    EXPECT_DOUBLE_EQ(left->x(), 30);
    EXPECT_DOUBLE_EQ(left->y(), 40);
    EXPECT_DOUBLE_EQ(left->scaleX(), 2);
    EXPECT_DOUBLE_EQ(left->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(left->alpha(), 0.8);
    EXPECT_TRUE(left->visible());
    // Brightness goes into the three colour multipliers alone. Alpha is held by the layer itself,
    // so the tint's alpha multiplier has to stay 1, or the layer would fade twice.
    const auto& tint = left->colorTransform();
    EXPECT_DOUBLE_EQ(tint.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(tint.greenMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(tint.blueMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(tint.alphaMultiplier, 1);

    const auto right = layer("right");
    EXPECT_DOUBLE_EQ(right->img->scaleX(), 1);
    EXPECT_DOUBLE_EQ(right->img->x(), 0);
    EXPECT_FALSE(right->visible()) << "alpha 0 hides the layer";
}

TEST_F(Stage, AMoveGlidesOverItsMillisecondsHidesAtAlphaZeroAndASetEndsIt)
{
    std::vector<double> xAtEvent;
    // Notes the position at the moment the event command runs. A check after advance() could not
    // show whether the move had ended before the wait did.
    stage->addEventListener("probe", [&](runtime::core::Event&) { xAtEvent.push_back(layer("left")->x()); });
    // The timeline: both moves start at 0; at about 1000 ms the probe fires and "right" sets off
    // from 100 towards 300; at about 1500 ms the set puts it at 7 in mid-move.
    play(R"([)" + setLayer("left", "girl", kPlain) + "," + setLayer("right", "girl", kPlain) + R"(,
        {"key":"moveLayer","para":{"layer":"left","x":100,"y":50,"scaleX":2,"scaleY":2,"alpha":0,"bright":0,
            "transTime":1000}},
        {"key":"moveLayer","para":{"layer":"right","x":100,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1,
            "transTime":1000}},
        {"key":"wait","para":{"time":1000}},
        {"key":"event","para":{"event":"probe"}},
        {"key":"moveLayer","para":{"layer":"right","x":300,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1,
            "transTime":1000}},
        {"key":"wait","para":{"time":500}},
        )" +
        setLayer("right", "room", R"("x":7,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1)") +
        R"(,{"key":"wait","para":{"type":"click"}}])");

    const auto left = layer("left");
    host->advance(500);
    EXPECT_GT(left->x(), 0);
    EXPECT_LT(left->x(), 100);
    EXPECT_GT(left->bright(), 0);
    EXPECT_LT(left->bright(), 1);
    EXPECT_TRUE(left->visible()) << "a fading layer shows until its alpha is down to 0";
    // Now at 1100 ms, a little past the end of move and wait, which leaves room for the frame
    // steps.
    host->advance(600);
    ASSERT_EQ(xAtEvent.size(), 1U);
    EXPECT_DOUBLE_EQ(xAtEvent[0], 100) << "a wait as long as the move lets it finish first";
    EXPECT_DOUBLE_EQ(left->y(), 50);
    EXPECT_DOUBLE_EQ(left->scaleX(), 2);
    EXPECT_DOUBLE_EQ(left->colorTransform().redMultiplier, 0);
    EXPECT_DOUBLE_EQ(left->alpha(), 0);
    EXPECT_FALSE(left->visible());

    // Now at 2100 ms, when the second move would have ended at 300 had it gone on. Reading 7
    // therefore proves it was stopped, not merely overwritten once.
    host->advance(1000);
    EXPECT_DOUBLE_EQ(layer("right")->x(), 7) << "the set ended the move";
    EXPECT_EQ(layer("right")->img->bitmapData()->width(), reeltest::kRoomW);
    EXPECT_FALSE(layer("right")->tween);
}

TEST_F(Stage, AStoryEndedMidMoveFreezesItAndTheNextStartTakesThePicturesButKeepsTheSettings)
{
    play(R"([)" + setLayer("left", "girl", kPlain) + "," + setLayer("right", "girl", kPlain) + R"(,
        {"key":"moveLayer","para":{"layer":"left","x":100,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":1,
            "transTime":1000}},
        {"key":"moveLayer","para":{"layer":"right","x":0,"y":0,"scaleX":1,"scaleY":1,"alpha":0,"bright":1,
            "transTime":100}},
        {"key":"wait","para":{"type":"click"}}])");
    // At 400 ms the long move of "left" is under way, while the 100 ms fade of "right" is over;
    // the two leave different states behind for the next story.
    host->advance(400);
    stage->skip();
    const double frozen = layer("left")->x();
    EXPECT_GT(frozen, 0);
    EXPECT_LT(frozen, 100);
    // Long enough for the move to reach 100 if its tween were still running.
    host->advance(1000);
    EXPECT_DOUBLE_EQ(layer("left")->x(), frozen);
    EXPECT_TRUE(layer("left")->img) << "pictures stay in view until the next start";

    // The second story has no layer commands, so whatever changes now is the work of the start
    // itself.
    play("two", R"([{"key":"wait","para":{"type":"click"}}])");
    EXPECT_FALSE(layer("left")->img);
    EXPECT_EQ(layer("left")->numChildren(), 0);
    EXPECT_DOUBLE_EQ(layer("left")->x(), frozen);
    EXPECT_FALSE(layer("right")->visible()) << "a layer the last story faded out starts hidden";
}

TEST_F(Stage, AFlashTintsALayerAndGivesItsBrightnessBackAShakeReturnsItAndTopLiftsItOverTheBox)
{
    // The colour is given once with "#" and once without, and both forms must work. "dialog" is
    // accepted as a target here although it is not one of the project's layers.
    play(R"([)" + setLayer("fx", "room", R"("x":5,"y":0,"scaleX":1,"scaleY":1,"alpha":1,"bright":0.5)") + R"(,
        {"key":"flash","para":{"layer":"fx","time":300,"color":"#ff0000"}},
        {"key":"flash","para":{"layer":"dialog","time":300,"color":"00ff00"}},
        {"key":"shake","para":{"layer":"bg","x":10,"y":4,"d":0.5}},
        {"key":"top","para":{"layer":"bg"}},
        {"key":"wait","para":{"type":"click"}}])");

    const auto fx = layer("fx");
    EXPECT_DOUBLE_EQ(fx->colorTransform().redOffset, 255) << "tinted fully at once";
    EXPECT_DOUBLE_EQ(stage->dialog->colorTransform().greenOffset, 255);
    EXPECT_EQ(stage->getChildIndex(*layer("bg")), stage->numChildren() - 1) << "above the dialog box";
    // Looks in while the shake is under way; the next step, at 460 ms, is past the 300 ms flashes
    // and the shake.
    host->advance(60);
    EXPECT_NE(layer("bg")->x(), 0);
    host->advance(400);
    EXPECT_DOUBLE_EQ(fx->colorTransform().redOffset, 0);
    // The flash has to restore the layer's own brightness of 0.5. Resetting to a plain transform
    // would be right only for the dialog, which was never darkened.
    EXPECT_DOUBLE_EQ(fx->colorTransform().redMultiplier, 0.5) << "still darkened after the flash";
    EXPECT_TRUE(stage->dialog->colorTransform().isIdentity());
    EXPECT_DOUBLE_EQ(layer("bg")->x(), 0);
    EXPECT_DOUBLE_EQ(layer("bg")->y(), 0);
}

TEST_F(Stage, ASoundAlreadyPlayingOnlyGlidesInSecondsAnotherReplacesItAndAnEndedOneStartsAgain)
{
    // Three click waits split the list: the first starts, then the louder theme, then the
    // replacements and stops.
    play(R"([
        {"key":"playSound","para":{"channel":"bgm","snd":"theme","volume":0.5,"loop":1,"transTime":0}},
        {"key":"playSound","para":{"channel":"se","snd":"bell","volume":1,"loop":0,"transTime":0}},
        {"key":"wait","para":{"type":"click"}},
        {"key":"playSound","para":{"channel":"bgm","snd":"theme","volume":1,"loop":1,"transTime":2}},
        {"key":"wait","para":{"type":"click"}},
        {"key":"playSound","para":{"channel":"bgm","snd":"theme","volume":0.8}},
        {"key":"playSound","para":{"channel":"bgm","snd":"bell","volume":0.3,"transTime":0}},
        {"key":"playSound","para":{"channel":"se","snd":"bell","volume":1,"loop":false,"transTime":0}},
        {"key":"stopSound","para":{"channel":"se"}},
        {"key":"stopSound","para":{"channel":"se"}},
        {"key":"wait","para":{"type":"click"}}])");

    // The test keeps its own reference, so the theme can still be examined after the channel has
    // moved on to another sound.
    const Ref<QoSound> theme = channel("bgm")->sound;
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->name(), "theme");
    EXPECT_EQ(theme->status(), QoSound::STATUS_PLAYING);
    EXPECT_EQ(theme->loops(), KodSoundChannel::kEndless);
    EXPECT_DOUBLE_EQ(theme->volume(), 0.5);
    const Ref<QoSound> bell = channel("se")->sound;
    EXPECT_EQ(bell->loops(), 1);
    host->advance(3000);
    EXPECT_EQ(bell->status(), QoSound::STATUS_STOPPED) << "played once, it has ended";
    EXPECT_EQ(channel("se")->sound, bell) << "and stays held";
    // Counts the log lines that announce a start of the named sound. A glide on a playing sound
    // writes none, which tells it from a restart at the same volume.
    auto starts = [this](const std::string& name) {
        return std::count_if(lines.begin(), lines.end(),
            [&](const std::string& line) { return line.find("开始播放 " + name) != std::string::npos; });
    };
    EXPECT_EQ(starts("theme"), 1);

    host->click(5, 5);
    // Halfway through a transTime of 2. Read as milliseconds, the glide would already have reached
    // 1.
    host->advance(1000);
    EXPECT_EQ(channel("bgm")->sound, theme) << "not started again";
    EXPECT_EQ(starts("theme"), 1) << "it played on";
    EXPECT_EQ(theme->status(), QoSound::STATUS_PLAYING);
    EXPECT_GT(theme->volume(), 0.5);
    EXPECT_LT(theme->volume(), 1);
    host->advance(1100);
    EXPECT_DOUBLE_EQ(theme->volume(), 1);

    // Everything up to the last wait runs on this click, so the theme takes volume 0.8 and is then
    // replaced by the bell at once.
    host->click(5, 5);
    EXPECT_DOUBLE_EQ(theme->volume(), 0.8) << "played again without a time, it took the volume at once";
    EXPECT_EQ(starts("theme"), 1);
    EXPECT_EQ(theme->status(), QoSound::STATUS_STOPPED) << "stopped at once, no cross-fade";
    EXPECT_EQ(channel("bgm")->sound->name(), "bell");
    EXPECT_DOUBLE_EQ(channel("bgm")->sound->volume(), 0.3);
    EXPECT_FALSE(channel("se")->sound) << "replayed from its start, then stopped and dropped";
    EXPECT_TRUE(errors.empty()) << "stopping an empty channel is no fault";
}

TEST_F(Stage, VolumeGlidesEndOneAnotherAnEmptyChannelIgnoresThemAndTheEngineFactorScalesEverySound)
{
    // Set before the story starts, so the theme begins at 1 * 0.5 = 0.5 and its glides run between
    // 0 and 0.5.
    KodReel::getIns()->volume = 0.5;
    play(R"([
        {"key":"setSoundVolume","para":{"channel":"se","volume":1,"transTime":1}},
        {"key":"playSound","para":{"channel":"bgm","snd":"theme","volume":1,"loop":1,"transTime":0}},
        {"key":"setSoundVolume","para":{"channel":"bgm","volume":0,"transTime":1}},
        {"key":"wait","para":{"time":500}},
        {"key":"setSoundVolume","para":{"channel":"bgm","volume":1,"transTime":1}},
        {"key":"wait","para":{"type":"click"}}])");

    EXPECT_FALSE(channel("se")->sound) << "nothing to tune on an empty channel";
    const Ref<QoSound> theme = channel("bgm")->sound;
    host->advance(500);
    const double reached = theme->volume();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 0.5);
    // A short step is enough to see the direction: with the first glide still in charge, the
    // volume would go on falling.
    host->advance(50);
    EXPECT_GT(theme->volume(), reached) << "the second glide goes up from where the first had got to";
    host->advance(1000);
    EXPECT_DOUBLE_EQ(theme->volume(), 0.5) << "1 times the factor";

    KodReel::getIns()->volume = 0;
    play("two", R"([{"key":"playSound","para":{"channel":"bgm","snd":"bell","volume":1,"transTime":0}},
        {"key":"wait","para":{"type":"click"}}])");
    EXPECT_DOUBLE_EQ(channel("bgm")->sound->volume(), 0);
    EXPECT_EQ(theme->status(), QoSound::STATUS_STOPPED) << "the story's end stopped it";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Stage, TheBackgroundDimsAndCatchesThePointerUnderATransparentStoryOnly)
{
    bool beneath = false;
    auto button = make<runtime::display::Sprite>();
    button->graphics().beginFill(0xFFFFFF);
    button->graphics().drawRect(0, 0, 400, 300);
    button->graphics().endFill();
    // Index 0 puts the button below the story stage, and it is as large as the screen, so a click
    // that got through anywhere would reach it.
    host->stage()->addChildAt(button, 0);
    button->addEventListener("mouseDown", [&](runtime::core::Event&) { beneath = true; });

    // The file list marks "glass" as transparent; "two", played below, has no such mark.
    play("glass", R"([{"key":"wait","para":{"type":"click"}}])");
    EXPECT_TRUE(stage->bg->visible());
    EXPECT_EQ(stage->bg->getBounds(stage.get()).width, 400) << "the project's stage size";
    host->click(200, 150);
    EXPECT_FALSE(beneath) << "the screen under a transparent story does not take its clicks";
    // The same click ended the story's only wait, so it did reach the story.
    EXPECT_EQ(completes, 1);

    play("two", R"([{"key":"wait","para":{"type":"click"}}])");
    EXPECT_FALSE(stage->bg->visible());
}
