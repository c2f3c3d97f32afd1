/*
 * Checks the debug helper that writes tagged trace lines, times stretches of code, names functions
 * and measures what an object pool saves. The fixture switches to a virtual clock and catches the
 * log in lines, so times are exact and whole lines can be compared. The demo classes supply
 * callers whose names show up in the tags, and builds and resets with a known cost. Time passes
 * only where a test or a demo class advances the clock.
 */
#include "tkit/utils/debug/CT.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "tkit/TkitSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using runtime::core::Clock;
using runtime::core::Log;
using runtime::core::Value;
using tkit::utils::debug::CT;

namespace demo {

class Panel : public runtime::core::Object {
public:
    // The tag has to come from this method, the caller, and not from trace itself; the mixed
    // arguments check how each kind is written.
    void open() { CT::trace("opened", 3, true, 1.5); }
    void step() {}
};

void helper() {}

// Each build takes a millisecond of the virtual clock.
class SlowItem : public runtime::core::Object, public tkit::interfaces::IReset {
public:
    SlowItem() { Clock::advance(1); }
    void reset() override { ++resets; }
    // Static, so it adds up resets over all instances, including those the measurement builds for
    // itself.
    static inline int resets = 0;
};

// Each reset takes two milliseconds: pooling loses.
class CostlyReset : public runtime::core::Object, public tkit::interfaces::IReset {
public:
    void reset() override { Clock::advance(2); }
};

} // namespace demo

namespace {

class CTTest : public ::testing::Test {
protected:
    CTTest()
    {
        // With real time the millisecond counts expected below would vary from run to run.
        Clock::useVirtual();
        previous = Log::setSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so the earlier one must be back before lines is
    // destroyed.
    ~CTTest() override { Log::setSink(previous); }

    std::vector<std::string> lines;
    Log::Sink previous;
};

} // namespace

TEST_F(CTTest, TraceTagsTheCallingMethodAndObeysTheSwitch)
{
    auto panel = runtime::core::make<demo::Panel>();
    panel->open();
    Value record = Value::object();
    record["name"] = "Ann";
    record["level"] = 2;
    CT::traceObj(record);
    EXPECT_EQ(lines,
        (std::vector<std::string>{"[Panel/open()] opened 3 true 1.5", R"([CT/traceObj()] {"name":"Ann","level":2})"}));

    tkit::TkitSetting::traceMode = false;
    lines.clear();
    panel->open();
    CT::traceObj(record);
    CT::scan();
    CT::scan("still");
    CT::scanFunc<&demo::Panel::step>("f");
    // The switch silences trace and traceObj; scan and scanFunc write regardless. The time is 0 ms
    // as nothing advanced the clock in between.
    EXPECT_EQ(lines, (std::vector<std::string>{"[scan] still : 0 ms", "[f] Panel/step"}));
}

TEST(CTTag, NamesFromTheCompilersFunctionNames)
{
    // The tag keeps the last class and the method. Return type, namespaces, arguments, const and a
    // lambda suffix are dropped, while the "::" inside template arguments must not be taken for
    // the end of a class name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"void demo::Panel::open(int)", "[Panel/open()]"},
        {"std::vector<std::pair<int, int> > game::ui::List<a::B>::items() const", "[List<a::B>/items()]"},
        {"int main()", "[main()]"},
        {"demo::Panel::open()::<lambda()>", "[Panel/open()]"},
    };
    for (const auto& [function, tag] : cases) {
        EXPECT_EQ(CT::tagOf(function), tag) << function;
    }
}

TEST_F(CTTest, ScansNestAndHonourTheirThreshold)
{
    CT::scan();
    Clock::advance(30);
    // 30 ms is under the threshold of 50, so nothing is written, but the opening is used up all
    // the same: otherwise "none open" below would report a long time instead of 0 ms.
    EXPECT_FALSE(CT::scan("short", 50));
    CT::scan();
    Clock::advance(30);
    EXPECT_TRUE(CT::scan("long"));

    CT::scan();
    Clock::advance(10);
    CT::scan();
    Clock::advance(5);
    // Each closing takes the latest opening: inner runs from 10 to 15 and gives 5 ms, outer from 0
    // to 15 and gives 15 ms.
    EXPECT_TRUE(CT::scan("inner"));
    EXPECT_TRUE(CT::scan("outer"));
    // Without an opening the time counts as 0 ms, which passes the default threshold but not the
    // threshold of 1 on the next line.
    EXPECT_TRUE(CT::scan("none open"));
    EXPECT_FALSE(CT::scan("none open", 1));
    EXPECT_FALSE(CT::scan()) << "an opening writes nothing";
    EXPECT_EQ(lines,
        (std::vector<std::string>{
            "[scan] long : 30 ms", "[scan] inner : 5 ms", "[scan] outer : 15 ms", "[scan] none open : 0 ms"}));
}

TEST_F(CTTest, ScanFuncNamesMethodsFreeFunctionsAndAnonymousOnes)
{
    CT::scanFunc<&demo::Panel::step>("a");
    CT::scanFunc<&demo::helper>("b");
    runtime::core::Callback<void()> lambda = [] {};
    runtime::core::Callback<void()> other = [] {};
    CT::scanFunc("c", lambda);
    CT::scanFunc("c", other);
    // A callback seen before keeps its number, so this writes Function-1 again rather than
    // Function-3.
    CT::scanFunc("c", lambda);
    EXPECT_EQ(lines,
        (std::vector<std::string>{
            "[a] Panel/step", "[b] demo/helper", "[c] Function-1", "[c] Function-2", "[c] Function-1"}));
}

TEST_F(CTTest, ThePoolSavingIsTheBuildTimeLessThePoolTimeAndIsWrittenWhateverTheSwitch)
{
    // The registered name is what the line written for the class shows.
    runtime::core::Registry::add<demo::SlowItem>("net.tesmo.demo.SlowItem");
    tkit::TkitSetting::traceMode = false;
    // 10,000 builds against one build and 10,000 resets.
    EXPECT_EQ(CT::classTimeSavedByUsePool<demo::SlowItem>(), 9999);
    EXPECT_EQ(demo::SlowItem::resets, 10000);
    // Builds cost nothing here and 10,000 resets cost 2 ms each, so the saving is 0 - 20,000.
    EXPECT_EQ(CT::classTimeSavedByUsePool<demo::CostlyReset>(), -20000);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "★[net.tesmo.demo.SlowItem]x10000 使用对象池节省时间:9999");
    // This class was not registered above, so only the end of its line is compared.
    EXPECT_TRUE(lines[1].ends_with("]x10000 使用对象池节省时间:-20000")) << lines[1];
}
