/*
 * Checks GlobalEvent and the shared EventBroadcaster: copying, text form, double subscription and
 * dispatch without listeners. A listener object counts what it hears and keeps the data of the
 * last GlobalEvent, so a test subscribes it, dispatches and reads it back.
 */
#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "mobile/support/WrapperFixture.h"

namespace mobile_test {
namespace {

using event::EventBroadcaster;
using event::GlobalEvent;

using EventTest = WrapperFixture;

// A listener object, since listeners hold their object weakly.
class Ear : public runtime::core::Object {
public:
    void heard(runtime::core::Event& event)
    {
        ++count;
        // Listeners receive the base Event, so the data is reachable only when the object really
        // is a GlobalEvent.
        if (auto* global = dynamic_cast<GlobalEvent*>(&event)) {
            data = global->data;
        }
    }
    int count = 0;
    runtime::core::Value data;
};

TEST_F(EventTest, CloneKeepsDataAndTextNamesTheClass)
{
    GlobalEvent original(GlobalEvent::GAME_DATA, runtime::core::Value("level 3"), true, false);
    auto copy = original.clone();
    // clone must give back the derived class; a plain Event copy would lose the data and make this
    // cast null.
    auto* global = dynamic_cast<GlobalEvent*>(copy.get());
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->type(), "game_data");
    EXPECT_EQ(global->data.toString(), "level 3");
    EXPECT_TRUE(global->bubbles());
    // The text leaves out the data, and the phase is 0 because the original was never dispatched.
    EXPECT_EQ(original.toString(), "[GlobalEvent type=\"game_data\" bubbles=true cancelable=false eventPhase=0]");

    auto ear = runtime::core::make<Ear>();
    EventBroadcaster::getIns().addEventListener(GlobalEvent::GAME_DATA, {ear.get(), &Ear::heard});
    EventBroadcaster::getIns().dispatchEvent(*copy);
    EXPECT_EQ(ear->data.toString(), "level 3");
}

TEST_F(EventTest, SubscribingTwiceHearsOnceAndUnheardTypesDoNothing)
{
    auto ear = runtime::core::make<Ear>();
    auto& broadcaster = EventBroadcaster::getIns();
    broadcaster.addEventListener(GlobalEvent::QUIT, {ear.get(), &Ear::heard});
    broadcaster.addEventListener(GlobalEvent::QUIT, {ear.get(), &Ear::heard});
    broadcaster.dispatchEvent(GlobalEvent(GlobalEvent::QUIT));
    EXPECT_EQ(ear->count, 1);
    broadcaster.dispatchEvent(GlobalEvent(GlobalEvent::RUD_RESET));
    EXPECT_EQ(ear->count, 1);
}

TEST_F(EventTest, QuitBeforeTheBackgroundHandlerLeavesTheApplicationOpen)
{
    // NE::init is not called here, so the quit event finds nobody to end the application.
    EventBroadcaster::getIns().dispatchEvent(GlobalEvent(GlobalEvent::QUIT));
    EXPECT_FALSE(runtime::host::Application::instance().exitRequested());
}

} // namespace
} // namespace mobile_test
