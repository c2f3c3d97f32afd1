/*
 * Feeds values to a QoBar and reads back its fill, marker, buffer and text, both straight after
 * the call and after stepping a virtual clock. ValueBar builds the bars from three skins: a plain
 * one, one with a lagging buffer and one that lacks the fill. A value either shows at once or
 * tweens from the former one, depending on the buff flag the bar already has, so the order of
 * calls within a case matters.
 */
#include "tkit/ui/controls/QoBar.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using runtime::clip::Library;
using runtime::core::make;
using runtime::core::Ref;
using tkit::ui::controls::QoBar;

namespace {

// The fill is 200 wide and stands at 5,3; the marker and the text sit elsewhere until bound.
constexpr const char* kClips = R"(sprite bar.Plain
  shape as img_bar rect=0,0,200,10 fill=#00ff00 at 5,3
  shape as img_icon rect=0,0,4,14 fill=#ffffff at 0,20
  text text_info dynamic 0,12,100,20 "0/0"
sprite bar.Buffered
  shape as img_bufbar rect=0,0,50,10 fill=#ff0000
  shape as img_bar rect=0,0,200,10 fill=#00ff00 at 5,3
sprite bar.NoFill
  shape as img_icon rect=0,0,4,14 fill=#ffffff
)";
// These two repeat the width and x of img_bar in the clip text, and the expected sizes are worked
// out from them, so they must change together.
constexpr double kFull = 200;
constexpr double kFillX = 5;
// Within one tween: more than a frame past its start and well before its end.
constexpr std::int64_t kMidTweenMs = 250;
// Each use comes after kMidTweenMs, so 850 ms have passed in all by the time the end state is
// read.
constexpr std::int64_t kPastTweenMs = 600;

class ValueBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // On the virtual clock tweens move only when the host is advanced, which makes the
        // readings in mid-tween repeatable.
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        runtime::clip::ClipReader::readText(*Library::shared(), kClips, "bar.clip", {});
        stage = make<runtime::display::Stage>();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
    }

    Ref<QoBar> bar(const char* symbol)
    {
        auto made = make<QoBar>(Library::shared()->create(symbol));
        stage->addChild(made);
        return made;
    }

    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

TEST_F(ValueBar, SetValueShowsTheTextAndTheFraction)
{
    struct Case {
        double cur, max, min;
        const char* text;
        double fraction;
    };
    // The fraction is the value over max - min, held between 0 and 1: 30 with a range of 20 to 100
    // gives 30 / 80 = 0.375, so the minimum narrows the range but is not taken off the value. The
    // text is not cut at the top: 150 stays as it is over a full bar, while -5 reads as 0.
    const Case cases[] = {
        {50, 100, 0, "50/100", 0.5},
        {350, 1000, 0, "350/1000", 0.35},
        {-5, 100, 0, "0/100", 0},
        {150, 100, 0, "150/100", 1},
        {30, 100, 20, "30/100", 0.375},
        // A range of nothing (a load that reports no size yet) shows an empty bar.
        {0, 0, 0, "0/0", 0},
        {5, 0, 0, "5/0", 0},
        {7, 7, 7, "7/7", 0},
    };
    for (const Case& c : cases) {
        // A fresh bar for each row, as a first value shows at once and the widths can be read
        // without advancing the clock.
        auto shown = bar("bar.Plain");
        shown->setValue(c.cur, c.max, c.min, false);
        EXPECT_EQ(shown->text_info->text(), c.text);
        EXPECT_DOUBLE_EQ(shown->value(), c.fraction) << c.text;
        EXPECT_NEAR(shown->img_bar->width(), kFull * c.fraction, 1e-9) << c.text;
        EXPECT_NEAR(shown->img_icon->x(), kFillX + kFull * c.fraction, 1e-9) << c.text;
    }
}

TEST_F(ValueBar, AFreshBarShowsItsFirstValueAtOnceAndTweensTheNext)
{
    auto shown = bar("bar.Plain");
    // Before any value the bar is full, so the marker stands at 5 + 200 = 205.
    EXPECT_NEAR(shown->img_icon->x(), kFillX + kFull, 1e-9);
    shown->setValue(50, 100);
    EXPECT_NEAR(shown->img_bar->width(), 100, 1e-9);
    // The buff argument, on by default, counts from the next call: this one showed at once because
    // a fresh bar has the flag off.
    EXPECT_TRUE(shown->buff);

    shown->setValue(80, 100);
    // The target is 0.8 * 200 = 160, but the fill does not move until the clock does.
    EXPECT_NEAR(shown->img_bar->width(), 100, 1e-9);
    host->advance(kMidTweenMs);
    EXPECT_GT(shown->img_bar->width(), 100);
    EXPECT_LT(shown->img_bar->width(), 160);
    host->advance(kPastTweenMs);
    EXPECT_NEAR(shown->img_bar->width(), 160, 1e-6);
    EXPECT_NEAR(shown->img_icon->x(), kFillX + 160, 1e-6);
}

TEST_F(ValueBar, AValueShownAtOnceStopsTheMarkersRunningTween)
{
    auto shown = bar("bar.Plain");
    shown->setValue(50, 100);
    // Tweens, as the call before left buff on, and leaves buff off for the next.
    shown->setValue(80, 100, 0, false);
    host->advance(kMidTweenMs);
    // The flag is off by now, so the fill goes straight to 40 and the marker to 45. A marker tween
    // still heading for 165 would carry it away during the advance below.
    shown->setValue(20, 100);
    host->advance(kPastTweenMs);
    EXPECT_NEAR(shown->img_bar->width(), 40, 1e-9);
    EXPECT_NEAR(shown->img_icon->x(), kFillX + 40, 1e-9) << "the marker stays at the fill's end";
}

TEST_F(ValueBar, TheBufferLagsOnlyOnTheWayDown)
{
    auto shown = bar("bar.Buffered");
    // The clip text puts the buffer at 0,0 with a width of 50; binding moves it onto the fill, at
    // 5,3 and 200 wide.
    EXPECT_DOUBLE_EQ(shown->img_bufbar->x(), kFillX);
    EXPECT_DOUBLE_EQ(shown->img_bufbar->y(), 3);
    EXPECT_NEAR(shown->img_bufbar->width(), kFull, 1e-9);

    shown->setValue(0.8);
    EXPECT_NEAR(shown->img_bar->width(), 160, 1e-9);
    EXPECT_NEAR(shown->img_bufbar->width(), 160, 1e-9);

    // The fill drops at once to 0.3 * 200 = 60, and the buffer stays at 160 and shrinks towards
    // it.
    shown->toValue(0.3);
    EXPECT_NEAR(shown->img_bar->width(), 60, 1e-9);
    EXPECT_NEAR(shown->img_bufbar->width(), 160, 1e-9);
    host->advance(kMidTweenMs);
    EXPECT_NEAR(shown->img_bar->width(), 60, 1e-9);
    EXPECT_GT(shown->img_bufbar->width(), 60);
    EXPECT_LT(shown->img_bufbar->width(), 160);
    host->advance(kPastTweenMs);
    EXPECT_NEAR(shown->img_bufbar->width(), 60, 1e-6);

    // On a rise both jump together to 0.9 * 200 = 180, with no advance of the clock.
    shown->toValue(0.9);
    EXPECT_NEAR(shown->img_bar->width(), 180, 1e-9);
    EXPECT_NEAR(shown->img_bufbar->width(), 180, 1e-9);
}

TEST_F(ValueBar, ResetShowsAFullBarAndAnEmptyText)
{
    auto shown = bar("bar.Plain");
    shown->setValue(10, 100, 0, false);
    shown->reset();
    // Reset goes to 1 and not to 0, the same full fill a new bar has.
    EXPECT_DOUBLE_EQ(shown->value(), 1);
    EXPECT_NEAR(shown->img_bar->width(), kFull, 1e-9);
    EXPECT_EQ(shown->text_info->text(), "");
}

TEST_F(ValueBar, TheMarkerTakesTheFillsHeightOnlyWhenAskedBeforeBinding)
{
    EXPECT_DOUBLE_EQ(bar("bar.Plain")->img_icon->y(), 20);
    auto asked = make<QoBar>();
    // The flag is read while the skin is bound, so the bar is made without a skin first. The
    // marker then takes the fill's y of 3 instead of its authored 20.
    asked->iconUseOldHight = true;
    asked->setSkin(Library::shared()->create("bar.Plain"));
    EXPECT_DOUBLE_EQ(asked->img_icon->y(), 3);
}

TEST_F(ValueBar, ASkinWithoutAFillNamesTheSymbolAndTheChild)
{
    try {
        make<QoBar>(Library::shared()->create("bar.NoFill"));
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        const std::string text = error.what();
        // Only the two names are looked for, so the wording of the message may change but must
        // keep the symbol and the missing child.
        EXPECT_NE(text.find("bar.NoFill"), std::string::npos) << text;
        EXPECT_NE(text.find("img_bar"), std::string::npos) << text;
    }
}

} // namespace
