/*
 * Checks a tree of variables that is reached by dotted paths and lives in the global root object.
 * The cases cover reads that create, writes, paths blocked by a leaf, loading from XML and the
 * replacement of braced names. Values stay in the tree after a test, so the first case relies on
 * "setting" and "store" not being set before it.
 */
#include "common/center/ParaCenter.h"
#include "common/utils/global.h"

#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using common::center::ParaCenter;
using common::center::VariablePathError;
using common::utils::global;
using runtime::core::Log;
using runtime::core::Value;

namespace {

// Catches the debug lines written while it lives.
struct LineCatcher {
    // The sink captures this, so the catcher must stay where it was built until its destructor
    // puts the previous sink back.
    LineCatcher()
    {
        previous = Log::setSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LineCatcher() { Log::setSink(previous); }
    std::vector<std::string> lines;
    Log::Sink previous;
};

} // namespace

TEST(ParaCenter, ReadingAMissingPathCreatesItAsAnEmptyTextOrNull)
{
    // A plain read stores the empty text it returns, which is why both the node and the leaf exist
    // afterwards.
    EXPECT_EQ(ParaCenter::getValue("setting.autoSaveName"), Value(""));
    EXPECT_TRUE(ParaCenter::hasValue("setting"));
    EXPECT_TRUE(ParaCenter::hasValue("setting.autoSaveName"));

    // With true the read returns null and stores no leaf value, yet the node on the way to it is
    // still created.
    EXPECT_TRUE(ParaCenter::getValue("store.area", true).isNull());
    EXPECT_TRUE(ParaCenter::hasValue("store"));
    EXPECT_FALSE(ParaCenter::hasValue("store.area"));
    EXPECT_FALSE(ParaCenter::hasValue("nowhere.at.all"));
    EXPECT_FALSE(global().has("nowhere")) << "hasValue creates nothing";
}

TEST(ParaCenter, SetValueCreatesTheNodesAndKeepsFalsyValues)
{
    ParaCenter::setValue("a.b.c", 5);
    EXPECT_EQ(ParaCenter::getValue("a.b.c"), Value(5));
    const Value inner = ParaCenter::getValue("a.b");
    ASSERT_TRUE(inner.isObject());
    EXPECT_EQ(inner["c"], Value(5));
    EXPECT_EQ(global()["a"]["b"]["c"], Value(5)) << "the tree is the root object itself";

    // Presence depends on null alone, so zero, empty text and false must not be taken for missing.
    for (const Value& present : {Value(0), Value(""), Value(false)}) {
        ParaCenter::setValue("v", present);
        EXPECT_TRUE(ParaCenter::hasValue("v"));
        EXPECT_EQ(ParaCenter::getValue("v"), present);
    }
    ParaCenter::setValue("v", nullptr);
    EXPECT_FALSE(ParaCenter::hasValue("v"));
    EXPECT_EQ(ParaCenter::getValue("v"), Value("")) << "a stored null reads as a new empty text";
}

TEST(ParaCenter, WritesOneDebugLinePerTracedWrite)
{
    LineCatcher catcher;
    ParaCenter::setValue("p.q", "hello");
    ParaCenter::setValue("p.n", 2.5);
    ParaCenter::setValue("p.none", nullptr);
    ParaCenter::setValue("p.quiet", 1, false);
    // The quiet write leaves no line, and a null is written as nothing after the blank that
    // follows the path.
    EXPECT_EQ(catcher.lines, (std::vector<std::string>{"setvalue p.q hello", "setvalue p.n 2.5", "setvalue p.none "}));
}

TEST(ParaCenter, APathThroughALeafFailsAndKeepsTheTree)
{
    ParaCenter::setValue("leaf", "text");
    ParaCenter::setValue("made.leaf", 1);
    EXPECT_THROW(ParaCenter::setValue("leaf.child", 1), VariablePathError);
    // Reads fail as writes do, because they would have to create a child under a value that is no
    // object.
    EXPECT_THROW(ParaCenter::getValue("made.leaf.child"), VariablePathError);
    EXPECT_EQ(ParaCenter::getValue("leaf"), Value("text"));
    ParaCenter::setValue("n", 3);
    EXPECT_THROW(ParaCenter::getValue("n.x"), VariablePathError);
    // Asking is not an error: hasValue answers false where getValue throws.
    EXPECT_FALSE(ParaCenter::hasValue("n.x"));
    EXPECT_TRUE(ParaCenter::hasValue("made"));
}

TEST(ParaCenter, LoadsParaElementsInDocumentOrder)
{
    const auto doc = runtime::core::XmlElement::parse(R"(<setting>
        <para name="setting.autoSaveName" value="mirel_save"/>
        <para name="setting.volume" value="0.5"/>
        <para name="setting.autoSaveName" value="later"/>
    </setting>)");
    LineCatcher catcher;
    ParaCenter::loadXMLListValue(doc.children("para"));
    ParaCenter::loadXMLListValue({});
    EXPECT_EQ(ParaCenter::getValue("setting.autoSaveName"), Value("later"));
    EXPECT_EQ(ParaCenter::getValue("setting.volume"), Value("0.5")) << "values stay texts";
    // Three lines for two names: the repeated name is written twice and the later value wins,
    // while the empty list writes nothing.
    EXPECT_EQ(catcher.lines.size(), 3u);
}

TEST(ParaCenter, ReplaceVarsRemovesAnUnsetNameAndCreatesIt)
{
    ParaCenter::setValue("nvzhuName", "Mira", false);
    // The unset name gives empty text, so the blank before it and the full stop after it remain.
    EXPECT_EQ(ParaCenter::replaceVars("{nvzhuName} meets {jinglingName}."), "Mira meets .");
    EXPECT_TRUE(ParaCenter::hasValue("jinglingName"));
    EXPECT_EQ(ParaCenter::getValue("jinglingName"), Value(""));
}
