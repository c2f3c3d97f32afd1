/*
 * Follows the filter list of a display object through Filter's calls. Border calls append to the
 * list, the grey-out pair adds or removes one particular colour matrix, and blur and clean discard
 * whatever was there. The order of calls therefore matters, and the tests check both the number of
 * filters left and their positions.
 */
#include "tkit/utils/Filter.h"

#include "runtime/display/BlurFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

using runtime::core::make;
using runtime::display::BlurFilter;
using runtime::display::ColorMatrixFilter;
using runtime::display::GlowFilter;
using tkit::utils::Filter;

TEST(Filter, GlowBordersAppendOuterGlows)
{
    auto obj = make<runtime::display::Sprite>();
    Filter::bitBorder(*obj, 0x00FF00);
    Filter::lightBorder(*obj, 16776960, 13);
    ASSERT_EQ(obj->filters().size(), 2U);
    // Filters are held by their base type, so the cast both proves the kind and gives access to
    // its fields. A wrong kind yields null, which the ASSERT below stops on before any field is
    // read.
    auto bit = std::dynamic_pointer_cast<GlowFilter>(obj->filters()[0]);
    auto light = std::dynamic_pointer_cast<GlowFilter>(obj->filters()[1]);
    ASSERT_TRUE(bit && light);
    EXPECT_EQ(bit->color, 0x00FF00U);
    EXPECT_EQ(bit->blurX, 2);
    EXPECT_EQ(bit->strength, 6);
    EXPECT_EQ(light->blurY, 13);
    EXPECT_EQ(light->strength, 2);
    EXPECT_FALSE(light->inner || light->knockout);
    EXPECT_EQ(light->quality, 1);
}

TEST(Filter, GreyOutComesOffWhateverTimesItWasPut)
{
    auto obj = make<runtime::display::Sprite>();
    auto glow = make<GlowFilter>();
    auto tint = make<ColorMatrixFilter>();
    // Two greys stand around an unrelated matrix, so removal has to go through the whole list and
    // match by matrix values, not by filter class.
    obj->setFilters(
        {glow, make<ColorMatrixFilter>(Filter::kGreyMatrix), tint, make<ColorMatrixFilter>(Filter::kGreyMatrix)});
    Filter::colorration(*obj);
    ASSERT_EQ(obj->filters().size(), 2U);
    // The object keeps copies of what it is given: compare by kind and values.
    EXPECT_NE(std::dynamic_pointer_cast<GlowFilter>(obj->filters()[0]), nullptr);
    auto left = std::dynamic_pointer_cast<ColorMatrixFilter>(obj->filters()[1]);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->matrix, ColorMatrixFilter::kIdentity);
}

TEST(Filter, GreyingWhatIsGreyAlreadyAddsNothing)
{
    auto obj = make<runtime::display::Sprite>();
    obj->setFilters({make<GlowFilter>()});
    // The second call finds the grey matrix in the list and leaves it alone; otherwise the list
    // would grow to three.
    Filter::discoloration(*obj);
    Filter::discoloration(*obj);
    ASSERT_EQ(obj->filters().size(), 2U);
    EXPECT_NE(std::dynamic_pointer_cast<GlowFilter>(obj->filters()[0]), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<ColorMatrixFilter>(obj->filters()[1])->matrix, Filter::kGreyMatrix);
    // Another colour matrix is no grey-out: the grey still goes on after it, once.
    auto other = make<runtime::display::Sprite>();
    other->setFilters({make<ColorMatrixFilter>()});
    Filter::discoloration(*other);
    Filter::discoloration(*other);
    EXPECT_EQ(other->filters().size(), 2U);
    // Taking the grey off leaves only the glow, so the next grey-out has to add it again.
    Filter::colorration(*obj);
    Filter::discoloration(*obj);
    EXPECT_EQ(obj->filters().size(), 2U);
}

TEST(Filter, BlurReplacesAllAndZeroLeavesNone)
{
    auto obj = make<runtime::display::Sprite>();
    Filter::bitBorder(*obj, 0);
    // One axis at 0 is still a blur, and it takes the place of the border.
    Filter::blur(*obj, 3, 0, 2);
    ASSERT_EQ(obj->filters().size(), 1U);
    auto blur = std::dynamic_pointer_cast<BlurFilter>(obj->filters()[0]);
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->blurX, 3);
    EXPECT_EQ(blur->quality, 2);
    Filter::bitBorder(*obj, 0);
    // With both axes at 0 no blur is added, but the border set just before is removed all the
    // same.
    Filter::blur(*obj, 0, 0);
    EXPECT_TRUE(obj->filters().empty());
    Filter::bitBorder(*obj, 0);
    Filter::clean(*obj);
    EXPECT_TRUE(obj->filters().empty());
}
