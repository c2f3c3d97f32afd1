/*
 * Runs the content checker over small content folders written by each test and compares the faults
 * it reports, line by line. The fixture supplies the folder and one drawing; a test adds .clip
 * files, hands over what scripts or translations need through learn or learnTranslations, and then
 * calls run. Faults name the file and the line, so adding or removing a line in a test's clip text
 * shifts the numbers expected from it. Later tests sort both lists where the order of the faults
 * does not matter.
 */
#include "ContentCheck.h"
#include "ContentFolderTest.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/clip/Symbol.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A content folder with a drawing of a dot.
class ContentCheckTest : public ContentFolderTest {
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // "dot" is the one id in the drawing, so "art.svg#ring" in the tests below names art that
        // is missing.
        write("art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
            <g id="dot"><circle cx="10" cy="10" r="5" fill="#336699"/></g></svg>)");
    }

    std::vector<std::string> check()
    {
        // For tests that need nothing learned beforehand: each call looks at the folder afresh.
        contentcheck::ContentCheck check(folder_);
        return check.run();
    }
};

TEST_F(ContentCheckTest, HealthyContentPassesAndEveryFrameIsBuilt)
{
    write("a.clip",
        "clip t.Blink frames 3\n  label 2 open\n  art \"art.svg#dot\" 2-3\n"
        "sprite t.Holder\n  place t.Blink frame=open\n");
    contentcheck::ContentCheck good(folder_);
    EXPECT_TRUE(good.run().empty());
    // t.Blink and t.Holder, the clip and the sprite.
    EXPECT_EQ(good.symbols(), 2);
    EXPECT_EQ(good.frames(), 4) << "three frames of the clip and the sprite's one";
}

TEST_F(ContentCheckTest, EachBrokenNameIsOneFaultWithItsLine)
{
    // Two faults of different kinds in one symbol: art that is not in the drawing, and a label
    // that t.Blink lacks.
    write("a.clip",
        "clip t.Blink frames 3\n  label 2 open\n"
        "sprite t.Holder\n  art \"art.svg#ring\"\n  place t.Blink frame=shut\n");
    // Both this file and c.clip include a.clip, yet its faults must be reported once and under its
    // own name.
    write("b.clip", "include \"a.clip\"\nsound t.Beep \"beep.mp3\"\n");
    // Key 3 swaps the placed t.Holder for t.Blink, so the label "wide" of key 5 must be looked up
    // in t.Blink, although the place line names t.Holder.
    write("c.clip",
        "include \"a.clip\"\nbitmap t.Ring \"art.svg#ring\"\n"
        "clip t.Shot frames 9\n  place t.Holder as who\n    key 3 do=t.Blink frame=open\n"
        "    key 5 frame=wide\n");
    std::vector<std::string> faults = check();
    // Not sorted, so the order counts as well: the missing sound file comes first, then the faults
    // of a.clip, then those of c.clip.
    EXPECT_EQ(faults,
        (std::vector<std::string>{"b.clip:2: no file 'beep.mp3'", "a.clip:4: no art 'art.svg#ring'",
            "a.clip:5: 't.Blink' has no label 'shut'", "c.clip:2: no art 'art.svg#ring'",
            "c.clip:6: 't.Blink' has no label 'wide'"}));
}

} // namespace

TEST_F(ContentCheckTest, WhatTheScriptsUseMustStandOnTheirFrames)
{
    using Need = contentcheck::ContentCheck::Need;
    // "go" stands on frames 5 and 6 only, while "fails" has no range and stands on all ten.
    // t.Member is placed inside t.Scene, which makes t.Scene the clip enclosing it.
    write("a.clip",
        "button t.Button\n  up\n    art \"art.svg#dot\"\n"
        "clip t.Doc frames 5\n  label 2 menu\n  place t.Scene as scene 3\n"
        "clip t.Scene frames 10\n  label 4 again\n  place t.Button as go 5-6\n  text fails dynamic 0,0,9,9 \"0\"\n"
        "  place t.Member as member 6-\n"
        "clip t.Member frames 2\n");
    // Needs as if the scene's script attached `go` on frames 5 and 7, and so on.
    auto needsOf = [](const runtime::display::DisplayObject& object) {
        std::vector<Need> needs;
        // Other display objects have no clip symbol to ask for a name and so need nothing; the
        // static_cast below relies on this check.
        if (dynamic_cast<const runtime::clip::MovieClip*>(&object) == nullptr) {
            return needs;
        }
        auto clip = static_cast<const runtime::clip::MovieClip&>(object).symbol()->name;
        if (clip == "t.Scene") {
            // Four of these hold: "go" on 5, "fails" on 9, and the labels "again" and "menu". "go"
            // on 7, "nowhere" and "title" must each give a fault.
            needs = {{Need::Of::Child, 5, "go"}, {Need::Of::Child, 7, "go"}, {Need::Of::Child, 9, "fails"},
                {Need::Of::Label, 0, "again"}, {Need::Of::Label, 0, "nowhere"}, {Need::Of::DocumentLabel, 0, "menu"},
                {Need::Of::DocumentLabel, 0, "title"}};
        } else if (clip == "t.Member") {
            // Looked up in t.Scene, where "again" is a label and "d1" is not.
            needs = {{Need::Of::EnclosingLabel, 0, "again"}, {Need::Of::EnclosingLabel, 0, "d1"}};
        }
        return needs;
    };
    contentcheck::ContentCheck check(folder_);
    // Must come before run. The second argument names the document clip in which the DocumentLabel
    // needs are looked up.
    check.learn(needsOf, "t.Doc");
    std::vector<std::string> faults = check.run();
    std::vector<std::string> expected = {
        "a.clip:7: 't.Scene' has no 'go' on frame 7, where its script uses it",
        "a.clip:7: 't.Scene' has no label 'nowhere' that its script plays",
        "a.clip:7: 't.Scene' plays 'title' of 't.Doc', which has no such label",
        "a.clip:12: 't.Member' plays 'd1' of 't.Scene', which has no such label",
    };
    // Both lists are sorted, so the test pins which faults are found and not their order.
    std::sort(faults.begin(), faults.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected);
}

namespace {

// Four languages; clips of class t.PerFrame show one per frame, t.List lists the last three.
contentcheck::Translations fourLanguages(bool untranslated)
{
    contentcheck::Translations translations;
    translations.languages = {"en", "pt", "zh-CN", "ar"};
    // A clip of this class needs a text on each of its four frames, one per language in the order
    // above.
    translations.perFrame = {{"t.PerFrame", 4}};
    // "txt0" holds the texts joined by '|', and "txt" is the field that shows them. The list
    // starts after "en", so entry 1 is pt, 2 is zh-CN and 3 is ar.
    translations.lists = {{"t.List", {"txt0", "txt", '|'}}};
    translations.untranslated = untranslated;
    return translations;
}

std::vector<std::string> sorted(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

TEST_F(ContentCheckTest, LanguageClipsNeedATextForEveryLanguage)
{
    // In lang.Toast frame 3 has only blanks and frame 4 nothing, and both count as missing; a text
    // without a frame range covers all four frames of t.PerFrame. In lang.Where the empty piece
    // between the two bars is entry 2, and lang.Short ends after two entries, so entry 3 is
    // missing.
    write("a.clip",
        "clip lang.Toast frames 4 class=t.PerFrame\n"
        "  text a static 0,0,200,30 1 lang=en \"Toast.\"\n"
        "  text b static 0,0,200,30 2 lang=pt \"Torrada.\"\n"
        "  text c static 0,0,200,30 3 lang=zh-CN \"  \"\n"
        "clip t.PerFrame frames 4 class\n  text all static 0,0,200,30 \"the same in all four\"\n"
        "clip lang.Where frames 2 class=t.List\n  text line static 0,0,200,30 1 \"Where?\"\n"
        "  text txt0 dynamic 0,0,200,30 2 visible=0 \"Onde?||أين؟\"\n  text txt dynamic 0,0,200,30 2 \"\"\n"
        "clip lang.Short frames 2 class=t.List\n  text line static 0,0,200,30 1 \"Short\"\n"
        "  text txt0 dynamic 0,0,200,30 2 \"Curto|短\"\n"
        "clip t.Plain frames 2\n  text a static 0,0,200,30 1 \"no language clip, so no rule\"\n");
    contentcheck::ContentCheck check(folder_);
    check.learnTranslations(fourLanguages(false));
    // A missing frame is reported on the line of the clip, a missing entry on the line of its
    // "txt0".
    EXPECT_EQ(sorted(check.run()),
        sorted({"a.clip:1: missing translation: 'lang.Toast' shows no text on frame 3 (zh-CN)",
            "a.clip:1: missing translation: 'lang.Toast' shows no text on frame 4 (ar)",
            "a.clip:9: missing translation: 'lang.Where' lists no zh-CN text (entry 2 of 'txt0')",
            "a.clip:13: missing translation: 'lang.Short' lists no ar text (entry 3 of 'txt0')"}));
}

TEST_F(ContentCheckTest, TextsMustBeDrawableAndFitTheirFields)
{
    // Static texts are measured: "wide" by its width, "tall", which wraps, by its height. An
    // autosize field grows with its text and a dynamic one may be refilled, so neither is held to
    // its size, but a character no font can draw is a fault even in a dynamic text. The entries of
    // "txt0" are measured in "txt", 60 wide, and not in the 9 by 9 field that stores them.
    write("a.clip",
        "sprite t.Card\n"
        "  text fits static 0,0,200,30 size=12 \"short\"\n"
        "  text wide static 0,0,40,30 size=20 \"far too long for this\"\n"
        "  text tall static 0,0,60,30 size=20 wrap \"far too long for this box\"\n"
        "  text grows static 0,0,10,30 autosize=left \"grows as it likes\"\n"
        "  text live dynamic 0,0,10,30 \"a dynamic text may be long\"\n"
        "  text box dynamic 0,0,200,30 \"a\U0010FFFD\"\n"
        "clip lang.Long frames 2 class=t.List\n  text line static 0,0,200,30 1 \"Long\"\n"
        "  text txt0 dynamic 0,0,9,9 2 \"Comprido demais para caber|长|طويل\"\n"
        "  text txt dynamic 0,0,60,30 2 size=20 \"\"\n");
    contentcheck::ContentCheck check(folder_);
    check.learnTranslations(fourLanguages(false));
    std::vector<std::string> faults = sorted(check.run());
    // An ASSERT, as the lines below index into faults; the whole list is printed when the count is
    // wrong.
    ASSERT_EQ(faults.size(), 4U) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind("a.clip:10: the pt text of 'txt0' of 'lang.Long' overflows its field: ", 0), 0U);
    EXPECT_EQ(faults[1].rfind("a.clip:3: text 'wide' of 't.Card' overflows its field: ", 0), 0U);
    EXPECT_NE(faults[1].find(" px wide in 40"), std::string::npos);
    EXPECT_EQ(faults[2].rfind("a.clip:4: text 'tall' of 't.Card' overflows its field: ", 0), 0U);
    EXPECT_NE(faults[2].find(" px high in 30"), std::string::npos);
    EXPECT_EQ(faults[3], "a.clip:7: no installed font draws '\U0010FFFD' (U+10FFFD) of text 'box' in 't.Card'");
}

TEST_F(ContentCheckTest, SeenStaticTextsOutsideLanguageClipsNeedTheirLanguage)
{
    // A text is at fault when it is static, visible on some frame, contains words, names no lang=
    // and stands outside a language clip. Each of the other texts in t.Screen misses one of these
    // conditions, and lang.Word is a language clip. "shown" starts hidden but becomes visible at
    // key 2, so it counts.
    write("a.clip",
        "sprite t.Screen\n"
        "  text title static 0,0,200,30 \"Hello\"\n"
        "  text name static 0,0,200,30 lang=en \"Quillmoor\"\n"
        "  text count static 0,0,200,30 \"/ 18 …\"\n"
        "  text hidden static 0,0,200,30 visible=0 \"never seen\"\n"
        "  text score dynamic 0,0,200,30 \"Score\"\n"
        "clip t.Later frames 3\n  text shown static 0,0,200,30 visible=0 \"seen from frame 2\"\n"
        "    key 2 visible=1\n"
        "button t.Go\n  up\n    text caption static 0,0,200,30 \"Go\"\n"
        "clip lang.Word frames 4 class=t.PerFrame\n  text all static 0,0,200,30 \"Word\"\n");
    // Builds a new checker over the same files, so the two runs differ in the untranslated switch
    // alone.
    auto run = [&](bool untranslated) {
        contentcheck::ContentCheck check(folder_);
        check.learnTranslations(fourLanguages(untranslated));
        return sorted(check.run());
    };
    EXPECT_EQ(run(true),
        sorted({"a.clip:2: untranslated: text 'title' of 't.Screen' is in no language clip and names no lang=",
            "a.clip:8: untranslated: text 'shown' of 't.Later' is in no language clip and names no lang=",
            "a.clip:12: untranslated: text 'caption' of 't.Go' is in no language clip and names no lang="}));
    // With the switch off the same content has no faults, so the rule applies only when asked for.
    EXPECT_TRUE(run(false).empty());
}
