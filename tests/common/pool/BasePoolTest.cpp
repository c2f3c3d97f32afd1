/*
 * Checks BasePool, a first-in, first-out store that builds an object when it has none, and SPP,
 * which keeps one shared object per class. BasePool resets objects as they are dropped, not as
 * they are handed out.
 */
#include "common/pool/BasePool.h"

#include "common/pool/SPP.h"

#include <gtest/gtest.h>

#include <vector>

using runtime::core::make;
using runtime::core::Ref;

namespace {

class Item : public runtime::core::Object, public tkit::interfaces::IReset {
public:
    void reset() override { ++resets; }
    int resets = 0;
};

class SpecialItem : public Item {};

class Other : public runtime::core::Object {};

} // namespace

TEST(BasePool, HandsOutWhatWasDroppedOldestFirstAndResetsItOnTheWayIn)
{
    common::pool::BasePool<Item> pool;
    auto made = pool.get();
    ASSERT_TRUE(made) << "an empty pool builds one";
    EXPECT_EQ(pool.length(), 0U);

    auto first = make<Item>();
    auto second = make<SpecialItem>();
    pool.drop(first);
    pool.drop(second);
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 1);
    EXPECT_EQ(pool.length(), 2U);
    EXPECT_EQ(pool.get(), first);
    EXPECT_EQ(pool.get(), second) << "a subclass counts";
    // The test still holds first, so a new object cannot have its address.
    EXPECT_NE(pool.get(), first) << "empty again: a new one";
}

TEST(BasePool, IgnoresOtherClassesAndKeepsAnObjectDroppedTwiceTwice)
{
    common::pool::BasePool<Item> pool;
    // drop() accepts a foreign class or a null without complaint and leaves the length at 0.
    pool.drop(make<Other>());
    pool.drop(Ref<Item>());
    EXPECT_EQ(pool.length(), 0U);

    auto item = make<Item>();
    pool.drop(item);
    // Each drop resets the object and adds an entry, so two get() calls return the same one.
    pool.drop(item);
    EXPECT_EQ(item->resets, 2);
    EXPECT_EQ(pool.length(), 2U);
    EXPECT_EQ(pool.get(), item);
    EXPECT_EQ(pool.get(), item);
}

TEST(SPP, SharesOneObjectPerClassUntilAnotherIsMapped)
{
    using common::pool::SPP;
    auto shared = SPP::get<Item>();
    EXPECT_EQ(SPP::get<Item>(), shared);
    // Refs of unrelated classes do not compare, so both go to their common base.
    EXPECT_NE(std::static_pointer_cast<runtime::core::Object>(SPP::get<Other>()),
        std::static_pointer_cast<runtime::core::Object>(shared));
    auto replacement = make<Item>();
    SPP::map(replacement);
    EXPECT_EQ(SPP::get<Item>(), replacement);
}
