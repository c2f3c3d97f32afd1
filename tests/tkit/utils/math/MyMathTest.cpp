/*
 * Checks how checkStringVar replaces braced names in a text with values from ParaCenter, again and
 * again, since a value may bring in new names. The fixture fills ParaCenter with plain values,
 * values that name others and values that lead back to themselves. It also collects the log lines
 * tagged [MyMath], which appear when a substitution is broken off, so a test can tell a finished
 * result from a stopped one. ParaCenter is shared, and names set or created by one test are not
 * taken out again.
 */
#include "tkit/utils/math/MyMath.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::center::ParaCenter;
using runtime::core::Log;
using runtime::core::Value;
using tkit::utils::math::MyMath;

namespace {

std::vector<std::string> substitutionLines;

class Substitution : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = Log::setSink([this](Log::Level, std::string_view line) {
            // Other parts may log as well; counting their lines would upset the tests that expect
            // none or exactly one.
            if (line.starts_with("[MyMath]")) {
                lines.emplace_back(line);
            }
        });
        // "self", "twice" and the pair "ping" and "pong" lead back to themselves. "open" is a bare
        // brace that can form a new name with the text behind it, and "ref" reaches "c" by way of
        // "b".
        for (auto [name, value] : {std::pair{"a", "b"}, {"b", "c"}, {"self", "{self}"}, {"twice", "{twice}{twice}"},
                 {"ping", "<{pong}>"}, {"pong", "[{ping}]"}, {"open", "{"}, {"ref", "{b}"}}) {
            ParaCenter::setValue(name, value, false);
        }
        // A number and a boolean, to see values that are not texts written into one.
        ParaCenter::setValue("num", 0.5, false);
        ParaCenter::setValue("yes", true, false);
    }
    void TearDown() override { Log::setSink(previous_); }

    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

} // namespace

TEST_F(Substitution, ReplacesUntilNoBracedNameIsLeft)
{
    // A name ends at the first character that cannot belong to it, and the closing brace is
    // optional. "{a b}" therefore replaces "{a" and leaves " b}". In "{{a}}" the inner name gives
    // "{b}", which gives "c"; "{open}ref}" becomes "{ref}", then "{b}", then "c". Braces followed
    // by a blank, a Chinese character or nothing are plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"{a}", "b"},
        {"{{a}}", "c"},
        {"{ref}", "c"},
        {"x{a}y{b}z", "xbycz"},
        {"{a", "b"},
        {"{a b}", "b b}"},
        {"{a}{a}", "bb"},
        {"{}", "{}"},
        {"x { y", "x { y"},
        {"{ x}", "{ x}"},
        {"{衣}", "{衣}"},
        {"{num}/{yes}", "0.5/true"},
        {"{open}ref}", "c"},
        {"no names", "no names"},
    };
    for (auto [text, expected] : cases) {
        EXPECT_EQ(MyMath::checkStringVar(text), expected) << text;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(Substitution, AMissingNameBecomesAnEmptyEntry)
{
    EXPECT_EQ(MyMath::checkStringVar("[{missing}]"), "[]");
    // Looking up the name has created it with an empty text, so reading a text changes ParaCenter.
    EXPECT_TRUE(ParaCenter::hasValue("missing"));
    EXPECT_EQ(ParaCenter::getValue("missing"), Value(""));
    EXPECT_EQ(MyMath::checkStringVar("{deep.er.name}!"), "!");
    EXPECT_TRUE(ParaCenter::hasValue("deep.er.name"));
}

TEST_F(Substitution, LongNamesAndLongTextsCostNoStack)
{
    const std::string name(200000, 'n');
    // The name has no closing brace and ends at ">". At 200,000 characters it would exhaust a
    // matcher that recurses once per character.
    EXPECT_EQ(MyMath::checkStringVar("<{" + name + ">"), "<>");
    EXPECT_TRUE(ParaCenter::hasValue(name));
    std::string many;
    for (int i = 0; i < 500; ++i) {
        many += std::string(300, 'x') + "{a}";
    }
    const std::string text = MyMath::checkStringVar(many);
    // Each piece shrinks from 303 characters to 301, as "{a}" becomes "b".
    EXPECT_EQ(text.size(), 500u * 301u) << "a text past the growth limit is still substituted where it shrinks";
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Substitution, TheLimitsCountWhatValuesBringInNotWhatTheTextHolds)
{
    // A long text and one of many names are substituted whole where the values are longer than the names.
    ParaCenter::setValue("who", "Mirabel Quist", false);
    const std::string lead(70000, 'x');
    std::string longText = lead;
    longText += "{who}";
    std::string longExpected = lead;
    longExpected += "Mirabel Quist";
    EXPECT_EQ(MyMath::checkStringVar(longText), longExpected);
    std::string manyNames;
    for (int i = 0; i < 1500; ++i) {
        manyNames += "{who} ";
    }
    const std::string named = MyMath::checkStringVar(manyNames);
    EXPECT_EQ(named.find('{'), std::string::npos);
    // Each "{who} " of 6 characters becomes the 13 of the value and the blank, 14 in all, so the
    // text grows from 9,000 to 21,000 characters.
    EXPECT_EQ(named.size(), 1500u * 14u);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Substitution, ANameThatLeadsBackToItselfStopsWithOneLine)
{
    // A cycle ends the whole substitution, so in the first case "{a}" stays although it has a
    // value. "{ping}" becomes "<{pong}>", then "<[{ping}]>", and stops there because "ping" was
    // already used on the way. In the last case the brace from "open" joins "open}" to form the
    // same name again.
    const std::pair<const char*, const char*> cases[] = {
        {"Hi {self}, {a}!", "Hi {self}, {a}!"},
        {"{twice}.", "{twice}{twice}."},
        {"{ping}", "<[{ping}]>"},
        {"{open}open}", "{open}"},
    };
    for (auto [text, expected] : cases) {
        // Cleared for each case, so that the count below belongs to one text alone.
        lines.clear();
        EXPECT_EQ(MyMath::checkStringVar(text), expected) << text;
        EXPECT_EQ(lines.size(), 1u) << text;
    }
}

TEST_F(Substitution, ATextThatGrowsWithoutEndStops)
{
    // Each level doubles the one below: 2^30 copies without a single cycle.
    for (int level = 0; level < 30; ++level) {
        // g0 is "{g1}{g1}", g1 is "{g2}{g2}" and so on up to g30, a single "x".
        const std::string next = "{g" + std::to_string(level + 1) + "}";
        ParaCenter::setValue("g" + std::to_string(level), next + next, false);
    }
    ParaCenter::setValue("g30", "x", false);
    const std::string text = MyMath::checkStringVar("{g0}");
    // The limit applies to the growth, so the length of the starting text is added to it.
    EXPECT_LE(text.size(), std::string("{g0}").size() + MyMath::kMaxSubstitutedLength);
    EXPECT_EQ(lines.size(), 1u);
}
