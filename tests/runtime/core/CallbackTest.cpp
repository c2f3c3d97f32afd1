/*
 * Pins down how callbacks compare, call and hold their object. A callback pairs an object with a
 * method, or wraps a free function or lambda. Made from an object it holds it weakly, and owning()
 * gives a copy that keeps the object alive.
 */
#include "runtime/core/Callback.h"

#include <gtest/gtest.h>

using runtime::core::Callback;
using runtime::core::make;
using runtime::core::Object;

namespace {

class Counter : public Object {
public:
    int hits = 0;
    int last = 0;
    void hit() { ++hits; }
    void add(int n)
    {
        ++hits;
        last = n;
    }
    int twice(int n) const { return n * 2; }
};

int freeHits = 0;
void freeHit(int /*n*/) { ++freeHits; }

} // namespace

TEST(Callback, EqualWhenObjectAndFunctionAreEqual)
{
    auto a = make<Counter>();
    auto b = make<Counter>();
    Callback<void(int)> one{a.get(), &Counter::add};
    Callback<void(int)> same{a.get(), &Counter::add};
    Callback<void(int)> otherObject{b.get(), &Counter::add};
    // The method takes no argument although the signature has one; the callback drops what the
    // method does not take.
    Callback<void(int)> otherFunction{a.get(), &Counter::hit};
    Callback<void(int)> free{&freeHit};

    EXPECT_EQ(one, same);
    EXPECT_EQ(one.hash(), same.hash());
    EXPECT_NE(one, otherObject);
    EXPECT_NE(one, otherFunction);
    EXPECT_NE(one, free);
    EXPECT_EQ(free, Callback<void(int)>{&freeHit});
}

TEST(Callback, LambdasEqualOnlyTheirCopies)
{
    // Two callbacks made from one lambda differ, so whoever wants to find a lambda again must keep
    // the callback or a copy of it.
    auto body = [](int) {};
    Callback<void(int)> first{body};
    Callback<void(int)> second{body};
    Callback<void(int)> copy = first;
    EXPECT_NE(first, second);
    EXPECT_EQ(first, copy);
}

TEST(Callback, PassesArgumentsOrDropsThemAndReturns)
{
    auto counter = make<Counter>();
    Callback<void(int)> add{counter.get(), &Counter::add};
    Callback<void(int)> hit{counter.get(), &Counter::hit};
    Callback<int(int)> twice{counter.get(), &Counter::twice};
    add(7);
    hit(9);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->last, 7);
    EXPECT_EQ(twice(21), 42);
}

TEST(Callback, HoldsItsObjectWeaklyUnlessOwning)
{
    auto counter = make<Counter>();
    std::weak_ptr<Counter> watch = counter;
    Callback<int(int)> weak{counter.get(), &Counter::twice};
    Callback<int(int)> owning = weak.owning();
    counter.reset();

    EXPECT_FALSE(watch.expired()) << "the owning copy keeps the object";
    EXPECT_TRUE(weak.alive());
    EXPECT_EQ(owning(2), 4);
    // The owning copy was the last holder, so clearing it destroys the counter.
    owning = nullptr;
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(weak.alive());
    // The call still has to return an int, and a lapsed callback gives the zero value.
    EXPECT_EQ(weak(2), 0) << "a lapsed callback does nothing";
}

TEST(Callback, RefusesAnObjectThatIsNotOwnedYet)
{
    // An object on the stack has no shared owner that a weak hold could watch, so the constructor
    // throws.
    Counter loose;
    EXPECT_THROW((Callback<void()>{&loose, &Counter::hit}), std::logic_error);
}
