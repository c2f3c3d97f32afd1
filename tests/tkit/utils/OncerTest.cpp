/*
 * Checks Oncer's three ways of limiting work to once a frame: a yes-or-no question per name, a
 * call made at once, and a call put off until the next pass. The fixture's frame() moves time on,
 * and nothing is renewed or run until it is called.
 */
#include "tkit/utils/Oncer.h"
#include "../driver/FrameFixture.h"

#include <vector>

using runtime::core::Array;
using runtime::core::make;
using runtime::core::Value;
using tkit::utils::Oncer;

namespace {

// Records its calls, one method without arguments to count runs and one that keeps the arguments
// it received.
class Target : public runtime::core::Object {
public:
    void run() { ++runs; }
    void later(const Array& args) { received.push_back(args); }
    int runs = 0;
    std::vector<Array> received;
};

using OncerTest = FrameFixture;

} // namespace

TEST_F(OncerTest, RunnablePassesOnceAFrame)
{
    EXPECT_TRUE(Oncer::runnable("x"));
    EXPECT_FALSE(Oncer::runnable("x"));
    EXPECT_TRUE(Oncer::runnable("y"));
    frame();
    EXPECT_TRUE(Oncer::runnable("x"));
    EXPECT_TRUE(Oncer::runnable("y"));
    EXPECT_FALSE(Oncer::runnable("y"));
}

TEST_F(OncerTest, FirstRunRunsAtOnceAndOnlyOnceAFrame)
{
    auto target = make<Target>();
    Oncer::firstRun({target.get(), &Target::run});
    EXPECT_EQ(target->runs, 1);
    Oncer::firstRun({target.get(), &Target::run});
    EXPECT_EQ(target->runs, 1);
    frame();
    frame();
    EXPECT_EQ(target->runs, 1) << "frames alone run nothing";
    Oncer::firstRun({target.get(), &Target::run});
    EXPECT_EQ(target->runs, 2);
}

TEST_F(OncerTest, LastRunRunsOnceAtTheNextPassWithTheFirstArguments)
{
    auto target = make<Target>();
    Oncer::lastRun({target.get(), &Target::later}, {Value(1)});
    // The second request for the same object and method is dropped along with its arguments, so 1
    // arrives and 2 does not.
    Oncer::lastRun({target.get(), &Target::later}, {Value(2)});
    EXPECT_TRUE(target->received.empty());
    frame();
    EXPECT_EQ(target->received, (std::vector<Array>{{Value(1)}}));
    frame();
    EXPECT_EQ(target->received.size(), 1U);
}

TEST_F(OncerTest, LastRunAskedDuringThePassIsKeptForTheNextPass)
{
    auto target = make<Target>();
    int calls = 0;
    Oncer::Deferred again;
    // The callback refers to this variable in order to ask for itself again, so it is declared
    // first and has to outlive the frames below.
    again = {target.get(), [&](const Array&) {
                 ++calls;
                 if (calls < 3) {
                     Oncer::lastRun(again);
                 }
                 Oncer::lastRun({target.get(), &Target::later}, {Value(calls)});
             }};
    Oncer::lastRun(again);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(target->received.empty());
    frame();
    EXPECT_EQ(calls, 2);
    // During the second pass 2 is requested while 1 belongs to the pass under way. The two may not
    // be merged: 1 arrives now and 2 one frame later.
    EXPECT_EQ(target->received, (std::vector<Array>{{Value(1)}}));
    frame();
    // The third call does not ask for itself again, so the fourth pass only delivers 3.
    frame();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(target->received, (std::vector<Array>{{Value(1)}, {Value(2)}, {Value(3)}}));
}
