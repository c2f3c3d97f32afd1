/*
 * Pins down two small holders: a collector with a fixed number of slots, and a frame whose offsets
 * are kept as whole numbers. The collector's dispose reaches through a stored frame to its bitmap,
 * which is how the first test sees that it worked.
 */
#include "tkit/display/struct/FrameCollector.h"

#include "tkit/display/struct/BitFrame.h"

#include <gtest/gtest.h>

using runtime::core::make;
using runtime::display::BitmapData;
using tkit::display::structs::BitFrame;
using tkit::display::structs::FrameCollector;

TEST(FrameCollector, SlotsAreFixedEmptyUntilSetAndGuardedAtBothEnds)
{
    auto collector = make<FrameCollector>(2);
    EXPECT_EQ(make<FrameCollector>()->length(), 1);
    EXPECT_FALSE(collector->get(1));
    // With two slots, -1 and 2 are the nearest indexes outside the range on either side.
    for (int bad : {-1, 2}) {
        EXPECT_THROW(collector->get(bad), std::out_of_range) << bad;
        EXPECT_THROW(collector->set(bad, make<BitFrame>()), std::out_of_range) << bad;
    }
    auto bitmap = make<BitmapData>(2, 2);
    collector->set(0, make<BitFrame>(bitmap));
    collector->dispose(); // the empty slot is passed over
    EXPECT_TRUE(bitmap->disposed());
}

TEST(BitFrame, OffsetsAreCutTowardZeroAlsoThroughTheSetters)
{
    // Negative values tell cutting from flooring: -10.5 must give -10, where flooring would give
    // -11.
    const std::pair<double, int> cases[] = {{-10.5, -10}, {3.9, 3}, {-0.2, 0}, {7, 7}};
    for (auto [given, kept] : cases) {
        auto frame = make<BitFrame>(nullptr, given, given);
        EXPECT_EQ(frame->floatX(), kept) << given;
        EXPECT_EQ(frame->floatY(), kept) << given;
        frame->setFloatX(given * 2);
        EXPECT_EQ(frame->floatX(), static_cast<int>(given * 2)) << given;
    }
    auto frame = make<BitFrame>();
    EXPECT_FALSE(frame->label());
    EXPECT_FALSE(frame->action());
    frame->dispose(); // nothing to free
}
