/*
 * Lets a text field count from the number it shows to a given end and looks at the text after each
 * frame. The fixture puts the field on the stage, and countFrom runs one count and gathers its
 * texts. The tests then check the direction, the form of the last text, a stop midway and the
 * refusal of a target of another kind.
 */
#include "common/effect/effects/JumpToNumEffect.h"

#include "../EffectTestSupport.h"

#include "runtime/core/Convert.h"
#include "runtime/text/TextField.h"

#include <string>
#include <vector>

namespace {

using common::effect::effects::JumpToNumEffect;
using effecttest::EffectTest;
using effecttest::Ref;
using runtime::core::make;
using runtime::text::TextField;

class JumpToNumEffectTest : public EffectTest {
protected:
    // Members are initialised before the constructor body runs, so the field exists here although
    // it is declared below.
    JumpToNumEffectTest() { host->stage()->addChild(field); }

    // Every text the field shows, frame by frame, until the count ends.
    std::vector<std::string> countFrom(const std::string& shown, JumpToNumEffect& effect)
    {
        field->setText(shown);
        effect.startEffect(field, counter());
        std::vector<std::string> texts;
        // The limit of 200 frames keeps an effect that never ends from hanging the test.
        for (int i = 0; i < 200 && effect.effecting(); ++i) {
            // The frame runs before the text is read, so the text written by the completing frame
            // is gathered too.
            host->frames(1);
            texts.push_back(field->text());
        }
        return texts;
    }

    Ref<TextField> field = make<TextField>();
};

TEST_F(JumpToNumEffectTest, CountsUpInWholeNumbersAndEndsOnTheEnd)
{
    auto effect = make<JumpToNumEffect>(2000, 100);
    const auto texts = countFrom("12", *effect);
    // An assertion that leaves the test, because back() on an empty list is undefined.
    ASSERT_FALSE(texts.empty());
    double previous = 12;
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
        const double value = runtime::core::convert::toNumber(text);
        // Equal values are allowed, since two frames may show the same whole number.
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_EQ(texts.back(), "100");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(effect->effecting());
}

TEST_F(JumpToNumEffectTest, EndsOnTheEndWrittenWithItsDecimals)
{
    struct Case {
        std::string shown;
        double end;
        int fix;
        std::string last;
    };
    // The third column is the number of decimals: 2 writes 100 as 100.00, and 0 writes no point.
    // The third row counts down through zero.
    const Case cases[] = {
        {"12", 100, 2, "100.00"},
        {"", 7.5, 1, "7.5"},
        {"50", -3, 0, "-3"},
        {"not a number", 4, 0, "4"},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture and would otherwise add up over the rows.
        completions = 0;
        auto effect = make<JumpToNumEffect>(300, c.end, c.fix);
        const auto texts = countFrom(c.shown, *effect);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), c.last) << c.shown;
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(JumpToNumEffectTest, StoppedCountKeepsItsLastText)
{
    auto effect = make<JumpToNumEffect>(1000, 100);
    field->setText("0");
    effect->startEffect(field, counter());
    host->advance(300);
    effect->stopEffect();
    const std::string stopped = field->text();
    EXPECT_NE(stopped, "0");
    EXPECT_NE(stopped, "100");
    host->advance(1000);
    EXPECT_EQ(field->text(), stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(effect->effecting());
}

TEST_F(JumpToNumEffectTest, RefusesATargetThatIsNoTextField)
{
    auto effect = make<JumpToNumEffect>(100, 5);
    // The fixture's plain target is refused by a throw, which must leave the effect idle and the
    // callback uncalled.
    EXPECT_THROW(effect->startEffect(target, counter()), std::invalid_argument);
    EXPECT_FALSE(effect->effecting());
    host->advance(200);
    EXPECT_EQ(completions, 0);
}

} // namespace
