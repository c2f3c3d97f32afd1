/*
 * Builds small trees of sprites and checks how children are linked, moved and unlinked, and which
 * events those changes and a stage's frames send. One Log is attached to several nodes at once, so
 * the order of its lines gives the order of delivery across the tree. Tests with several steps
 * clear the log in between, so that an expectation covers the latest step alone. Misuse has to
 * throw, and a parent's end or a throwing listener must leave the remaining objects working.
 */
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace runtime;
using namespace runtime::display;

namespace {

// Writes "<listener>:<type>:<phase>" for every event it hears.
class Log : public core::Object {
public:
    std::vector<std::string> lines;
    std::string prefix;
    void hear(core::Event& event)
    {
        // The current target is the node whose listener is running, not the one the event set out
        // from, so a single event gives a line for each node it passes. The cast yields null for a
        // target that is not a display object, and "?" then takes the place of the name.
        auto* target = dynamic_cast<DisplayObject*>(event.currentTarget());
        lines.push_back((target ? target->name() : "?") + ":" + event.type() + ":" +
            std::to_string(static_cast<int>(event.eventPhase())));
    }
};

Ref<Sprite> named(const std::string& name)
{
    auto s = make<Sprite>();
    s->setName(name);
    return s;
}

} // namespace

TEST(DisplayTree, AddedAndRemovedBubbleThroughParentsWithCapture)
{
    auto root = named("root");
    auto middle = root->addChild(named("middle"));
    auto log = make<Log>();
    // Each ancestor listens twice, with and without the capture flag, so one event can be heard on
    // the way down and again on the way up. The middle node was added before this, so its own
    // event is not in the log.
    for (const auto& node : {root, middle}) {
        node->addEventListener(core::Event::ADDED, {log.get(), &Log::hear}, true);
        node->addEventListener(core::Event::ADDED, {log.get(), &Log::hear});
    }
    auto leaf = named("leaf");
    leaf->addEventListener(core::Event::ADDED, {log.get(), &Log::hear});
    middle->addChild(leaf);
    // Phase 1 is the way down, 2 the target itself and 3 the way back up. The leaf has one
    // listener and so appears once, between the two passes.
    EXPECT_EQ(log->lines,
        (std::vector<std::string>{"root:added:1", "middle:added:1", "leaf:added:2", "middle:added:3", "root:added:3"}));

    log->lines.clear();
    // No capture listener is set for this type and the middle node has none at all, so two lines
    // are expected. That the root still hears the event shows that it travels up the old parents
    // although the leaf is being taken out.
    root->addEventListener(core::Event::REMOVED, {log.get(), &Log::hear});
    leaf->addEventListener(core::Event::REMOVED, {log.get(), &Log::hear});
    middle->removeChild(*leaf);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"leaf:removed:2", "root:removed:3"}));
    EXPECT_EQ(leaf->parent(), nullptr);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtreeAndTheStageIsSetBeforehand)
{
    auto stage = make<Stage>();
    auto branch = named("branch");
    auto leaf = branch->addChild(named("leaf"));
    auto log = make<Log>();
    std::vector<bool> sawStage;
    for (const auto& node : {branch, leaf}) {
        node->addEventListener(core::Event::ADDED_TO_STAGE, {log.get(), &Log::hear});
        node->addEventListener(core::Event::REMOVED_FROM_STAGE, {log.get(), &Log::hear});
    }
    // This listener runs inside addChild, so it records whether the stage was already known at the
    // moment of the event.
    leaf->addEventListener(
        core::Event::ADDED_TO_STAGE, [&](core::Event&) { sawStage.push_back(leaf->stage() == stage.get()); });

    stage->addChild(branch);
    // Both lines have phase 2: each node gets an event of its own, parent before child. Had the
    // leaf's event bubbled, the branch would have added a line with phase 3.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"branch:addedToStage:2", "leaf:addedToStage:2"}));
    EXPECT_EQ(sawStage, std::vector<bool>{true});
    // On a stage, the root is the topmost object below it; the stage is its own root.
    EXPECT_EQ(leaf->root(), branch.get());
    EXPECT_EQ(stage->root(), stage.get());

    log->lines.clear();
    stage->removeChild(*branch);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"branch:removedFromStage:2", "leaf:removedFromStage:2"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    // Taken off the stage, the branch is still the top of its tree, so the leaf's root stays the
    // same while its stage becomes null.
    EXPECT_EQ(leaf->root(), branch.get());
}

TEST(DisplayTree, AddingMovesAChildFromItsOldParent)
{
    auto a = named("a");
    auto b = named("b");
    auto child = a->addChild(named("child"));
    b->addChild(child);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b.get());
    b->addChild(named("other"));
    b->addChild(child); // to the top again, without a second entry
    EXPECT_EQ(b->numChildren(), 2);
    // The list was child, other; adding the child again makes it other, child, which puts it at
    // index 1.
    EXPECT_EQ(b->getChildIndex(*child), 1);
}

TEST(DisplayTree, ChildListOperations)
{
    auto box = named("box");
    auto a = box->addChild(named("a"));
    auto b = box->addChild(named("b"));
    auto c = box->addChildAt(named("c"), 0); // c a b
    EXPECT_EQ(box->getChildAt(0), c);
    EXPECT_EQ(box->getChildByName("b"), b);
    EXPECT_EQ(box->getChildByName("none"), nullptr);
    box->setChildIndex(*c, 2); // a b c
    EXPECT_EQ(box->getChildIndex(*c), 2);
    box->swapChildren(*a, *c); // c b a
    EXPECT_EQ(box->getChildAt(0), c);
    box->swapChildrenAt(0, 1); // b c a
    EXPECT_EQ(box->getChildAt(0), b);
    EXPECT_TRUE(box->contains(*a));
    // An object counts as containing itself.
    EXPECT_TRUE(box->contains(*box));
    // With only a start index, everything from there to the end goes: b c a becomes b.
    box->removeChildren(1);
    EXPECT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->removeChildAt(0), b);
    EXPECT_EQ(box->numChildren(), 0);
}

TEST(DisplayTree, MisuseThrows)
{
    auto root = named("root");
    auto child = root->addChild(named("child"));
    auto grandchild = child->addChild(named("grandchild"));
    auto stranger = named("stranger");
    // Adding an object to itself or to its own descendant would close a loop in the tree, so both
    // are refused.
    EXPECT_THROW(root->addChild(root), std::invalid_argument);
    EXPECT_THROW(grandchild->addChild(root), std::invalid_argument);
    EXPECT_THROW(root->removeChild(*stranger), std::invalid_argument);
    EXPECT_THROW(root->getChildIndex(*stranger), std::invalid_argument);
    // The root has one child, so 2 lies beyond the end even for an insertion.
    EXPECT_THROW(root->addChildAt(stranger, 2), std::out_of_range);
    EXPECT_THROW(root->addChildAt(stranger, -1), std::out_of_range);
    EXPECT_THROW(root->getChildAt(1), std::out_of_range);
    EXPECT_THROW(root->removeChildAt(5), std::out_of_range);
    // Moving a child adds no entry, so with one child the only index is 0.
    EXPECT_THROW(root->setChildIndex(*child, 1), std::out_of_range);
    // The refused insertions must not have left the stranger half attached.
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST(DisplayTree, ChildrenOutliveTheirParentWithoutIt)
{
    Ref<Sprite> child = named("child");
    {
        auto parent = named("parent");
        parent->addChild(child);
    }
    // The parent was destroyed at the closing brace while this reference kept the child alive. Its
    // link to the parent has to be cleared by then, or it would point at a dead object.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayTree, EnterFrameReachesListenersOffTheStageAndLapsesWithThem)
{
    auto stage = make<Stage>();
    auto on = stage->addChild(named("on"));
    auto off = named("off");
    auto log = make<Log>();
    on->addEventListener(core::Event::ENTER_FRAME, {log.get(), &Log::hear});
    off->addEventListener(core::Event::ENTER_FRAME, {log.get(), &Log::hear});
    off->addEventListener(core::Event::EXIT_FRAME, {log.get(), &Log::hear});
    stage->hostEnterFrame();
    // The enter event reaches both sprites before the exit event is sent, and the sprite that was
    // never added to the stage hears both.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"on:enterFrame:2", "off:enterFrame:2", "off:exitFrame:2"}));

    log->lines.clear();
    // This drops the last reference, so the sprite ends and its frame listeners have to end with
    // it. With the other listener removed below, the next frame must log nothing.
    off.reset();
    on->removeEventListener(core::Event::ENTER_FRAME, {log.get(), &Log::hear});
    stage->hostEnterFrame();
    EXPECT_TRUE(log->lines.empty());
}

TEST(DisplayTree, RenderIsSentOnlyAfterInvalidate)
{
    auto stage = make<Stage>();
    auto log = make<Log>();
    stage->setName("stage");
    stage->addEventListener(core::Event::RENDER, {log.get(), &Log::hear});
    stage->hostEnterFrame();
    EXPECT_TRUE(log->lines.empty());
    stage->invalidate();
    stage->hostEnterFrame();
    stage->hostEnterFrame();
    // Two frames followed one call to invalidate, yet there is one line: the first frame uses the
    // request up.
    EXPECT_EQ(log->lines, std::vector<std::string>{"stage:render:2"});
}

TEST(DisplayTree, AFailingFrameListenerKeepsTheFrameFromNoOneElse)
{
    auto stage = make<Stage>();
    auto first = named("first");
    auto second = named("second");
    first->addEventListener(core::Event::ENTER_FRAME, [](core::Event&) { throw std::runtime_error("broken"); });
    int heard = 0;
    second->addEventListener(core::Event::ENTER_FRAME, [&](core::Event&) { ++heard; });
    second->addEventListener(core::Event::EXIT_FRAME, [&](core::Event&) { ++heard; });
    EXPECT_THROW(stage->hostEnterFrame(), std::runtime_error);
    // Both listeners of the second sprite ran, the one for the exit event included, so the
    // exception leaves hostEnterFrame only after the rest of the frame is done.
    EXPECT_EQ(heard, 2);
}
