#include "runtime/core/Registry.h"

#include <gtest/gtest.h>

using namespace runtime::core;

namespace demo {
class Widget : public Object {
public:
    bool built = false;

protected:
    void constructed() override { built = true; }
};
} // namespace demo

TEST(Registry, CreatesByEitherFormOfTheName)
{
    Registry::add<demo::Widget>("demo.ui.Widget");
    auto byDots = cast<demo::Widget>(Registry::create("demo.ui.Widget"));
    auto byColons = cast<demo::Widget>(Registry::create("demo.ui::Widget"));
    ASSERT_TRUE(byDots && byColons);
    EXPECT_TRUE(byDots->built) << "made through make(), with its second phase";
    EXPECT_NE(byDots, byColons);
    EXPECT_EQ(Registry::nameOf(*byDots), "demo.ui.Widget");
    EXPECT_EQ(Registry::create("demo.ui.Nothing"), nullptr);
}

TEST(Registry, UnregisteredClassesAreNamedByTheCompiler)
{
    struct Local : Object {};
    EXPECT_FALSE(Registry::isRegistered(typeid(Local)));
    EXPECT_NE(Registry::nameOf(typeid(int)), "");
}
