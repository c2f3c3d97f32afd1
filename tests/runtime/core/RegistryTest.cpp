/*
 * Registers small classes with the registry, then creates them by name, asks for their names and
 * reaches their described members as fields. Field access goes through a list looked up by type,
 * and each field converts a Value on writing and reports by its result whether the write was
 * taken.
 */
#include "runtime/core/Registry.h"

#include <gtest/gtest.h>

using namespace runtime::core;

namespace demo {
class Widget : public Object {
public:
    bool built = false;

protected:
    // Runs as a second phase after the constructor, so built tells whether an object was made
    // through make() or merely constructed.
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

namespace demo {
class Part : public Object {};
class Panel : public Object {
public:
    int level = 0;
    double ratio = 0;
    std::string title;
    bool open = false;
    Ref<Part> part;
    std::vector<int> scores;
    // The order of this list is the order in which the fields are later enumerated.
    BOOST_DESCRIBE_CLASS(Panel, (), (level, ratio, title, open, part, scores), (), ())
};
class WidePanel : public Panel {
public:
    std::string extra;
    BOOST_DESCRIBE_CLASS(WidePanel, (Panel), (extra), (), ())
};
} // namespace demo

TEST(Registry, FieldListsReadAndWriteByName)
{
    Registry::add<demo::WidePanel>("demo.WidePanel");
    const FieldList* fields = Registry::fields(typeid(demo::WidePanel));
    ASSERT_NE(fields, nullptr);
    std::vector<std::string> names;
    for (const Field& field : *fields) {
        names.push_back(field.name);
    }
    // The base class's fields come first, then those the derived class adds, so extra is last.
    EXPECT_EQ(names, (std::vector<std::string>{"level", "ratio", "title", "open", "part", "scores", "extra"}));

    auto panel = make<demo::WidePanel>();
    auto field = [&](std::string_view name) -> const Field& {
        return *std::find_if(fields->begin(), fields->end(), [&](const Field& f) { return f.name == name; });
    };
    // The text is converted to the number 42.9 and then cut, not rounded, to fit the int.
    EXPECT_TRUE(field("level").set(*panel, Value("42.9")));
    EXPECT_EQ(panel->level, 42) << "whole-number fields cut as the conversions do";
    EXPECT_TRUE(field("scores").set(*panel, Value(Array{Value(1), Value(2)})));
    EXPECT_EQ(panel->scores, (std::vector<int>{1, 2}));
    EXPECT_EQ(field("title").get(*panel), Value(""));

    auto part = make<demo::Part>();
    EXPECT_TRUE(field("part").isReference());
    EXPECT_TRUE(field("part").accepts(*part));
    EXPECT_FALSE(field("part").accepts(*panel));
    EXPECT_TRUE(field("part").set(*panel, Value(part)));
    EXPECT_EQ(panel->part, part);
    // A refused write returns false and leaves the earlier reference in place, which the last
    // check confirms.
    EXPECT_FALSE(field("part").set(*panel, Value(Ref<Object>(panel)))) << "an object of another class does not fit";
    EXPECT_EQ(panel->part, part);
}
