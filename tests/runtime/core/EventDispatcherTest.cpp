/*
 * Checks how events travel and how listeners are kept. An event goes down from the root in the
 * capture phase, reaches its target, and climbs back up if it bubbles; the dispatcher learns the
 * way by asking for its ancestors. The tests log what is heard as text and compare the whole log,
 * so order, phase and missing calls are checked together. Method listeners are held weakly unless
 * asked otherwise, which is why the tests keep the listening objects in local variables.
 */
#include "runtime/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime::core;

namespace {

// A dispatcher with a fixed path above it, standing in for a display object and its parents.
class Node : public EventDispatcher {
public:
    // Nearest parent first: a leaf under middle under root has {middle, root}. Capture walks this
    // list backwards, bubbling forwards.
    std::vector<Ref<EventDispatcher>> above;
    std::vector<std::string> changes;

protected:
    void collectPath(std::vector<Ref<EventDispatcher>>& ancestors) const override
    {
        ancestors.insert(ancestors.end(), above.begin(), above.end());
    }
    void listenersChanged(std::string_view type, bool any) override
    {
        // Notes "x+" when type x gains listeners and "x-" when it has none left.
        changes.push_back(std::string(type) + (any ? "+" : "-"));
    }
};

// Writes its name and the phase number into a log it does not own, so the log has to outlive it.
// The phases are 1 for capture, 2 for the target and 3 for bubbling.
class Recorder : public Object {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEvent(Event& event) { log->push_back(name + ":" + std::to_string(static_cast<int>(event.eventPhase()))); }
};

// The caller has to keep the result: a listener made from it does not, and would lapse at once.
Ref<Recorder> recorder(std::vector<std::string>& log, std::string name)
{
    auto r = make<Recorder>();
    r->log = &log;
    r->name = std::move(name);
    return r;
}

} // namespace

TEST(EventDispatcher, CaptureTargetBubbleInOrder)
{
    auto root = make<Node>();
    auto middle = make<Node>();
    auto leaf = make<Node>();
    middle->above = {root};
    leaf->above = {middle, root};

    std::vector<std::string> log;
    auto a = recorder(log, "rootCapture");
    auto b = recorder(log, "middleCapture");
    auto c = recorder(log, "leaf");
    auto d = recorder(log, "middleBubble");
    auto e = recorder(log, "rootBubble");
    root->addEventListener("x", {a.get(), &Recorder::onEvent}, true);
    middle->addEventListener("x", {b.get(), &Recorder::onEvent}, true);
    leaf->addEventListener("x", {c.get(), &Recorder::onEvent});
    leaf->addEventListener("x", {a.get(), &Recorder::onEvent}, true); // capture on the target: not heard
    middle->addEventListener("x", {d.get(), &Recorder::onEvent});
    root->addEventListener("x", {e.get(), &Recorder::onEvent});

    Event bubbling{"x", true};
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(log,
        (std::vector<std::string>{"rootCapture:1", "middleCapture:1", "leaf:2", "middleBubble:3", "rootBubble:3"}));

    log.clear();
    // Without bubbling the ancestors still hear the event on its way down; only the way back up is
    // missing.
    leaf->dispatchEvent(Event{"x", false});
    EXPECT_EQ(log, (std::vector<std::string>{"rootCapture:1", "middleCapture:1", "leaf:2"}));
}

TEST(EventDispatcher, PriorityThenSubscriptionOrderAndNoDuplicates)
{
    auto node = make<Node>();
    std::vector<std::string> log;
    auto low = recorder(log, "low");
    auto high = recorder(log, "high");
    auto later = recorder(log, "later");
    node->addEventListener("x", {low.get(), &Recorder::onEvent});
    // The higher priority goes first, although this listener was added second.
    node->addEventListener("x", {high.get(), &Recorder::onEvent}, false, 5);
    node->addEventListener("x", {later.get(), &Recorder::onEvent});
    // If adding again moved the listener to the end, the log would read high, later, low.
    node->addEventListener("x", {low.get(), &Recorder::onEvent}); // again: nothing changes
    node->dispatch("x");
    EXPECT_EQ(log, (std::vector<std::string>{"high:2", "low:2", "later:2"}));

    // The listener to remove is built anew and found by equality, since object and method are the
    // same.
    node->removeEventListener("x", {high.get(), &Recorder::onEvent});
    log.clear();
    node->dispatch("x");
    EXPECT_EQ(log, (std::vector<std::string>{"low:2", "later:2"}));
}

TEST(EventDispatcher, StoppingAndCancelling)
{
    auto root = make<Node>();
    auto leaf = make<Node>();
    leaf->above = {root};
    int rootHeard = 0;
    int secondHeard = 0;
    leaf->addEventListener("x", [](Event& e) { e.stopPropagation(); });
    leaf->addEventListener("x", [&](Event&) { ++secondHeard; });
    root->addEventListener("x", [&](Event&) { ++rootHeard; });
    leaf->dispatchEvent(Event{"x", true});
    EXPECT_EQ(secondHeard, 1) << "stopPropagation lets the current object finish";
    EXPECT_EQ(rootHeard, 0);

    auto node = make<Node>();
    int after = 0;
    node->addEventListener("y", [](Event& e) {
        e.stopImmediatePropagation();
        e.preventDefault();
    });
    node->addEventListener("y", [&](Event&) { ++after; });
    // The event's flags are bubbles, then cancelable. dispatchEvent returns false when a listener
    // has prevented the default.
    EXPECT_FALSE(node->dispatchEvent(Event{"y", false, true}));
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(node->dispatchEvent(Event{"y", false, false})) << "only cancelable events can be prevented";
}

TEST(EventDispatcher, WeakListenerLapsesWithItsObject)
{
    auto node = make<Node>();
    std::vector<std::string> log;
    auto r = recorder(log, "r");
    std::weak_ptr<Recorder> watch = r;
    node->addEventListener("x", {r.get(), &Recorder::onEvent});
    EXPECT_TRUE(node->hasEventListener("x"));
    r.reset();
    EXPECT_TRUE(watch.expired()) << "the dispatcher does not keep the listener's object";
    EXPECT_FALSE(node->hasEventListener("x"));
    node->dispatchEvent(Event{"x"});
    EXPECT_TRUE(log.empty());
    // The lapse is reported like a removal, although nobody called removeEventListener.
    EXPECT_EQ(node->changes, (std::vector<std::string>{"x+", "x-"}));
}

TEST(EventDispatcher, StrongListenerKeepsItsObject)
{
    auto node = make<Node>();
    std::vector<std::string> log;
    auto r = recorder(log, "r");
    std::weak_ptr<Recorder> watch = r;
    // The last argument turns the weak hold off; the two before it are capture and priority.
    node->addEventListener("x", {r.get(), &Recorder::onEvent}, false, 0, false);
    r.reset();
    EXPECT_FALSE(watch.expired());
    node->dispatch("x");
    EXPECT_EQ(log.size(), 1U);
}

TEST(EventDispatcher, ListenerMayRemoveAndAddDuringDispatch)
{
    auto node = make<Node>();
    int first = 0;
    int added = 0;
    Listener adder = [&](Event&) { ++added; };
    // Declared before it is assigned, because the lambda captures it by reference and names it
    // when it runs. The dispatcher's entry is found through it, since copies of one lambda
    // callback are equal.
    Listener self;
    self = [&](Event&) {
        ++first;
        node->removeEventListener("x", self);
        node->addEventListener("x", adder);
    };
    node->addEventListener("x", self);
    node->dispatch("x");
    EXPECT_EQ(first, 1);
    // The second listener joins while the first dispatch is running, so that dispatch works on the
    // listeners it started with.
    EXPECT_EQ(added, 0) << "a listener added during a dispatch hears the next one";
    node->dispatch("x");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST(EventDispatcher, HandlerMayTakeItsOwnEventClass)
{
    struct Special : Event {
        int payload = 0;
        Special()
            : Event("special")
        {
        }
    };
    struct Handler : Object {
        int seen = 0;
        // Takes the derived class directly. The event sent has to be a Special, since the payload
        // is read from it.
        void on(Special& e) { seen = e.payload; }
    };
    auto node = make<Node>();
    auto handler = make<Handler>();
    node->addEventListener("special", {handler.get(), &Handler::on});
    Special event;
    event.payload = 42;
    node->dispatchEvent(event);
    EXPECT_EQ(handler->seen, 42);
    // The target can still be read once the dispatch is over.
    EXPECT_EQ(event.target(), node.get());
}

TEST(EventDispatcher, AnEventSentOnFromItsListenerLeavesItsOwnDispatchAsItWas)
{
    auto parent = make<Node>();
    auto child = make<Node>();
    child->above = {parent};
    auto elsewhere = make<Node>();
    std::vector<std::string> seen;
    // Logs who heard the event, its target, its current target and the phase, as in "after
    // child/child/2". A question mark stands for an object that was not expected.
    auto where = [&](const char* who, Event& e) {
        std::string at = e.target() == child.get() ? "child" : e.target() == elsewhere.get() ? "elsewhere" : "?";
        std::string current = e.currentTarget() == child.get() ? "child"
            : e.currentTarget() == parent.get()                ? "parent"
            : e.currentTarget() == elsewhere.get()             ? "elsewhere"
                                                               : "?";
        seen.push_back(
            std::string(who) + " " + at + "/" + current + "/" + std::to_string(static_cast<int>(e.eventPhase())));
    };
    elsewhere->addEventListener("x", [&](Event& e) { where("forwarded", e); });
    // The stop comes before the event is sent on. The other dispatcher must hear it all the same,
    // and the stop must still hold afterwards, so the listeners "skipped" and "bubbled" stay
    // silent.
    child->addEventListener("x", [&](Event& e) {
        e.stopImmediatePropagation();
        elsewhere->dispatchEvent(e);
        where("after", e);
    });
    child->addEventListener("x", [&](Event& e) { where("skipped", e); });
    parent->addEventListener("x", [&](Event& e) { where("bubbled", e); });

    Event event("x", true);
    child->dispatchEvent(event);
    EXPECT_EQ(seen, (std::vector<std::string>{"forwarded elsewhere/elsewhere/2", "after child/child/2"}))
        << "the stop made before sending it on holds";

    seen.clear();
    parent->addEventListener("y", [&](Event& e) { where("bubbled", e); });
    // Sends the event on without a stop, so its own dispatch has to carry on to the parent with
    // child as the target, not elsewhere.
    child->addEventListener("y", [&](Event& e) { elsewhere->dispatchEvent(e); });
    elsewhere->addEventListener("y", [&](Event& e) { where("forwarded", e); });
    Event second("y", true);
    child->dispatchEvent(second);
    EXPECT_EQ(seen, (std::vector<std::string>{"forwarded elsewhere/elsewhere/2", "bubbled child/parent/3"}));
    // Once the outer dispatch ends, the event is in no phase, ready to be sent again.
    EXPECT_EQ(second.eventPhase(), EventPhase::None);
}
