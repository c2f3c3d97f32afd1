/*
 * Checks two passes over a script's command list: one collects the files to load, the other the
 * dialogue as plain text. Commands are decoded straight into a script object, so nothing is
 * loaded; the resource case calls startUp first because paths come from the registered list.
 */
#include "reel/KodScriptVo.h"

#include "ReelFixture.h"
#include "tkit/utils/json/Json.h"

using reel::KodScriptVo;
using runtime::core::make;

namespace {

runtime::core::Ref<KodScriptVo> scriptOf(const std::string& exps)
{
    auto script = make<KodScriptVo>("test");
    script->exps = tkit::utils::json::Json::decode(exps).asArray();
    return script;
}

} // namespace

class Script : public reeltest::ReelTest {};

TEST_F(Script, ResourcesListImgThenSndOfEveryCommandInOrderEachNameOnce)
{
    startUp(R"({"init":{"kodSrc":"story/"}})", R"({"files":[{"name":"b","src":"img/b.png"},
        {"name":"a","src":"img/a.jpg"},{"name":"c","src":"snd/c.mp3"},{"name":"d","src":"snd/d.mp3"}]})");
    // "a" is asked for as a sound yet comes out as jpg, so the type follows the file and not the
    // field. Empty, null and absent names add nothing, and the second "b" is dropped.
    auto script = scriptOf(R"([
        {"key":"setLayer","para":{"img":"b"}},
        {"key":"playSound","para":{"snd":"a"}},
        {"key":"anything","para":{"snd":"c","img":"a"}},
        {"key":"","para":{"img":"","snd":null}},
        {"key":"tag","para":{}},
        {"key":"text"},
        {"key":"text","para":{"snd":"d","img":"b"}}])");

    auto list = script->getResources();
    std::vector<std::string> got;
    for (const auto& record : list) {
        got.push_back(record->id + " " + record->type.value_or("") + " " + record->src);
    }
    EXPECT_EQ(got,
        (std::vector<std::string>{
            "b png story/img/b.png", "a jpg story/img/a.jpg", "c mp3 story/snd/c.mp3", "d mp3 story/snd/d.mp3"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Script, TheDialogueListHasEveryTextCommandWithoutItsTagsButWithItsBraces)
{
    auto script = scriptOf(R"([
        {"key":"text","para":{"charaName":"{nvzhuName}","text":"[color=#ff0000]Hello[colorEnd] {nvzhuName}[l]"}},
        {"key":"setLayer","para":{"text":"not dialogue"}},
        {"key":"text","para":{"text":"one[r]two[cm][wait=300]three"}},
        {"key":"Text","para":{"text":"another key"}},
        {"key":"text","para":{"charaName":"Lin","text":"a [ stays\n[open\nline]b"}},
        {"key":"text","para":{"charaName":"Lin","text":"[a[b]c"}},
        {"key":"text","para":{}}])");

    // A tag runs from a "[" to the next "]" on the same line: "[a[b]" goes as one, while "[open"
    // stays because a line break comes before its "]". The key must match exactly, so "Text" gives
    // no line, but a text command without fields gives an empty one.
    const std::vector<KodScriptVo::DialogLine> expected = {
        {"{nvzhuName}", "Hello {nvzhuName}"},
        {"", "onetwothree"},
        {"Lin", "a [ stays\n[open\nline]b"},
        {"Lin", "c"},
        {"", ""},
    };
    EXPECT_EQ(script->getDialogList(), expected);
}
