/*
 * Pins the numbers Colorator turns a colour and a strength into, and how much of a text format its
 * copy carries. The expected offsets are whole numbers, compared exactly.
 */
#include "tkit/utils/Colorator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using tkit::utils::Colorator;

TEST(Colorator, TintOffsetsAreTheChannelsTimesAlphaCut)
{
    struct Case {
        std::uint32_t color;
        double alpha;
        double r, g, b;
    };
    // 255 * 0.1 = 25.5 gives 25, so the product is cut and not rounded; 8421504 is 0x808080, and
    // 128 * 0.5 = 64.
    for (const Case& c : std::vector<Case>{{16777215, 0.1, 25, 25, 25}, {16777215, 0.2, 51, 51, 51},
             {8421504, 0.5, 64, 64, 64}, {0x102030, 1, 16, 32, 48}}) {
        auto t = Colorator::createColorTrans(c.color, c.alpha);
        EXPECT_EQ(t.redOffset, c.r);
        EXPECT_EQ(t.greenOffset, c.g);
        EXPECT_EQ(t.blueOffset, c.b);
        EXPECT_EQ(t.redMultiplier, 1);
        EXPECT_EQ(t.alphaOffset, 0);
    }
}

TEST(Colorator, DarkeningAndTheSharedIdentity)
{
    // Both values fit 256 times the amount, cut toward zero: 256 * 0.3 = 76.8 gives -76.
    EXPECT_EQ(Colorator::createDarkTrans(0.5).redOffset, -128);
    EXPECT_EQ(Colorator::createDarkTrans(0.3).blueOffset, -76);
    EXPECT_EQ(&Colorator::emptyColorTrans(), &Colorator::emptyColorTrans());
    EXPECT_TRUE(Colorator::emptyColorTrans().isIdentity());
}

TEST(Colorator, TextFormatCopyKeepsTheLookOnly)
{
    runtime::text::TextFormat source;
    source.size = 18;
    source.color = 0xFF0000;
    source.font = "_sans";
    source.align = runtime::text::TextAlign::Center;
    source.leading = 2;
    source.letterSpacing = 1;
    source.bold = true;
    auto copy = Colorator::cloneTextFormat(source);
    EXPECT_EQ(copy.align, runtime::text::TextAlign::Center);
    EXPECT_EQ(copy.size, 18);
    EXPECT_EQ(copy.font, "_sans");
    EXPECT_EQ(copy.leading, 2);
    EXPECT_EQ(copy.letterSpacing, 1);
    // Bold was set on the source, yet the copy leaves it unset, not false.
    EXPECT_FALSE(copy.bold.has_value());
    copy.size = 30;
    EXPECT_EQ(source.size, 18);
}
