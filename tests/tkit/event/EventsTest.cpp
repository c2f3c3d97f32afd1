/*
 * Covers the event types and the static broadcast they travel through. Listeners are registered
 * under a type name as an object plus a function, and a dispatch hands them the event by
 * reference, so one listener can change what the next one sees and can cancel the event for the
 * dispatcher. The last two tests switch on the extension flag, with which a dispatch is first
 * announced by a global event carrying the real one as its payload.
 */
#include "runtime/host/Application.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/event/QoEvent.h"
#include "tkit/event/UIEvent.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using runtime::core::Event;
using runtime::core::make;
using runtime::core::Value;
using tkit::event::MobiEvent;
using tkit::event::QoEvent;
using tkit::utils::broadcast::GlobalBroadcast;

namespace {

// Records the types it hears, and the payload of QoEvents.
class Ear : public runtime::core::Object {
public:
    void hear(Event& event)
    {
        heard.push_back(event.type());
        // The pointer form of the cast gives null for a plain Event, so payloads can be shorter
        // than heard.
        if (auto* qo = dynamic_cast<QoEvent*>(&event)) {
            payloads.push_back(qo->data);
        }
    }
    void cancel(Event& event) { event.preventDefault(); }
    std::vector<std::string> heard;
    std::vector<runtime::core::Value> payloads;
};

// One row of expectations: a system name, then the event names it should lead to. The rows below
// are filled by position, so the field order matters.
struct PointerNames {
    const char* os;
    const char* click;
    const char* down;
    const char* up;
    const char* move;
};

class MobiEventNames : public ::testing::TestWithParam<PointerNames> {};

} // namespace

TEST_P(MobiEventNames, TouchNamesOnATouchDeviceAndMouseNamesElsewhere)
{
    const PointerNames& want = GetParam();
    runtime::host::Application::instance().setOsName(want.os);
    EXPECT_EQ(MobiEvent::CLICK(), want.click);
    EXPECT_EQ(MobiEvent::MOUSE_DOWN(), want.down);
    EXPECT_EQ(MobiEvent::MOUSE_UP(), want.up);
    EXPECT_EQ(MobiEvent::MOUSE_MOVE(), want.move);
    // Switches to a system of the other kind, Windows 10 to Linux and Linux to Windows, after the
    // names have been read once. The name must not follow the change.
    runtime::host::Application::instance().setOsName(std::string(want.os) == "Linux" ? "Windows" : "Linux");
    EXPECT_EQ(MobiEvent::CLICK(), want.click) << "fixed for the run";
}

INSTANTIATE_TEST_SUITE_P(Systems, MobiEventNames,
    ::testing::Values(PointerNames{"Windows 10", "click", "mouseDown", "mouseUp", "mouseMove"},
        PointerNames{"Linux", "touchTap", "touchBegin", "touchEnd", "touchMove"},
        PointerNames{"iOS 17", "touchTap", "touchBegin", "touchEnd", "touchMove"}));

TEST(QoEvent, CarriesAPayloadThatListenersMayReplace)
{
    QoEvent bare("x");
    EXPECT_TRUE(bare.data.isNothing());
    EXPECT_FALSE(bare.bubbles());
    EXPECT_FALSE(bare.cancelable());

    auto first = make<Ear>();
    auto second = make<Ear>();
    GlobalBroadcast::addEventListener(
        "x", {first.get(), [](Event& event) { dynamic_cast<QoEvent&>(event).data = "set"; }});
    GlobalBroadcast::addEventListener("x", {second.get(), &Ear::hear});
    // Both listeners have the same priority and run in the order they were added, so the second
    // hears the payload the first has just written.
    GlobalBroadcast::dispatchEvent(bare);
    ASSERT_EQ(second->payloads.size(), 1U);
    EXPECT_EQ(second->payloads[0], runtime::core::Value("set"));

    // The clone has to keep the derived type. If it were cut down to a plain Event, the cast below
    // would give null and the payload would be lost.
    auto copy = QoEvent("y", 5, true, true).clone();
    auto* typed = dynamic_cast<QoEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->data, runtime::core::Value(5));
    EXPECT_TRUE(typed->bubbles());
    // The text is pinned letter for letter, because listeners and dispatchers meet only through
    // this string.
    EXPECT_EQ(std::string(tkit::event::UIEvent::SELECT_RELEASE), "realeseSelect");
}

TEST(GlobalBroadcast, DeliversByPriorityAndReportsCancelling)
{
    // True means that nobody cancelled, which also holds when nobody listens.
    EXPECT_TRUE(GlobalBroadcast::dispatchEvent(Event("nobody")));
    EXPECT_FALSE(GlobalBroadcast::hasEventListener("nobody"));

    auto ear = make<Ear>();
    std::vector<int> order;
    GlobalBroadcast::addEventListener("e", {ear.get(), [&](Event&) { order.push_back(1); }});
    // Added second but with priority 5, so it runs before the listener with the default priority
    // and the order becomes 2, 1.
    GlobalBroadcast::addEventListener("e", {ear.get(), [&](Event&) { order.push_back(2); }}, true, false, 5);
    GlobalBroadcast::addEventListener("e", {ear.get(), &Ear::hear});
    GlobalBroadcast::addEventListener("e", {ear.get(), &Ear::hear}); // again: changes nothing
    EXPECT_TRUE(GlobalBroadcast::dispatchEvent(Event("e")));
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_EQ(ear->heard.size(), 1U);

    GlobalBroadcast::addEventListener("e", {ear.get(), &Ear::cancel});
    // preventDefault has no effect on an event that was not made cancelable, so the same listener
    // changes the result only in the next dispatch.
    EXPECT_TRUE(GlobalBroadcast::dispatchEvent(Event("e"))) << "not cancelable";
    EXPECT_FALSE(GlobalBroadcast::dispatchEvent(Event("e", false, true)));

    GlobalBroadcast::removeEventListener("e", {ear.get(), &Ear::hear});
    // Removing from a type that has no listeners must simply do nothing.
    GlobalBroadcast::removeEventListener("absent", {ear.get(), &Ear::hear});
    GlobalBroadcast::dispatchEvent(Event("e"));
    // Three dispatches were heard, one before the cancelling listener was added and two after it.
    // The fourth came after the removal.
    EXPECT_EQ(ear->heard.size(), 3U);
}

TEST(GlobalBroadcast, WeakSubscriptionsEndWithTheirOwnerAndStrongOnesKeepIt)
{
    auto weak = make<Ear>();
    runtime::core::WeakRef<Ear> weakLife = weak;
    // By default the broadcast does not keep the listening object alive, so the reset below
    // destroys it.
    GlobalBroadcast::addEventListener("w", {weak.get(), &Ear::hear});
    weak.reset();
    EXPECT_TRUE(weakLife.expired());
    EXPECT_TRUE(GlobalBroadcast::dispatchEvent(Event("w")));
    EXPECT_FALSE(GlobalBroadcast::hasEventListener("w"));

    auto strong = make<Ear>();
    runtime::core::WeakRef<Ear> strongLife = strong;
    // The false asks for a strong subscription: the broadcast now holds the object itself.
    GlobalBroadcast::addEventListener("s", {strong.get(), &Ear::hear}, false);
    strong.reset();
    // Must stop the test on failure, since lock() would otherwise give null and be dereferenced
    // below.
    ASSERT_FALSE(strongLife.expired());
    GlobalBroadcast::dispatchEvent(Event("s"));
    EXPECT_EQ(strongLife.lock()->heard.size(), 1U);
}

TEST(GlobalBroadcast, ExtensionAnnouncesEveryDispatchFirst)
{
    auto ear = make<Ear>();
    GlobalBroadcast::addEventListener(QoEvent::GLOBAL_EVENT, {ear.get(), &Ear::hear});
    GlobalBroadcast::addEventListener("real", {ear.get(), &Ear::hear});
    GlobalBroadcast::dispatchEvent(Event("real"));
    // The flag is still off, so the listener for the global event stays silent.
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"real"}));

    GlobalBroadcast::eventExtention = true;
    std::string carried;
    GlobalBroadcast::addEventListener(QoEvent::GLOBAL_EVENT,
        {ear.get(), [&](Event& event) {
             // The payload is a wrapper object; its event() leads to the event being announced.
             carried = dynamic_cast<QoEvent&>(event).data.as<GlobalBroadcast::Carried>()->event().type();
         }});
    ear->heard.clear();
    GlobalBroadcast::dispatchEvent(Event("real"));
    GlobalBroadcast::dispatchEvent(Event("unheard"));
    // The first dispatch gives the announcement and then the event. The second has no listener of
    // its own but is announced all the same. The announcement is not announced in turn.
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"globalEvent", "real", "globalEvent"}));
    EXPECT_EQ(carried, "unheard");
}

TEST(GlobalBroadcast, ACarriedEventKeptPastItsDispatchIsACopyOfIt)
{
    GlobalBroadcast::eventExtention = true;
    auto ear = make<Ear>();
    Value kept;
    // Keeps only the payload, which outlives both the announcement and the event it carries.
    GlobalBroadcast::addEventListener(
        QoEvent::GLOBAL_EVENT, {ear.get(), [&](Event& event) { kept = dynamic_cast<QoEvent&>(event).data; }});
    const Event* dispatched = nullptr;
    {
        auto gone = std::make_unique<QoEvent>("payday", Value(7));
        // Remembered for its address alone. It is not dereferenced after the block has destroyed
        // the event.
        dispatched = gone.get();
        GlobalBroadcast::dispatchEvent(*gone);
    }
    const Event& copy = kept.as<GlobalBroadcast::Carried>()->event();
    EXPECT_NE(&copy, dispatched) << "the event itself is gone";
    EXPECT_EQ(copy.type(), "payday");
    // The copy is still a QoEvent with its payload, not just a plain Event with the same type.
    EXPECT_EQ(dynamic_cast<const QoEvent&>(copy).data.toNumber(), 7);
}
