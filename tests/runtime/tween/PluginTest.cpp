/*
 * Tweens display objects and the audio mixer by property name and checks the values that arrive on
 * the virtual clock. A test starts a tween with Tween::to, moves time with stepTo and reads the
 * target back. Linear easing makes the value halfway through plain arithmetic between start and
 * end. Where a test tweens the same target twice, the second tween starts from what the first
 * left, so the steps can't be reordered.
 */
#include "TweenFixture.h"

#include "runtime/audio/Mixer.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/MixerVolume.h"
#include "runtime/tween/Tween.h"

#include <stdexcept>

using namespace runtime;
using namespace runtime::tween;
using core::make;
using tweentest::TweenTest;

namespace {

const TweenOptions linear = TweenOptions().ease(Ease::linear);

core::Ref<display::Sprite> square()
{
    auto sprite = make<display::Sprite>();
    sprite->graphics().beginFill(0x808080);
    sprite->graphics().drawRect(0, 0, 10, 10);
    return sprite;
}

// Returns the first glow in the filter list, or null if there is none. The raw pointer doesn't
// keep the filter alive, so fetch it again after a new tween or step.
const display::GlowFilter* glowOf(const display::DisplayObject& object)
{
    for (const auto& filter : object.filters()) {
        if (auto* glow = dynamic_cast<const display::GlowFilter*>(filter.get())) {
            return glow;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(TweenTest, DisplayPropertiesByName)
{
    auto sprite = square();
    auto sized = square();
    // The sprite starts at x 0, y 0, alpha 1, rotation 0 and scaleY 1, so halfway scaleY is 1 + (3
    // - 1) * 0.5 = 2.
    Tween::to(sprite, 1, {{"x", 100}, {"y", -50}, {"alpha", 0}, {"rotation", 90}, {"scaleY", 3}}, linear);
    // The square is 10 by 10: width 30 means scaleX 3 and height 5 means scaleY 0.5, and halfway
    // the width is 20.
    Tween::to(sized, 1, {{"width", 30}, {"height", 5}}, linear);
    stepTo(500);
    EXPECT_DOUBLE_EQ(sprite->x(), 50);
    EXPECT_DOUBLE_EQ(sprite->y(), -25);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->rotation(), 45);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 2);
    EXPECT_NEAR(sized->width(), 20, 1e-9);
    stepTo(1000);
    EXPECT_NEAR(sized->scaleX(), 3, 1e-9); // width scales
    EXPECT_NEAR(sized->scaleY(), 0.5, 1e-9);
    // A name the target doesn't offer is refused by the call itself, before any step.
    EXPECT_THROW(Tween::to(sprite, 1, {{"volume", 0}}), std::invalid_argument);
}

namespace {
// A box whose backdrop follows its opacity, and a picture that shows a turned frame instead of turning.
class FadingBox : public display::Sprite {
public:
    core::Ref<display::Sprite> backdrop = make<display::Sprite>();
    void setAlpha(double alpha) override
    {
        Sprite::setAlpha(alpha);
        backdrop->setAlpha(alpha);
    }
};
class TurnedPicture : public display::Sprite {
public:
    double asked = 0;
    // The tween reads its start value through this override too: it begins at the 0 in asked, so
    // half of the way to 270 is 135.
    double rotation() const override { return asked; }
    void setRotation(double degrees) override { asked = degrees; }
};
} // namespace

TEST_F(TweenTest, AClassThatTakesOverAPropertyIsTweenedThroughIt)
{
    auto box = make<FadingBox>();
    auto picture = make<TurnedPicture>();
    Tween::to(box, 1, {{"alpha", 0}}, linear);
    Tween::to(picture, 1, {{"rotation", 270}}, linear);
    stepTo(500);
    EXPECT_DOUBLE_EQ(box->backdrop->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(picture->asked, 135);
    // A real turn by 135 degrees would make this the cosine, about -0.71.
    EXPECT_DOUBLE_EQ(picture->matrix().a, 1) << "the picture itself is not turned";
}

TEST_F(TweenTest, TintMovesTheColourChannelsAndLeavesAlphaAlone)
{
    auto sprite = square();
    geom::ColorTransform faded;
    // Set before the tint so that the last check can tell whether the tint kept the alpha
    // multiplier.
    faded.alphaMultiplier = 0.5;
    sprite->setColorTransform(faded);

    // With no duration, one step at the current time reaches the end. Amount 0.5 leaves 1 - 0.5 of
    // the picture's own red and adds 255 * 0.5 = 127.5 of the tint's.
    Tween::to(sprite, 0, {{"tint", 0xFF0000}, {"tintAmount", 0.5}});
    stepTo(0);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().redOffset, 127.5);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().greenOffset, 0);

    // The amount alone fades the tint out, keeping its colour on the way.
    Tween::to(sprite, 1, {{"tintAmount", 0}}, linear);
    // Halfway the amount is 0.25, so the multiplier is 1 - 0.25 = 0.75 and the red offset 255 *
    // 0.25 = 63.75.
    stepTo(500);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().redMultiplier, 0.75);
    EXPECT_DOUBLE_EQ(sprite->colorTransform().redOffset, 63.75);
    stepTo(1000);
    geom::ColorTransform end = sprite->colorTransform();
    EXPECT_TRUE(end.isAlphaOnly());
    EXPECT_DOUBLE_EQ(end.alphaMultiplier, 0.5);
}

TEST_F(TweenTest, GlowGrowsFromNothingAndLeavesWhenItFades)
{
    auto sprite = square();
    // The sprite has no glow yet: alpha and strength rise from 0, while the colour is there in
    // full by the first check.
    Tween::to(sprite, 1, {{"glowColor", 0x00FF00}, {"glowAlpha", 1}, {"glowBlur", 8}, {"glowStrength", 2}}, linear);
    stepTo(500);
    const display::GlowFilter* glow = glowOf(*sprite);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->color, 0x00FF00U);
    EXPECT_DOUBLE_EQ(glow->alpha, 0.5);
    EXPECT_DOUBLE_EQ(glow->strength, 1);
    // Blur is the exception to starting from zero: 7 is midway between 6 and 8.
    EXPECT_DOUBLE_EQ(glow->blurX, 7); // from the default size
    stepTo(1000);
    EXPECT_EQ(sprite->filters().size(), 1U);

    // Only alpha is named, so the blur must stay at the 8 the first tween reached. The filter
    // itself goes once alpha arrives at 0.
    Tween::to(sprite, 1, {{"glowAlpha", 0}}, linear);
    stepTo(1500);
    ASSERT_NE(glowOf(*sprite), nullptr);
    EXPECT_DOUBLE_EQ(glowOf(*sprite)->alpha, 0.5);
    EXPECT_DOUBLE_EQ(glowOf(*sprite)->blurY, 8);
    stepTo(2000);
    EXPECT_TRUE(sprite->filters().empty());
}

TEST_F(TweenTest, GlobalVolumeThroughTheMixersStandIn)
{
    audio::Mixer::instance().useSilent();
    Tween::to(MixerVolume::target(), 1, {{"volume", 0}, {"pan", -1}}, linear);
    // A quarter of the way, volume has gone from 1 to 0.75 and pan from 0 to -0.25.
    stepTo(250);
    EXPECT_DOUBLE_EQ(audio::Mixer::instance().soundTransform().volume, 0.75);
    EXPECT_DOUBLE_EQ(audio::Mixer::instance().soundTransform().pan, -0.25);
    stepTo(1000);
    EXPECT_EQ(audio::Mixer::instance().soundTransform().volume, 0);
    EXPECT_THROW(Tween::to(MixerVolume::target(), 1, {{"x", 0}}), std::invalid_argument);
}
