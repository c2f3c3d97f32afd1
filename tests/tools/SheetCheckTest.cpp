/*
 * Runs the content check over small game folders and compares the fault lines it gives back. The
 * sheet cases start from one healthy set of sheets, change a field or spoil a file, and expect the
 * faults that follow from that and no others. The skin cases register two component classes and
 * hand the check skins that have, or lack, the children those classes bind. In both, the files are
 * written first, then a ContentCheck is made over the folder and told what to learn, and its
 * counts are read after run().
 */
#include "SheetCheck.h"
#include "ContentCheck.h"
#include "ContentFolderTest.h"

#include "mirel/Registration.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Json.h"
#include "runtime/core/Registry.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/utils/core/Registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using runtime::core::Value;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The eight sheets of a small healthy game, by file.
const std::map<std::string, std::string> kSheets = {
    {"clothes", R"({"clothes": [
        {"id": 1, "name": "白衬衫", "type": "衬衫", "type_color": ["白色"], "type_style": ["清新"],
         "type_value": [{"name": "成熟,甜美", "value": 7}],
         "parts": [{"img": "dress/shirt.png", "layer": 30, "fix": {"x": 0, "y": 0}}]},
        {"id": 2, "name": "蓝裙", "type": "半身裙", "type_color": ["蓝色"], "type_style": ["清新"],
         "parts": [{"img": "dress/skirt.png", "layer": 40, "fix": {"x": 0, "y": 0}}]}]})"},
    {"tasks", R"({"tasks": [
        {"id": 10, "name": "第一天", "type": 1, "story": "opening", "afterStory": "", "award": [2],
         "nextTask": [11], "needColor": [{"name": "白色", "value": 2}], "needType": [{"name": "衬衫", "value": 3}],
         "unlock": true},
        {"id": 11, "name": "第二天", "type": 1, "nextTask": [""]}]})"},
    {"cards", R"({"cards": [{"id": 5, "name": "春日", "tasks": [11], "addType": "清新", "addValue": 3,
        "clothes": [1, 2]}]})"},
    {"titles", R"({"titles": [{"level": 1, "name": "新人", "getTask": "10"}]})"},
    {"levels", R"({"datas": [{"exp": 100}]})"},
    {"setting", R"({"part": [{"layer": 30, "area": "area_top", "ct": "40"}, {"layer": 40, "area": "area_bottom"}]})"},
    {"setting2", R"({"save_mode": "local", "api_mode": "local", "default_clothes": [1], "empty_dress": [1],
        "start_task": 10, "show_body": 1, "dress_fx": [{"上衣": [30, 40]}]})"},
    {"fashions", R"({"fashions": [{"type": "清新"}]})"},
};

// Colours as a list, types, a style and a scale in a table; the prose names 优雅, which is no word.
constexpr const char* kWords = R"(# Words

Every garment speaks these words, and none is 优雅.

## Colours

白色, 蓝色

| word | garments |
|---|---|
| 衬衫 | shirts |
| 半身裙 | skirts |
| 清新 | a style |
| 成熟,甜美 | a scale |
)";

// A small agency game: its sheets, words, rectangles, one story and the pictures its rows name.
class SheetCheckTest : public ContentFolderTest {
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        for (const auto& [name, text] : kSheets) {
            write("data/" + name + ".json", text);
        }
        write("WORDS.md", kWords);
        write("skins/areas.clip",
            "clip ui.imgarea\n"
            "  shape as area_default rect=0,0,120,160 fill=#ffffff\n"
            "  shape as area_top rect=10,20,100,80 fill=#ffffff\n"
            "  shape as area_bottom rect=10,90,100,60 fill=#ffffff\n");
        write("story/KodReelProject.json", R"({"init": {"kodSrc": "story/", "imgLayer": [], "soundChannel": []}})");
        write("story/KodReelFileList.json", R"({"files": [{"name": "opening", "src": "scripts/opening.json"}]})");
        write("story/scripts/opening.json", R"({"exps": []})");
        write("skins/story.clip", "clip ui.KodReelDialogUI frames 1\n  text text_content dynamic 0,0,194,50 \"\"\n");
        // A picture is there as the file, or as the drawing the content build makes it from.
        for (const char* picture : {"dress/shirt.png", "dress/skirt.png.svg", "data/card/5.png", "data/card/5_1.png",
                 "data/fashions/清新.png"}) {
            // Empty files do: a picture has to be there, whatever is in it. The skirt has just its
            // .svg, while garment 2 names dress/skirt.png.
            write(picture, "");
        }
    }

    // Replaces one field of the sheet's first row (or of the sheet itself when it has no list).
    void change(const std::string& sheet, const std::string& field, const std::string& json, std::size_t row = 0)
    {
        // Starts from the healthy text in kSheets, not from the file on disk, so two changes to
        // one sheet do not add up: the later one replaces the earlier.
        Value root = runtime::core::json::parse(kSheets.at(sheet));
        // The list sits under the sheet's own name but for levels and setting. setting2 has no
        // list, so its field is set on the root and row is not used.
        Value& list = root[sheet == "levels" ? "datas" : sheet == "setting" ? "part" : sheet];
        Value& target = list.isArray() ? list.asArray().at(row) : root;
        target[field] = runtime::core::json::parse(json);
        write("data/" + sheet + ".json", runtime::core::json::stringify(root));
    }

    // Checks the folder as it stands now. Each call makes a new ContentCheck, so nothing learnt
    // from an earlier state of the files is carried over.
    std::vector<std::string> check()
    {
        contentcheck::ContentCheck check(folder_);
        check.learnSheets();
        auto faults = check.run();
        rows = check.sheetRows();
        return faults;
    }

    int rows = 0;
};

TEST_F(SheetCheckTest, AHealthyGameHasNoFault)
{
    EXPECT_THAT(check(), IsEmpty());
    // Nine rows: the count shows that the silence above comes from sheets that were read. The one
    // row of levels is not part of it.
    EXPECT_EQ(rows, 2 + 2 + 1 + 1 + 2 + 1) << "garments, tasks, card, title, layers, fashion word";
}

// A case's list is the whole answer in its order, so a further complaint or a swapped pair fails
// it too.
TEST_F(SheetCheckTest, EveryIdLayerAreaStoryAndPictureARowNamesIsThere)
{
    struct Case {
        const char* sheet;
        const char* field;
        const char* json;
        std::size_t row;
        std::vector<std::string> faults;
    };
    // The ids and layers used here lie outside the healthy set: garments are 1 and 2, tasks 10 and
    // 11, layers 30 and 40. A list is judged entry by entry: "ct" of "40,50" is split at the
    // comma, 40 is there, and 50 alone is reported. One field can bring two faults: card id 6 asks
    // for 6.png and 6_1.png where the folder has those of card 5, and 华丽 lacks both its word and
    // its picture.
    const Case cases[] = {
        {"clothes", "parts", R"([{"img": "dress/gone.png", "layer": 30}])", 0,
            {"data/clothes.json: garment 1 (白衬衫): no picture 'dress/gone.png'"}},
        {"clothes", "parts", R"([{"img": "dress/shirt.png", "layer": 31}])", 0,
            {"data/clothes.json: garment 1 (白衬衫): no layer 31 in data/setting.json"}},
        {"tasks", "award", "[3]", 0, {"data/tasks.json: task 10 (第一天): awards garment 3, which is not there"}},
        {"tasks", "nextTask", "[12]", 0, {"data/tasks.json: task 10 (第一天): unlocks task 12, which is not there"}},
        {"tasks", "afterStory", R"("opening_after")", 0,
            {"data/tasks.json: task 10 (第一天): its afterStory 'opening_after' is no story script"}},
        {"cards", "tasks", "[12]", 0, {"data/cards.json: card 5 (春日): brings task 12, which is not there"}},
        {"cards", "clothes", "[1, 9]", 0, {"data/cards.json: card 5 (春日): wants garment 9, which is not there"}},
        {"cards", "id", "6", 0,
            {"data/cards.json: card 6 (春日): no picture 'data/card/6.png'",
                "data/cards.json: card 6 (春日): no picture 'data/card/6_1.png'"}},
        {"cards", "addType", R"("温柔")", 0,
            {"data/cards.json: card 5 (春日): its bonus '温柔' is no bonus kind and not in WORDS.md"}},
        {"titles", "getTask", R"("12")", 0,
            {"data/titles.json: title 1 (新人): granted by task '12', which is not there"}},
        {"setting", "area", R"("area_hat")", 1,
            {"data/setting.json: layer 40: no rectangle 'area_hat' in 'ui.imgarea'"}},
        {"setting", "ct", R"("40,50")", 0, {"data/setting.json: layer 30: empties layer 50, which is not there"}},
        {"setting2", "start_task", "12", 0, {"data/setting2.json: \"start_task\": task 12 is not there"}},
        {"setting2", "empty_dress", "[1, 7]", 0, {"data/setting2.json: \"empty_dress\": garment 7 is not there"}},
        {"setting2", "dress_fx", R"([{"上衣": [30, 45]}])", 0,
            {"data/setting2.json: \"dress_fx\": the sub-menu 上衣 shows layer 45, which is not there"}},
        {"fashions", "type", R"("华丽")", 0,
            {"data/fashions.json: the word of the day '华丽' is not in WORDS.md",
                "data/fashions.json: '华丽': no picture 'data/fashions/华丽.png'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults.front());
        change(c.sheet, c.field, c.json, c.row);
        EXPECT_THAT(check(), ElementsAreArray(c.faults));
        // Without this the fault would still be there when the next case changes another sheet.
        write("data/" + std::string(c.sheet) + ".json", kSheets.at(c.sheet));
    }
}

TEST_F(SheetCheckTest, EveryWordARowNamesIsOnTheWordsPage)
{
    // 优雅, which the page does not list, named by a task and by both garments: each row is a fault.
    change("tasks", "needStyle", R"([{"name": "清新", "value": 1}, {"name": "优雅", "value": 1}])");
    Value clothes = runtime::core::json::parse(kSheets.at("clothes"));
    for (Value& row : clothes["clothes"].asArray()) {
        row["type_style"].asArray().push_back(Value("优雅"));
    }
    // A base garment's empty type is no word.
    clothes["clothes"].asArray().at(1)["type"] = Value("");
    write("data/clothes.json", runtime::core::json::stringify(clothes));
    EXPECT_THAT(check(),
        UnorderedElementsAre("data/clothes.json: garment 1 (白衬衫): the word '优雅' is not in WORDS.md",
            "data/clothes.json: garment 2 (蓝裙): the word '优雅' is not in WORDS.md",
            "data/tasks.json: task 10 (第一天): the word '优雅' is not in WORDS.md"));

    // A scale's two ends are two words, each judged alone.
    write("data/clothes.json", kSheets.at("clothes"));
    // Row 1 is garment 2. Of its scale, 成熟 is on the page and 简约 is not, so the scale gives one
    // fault, not two.
    change("clothes", "type_value", R"([{"name": "成熟,简约", "value": 3}])", 1);
    // The 优雅 here is the task's, whose changed sheet is still in the folder; the garments are back
    // to their healthy styles.
    EXPECT_THAT(check(), UnorderedElementsAre(HasSubstr("'优雅'"), HasSubstr("'简约'")));
}

TEST_F(SheetCheckTest, ASheetTheGameRefusesIsOneFaultNamingItsFileAndRow)
{
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] { std::filesystem::remove(folder_ / "data/levels.json"); },
            "data/levels.json: missing: the game does not start without it"},
        {[this] { write("data/titles.json", "{\"titles\": [\n{\"level\": 1,}]}"); },
            "data/titles.json: not JSON at line 2"},
        {[this] { change("clothes", "parts", R"([{"img": "", "layer": 30}])", 1); }, "data/clothes.json: row 2 (id 2)"},
    };
    for (const auto& [breakIt, fault] : cases) {
        SCOPED_TRACE(fault);
        breakIt();
        const auto faults = check();
        // One fault even where other sheets lean on the refused one: with clothes.json refused,
        // task 10's award of garment 2 brings no line of its own. It has to be an ASSERT, since
        // front() of an empty list is undefined.
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_THAT(faults.front(), ::testing::StartsWith(fault));
        // A case does not say which sheet it broke, so the whole set is written again.
        for (const auto& [name, text] : kSheets) {
            write("data/" + name + ".json", text);
        }
    }
}

TEST(SheetWords, ThePageGivesItsTablesFirstCellsAndItsListLines)
{
    // The comma in the opening sentence does not make it a list line, the header cell "word" and
    // the second cells are left out, and "成熟,甜美" is split into two words.
    EXPECT_THAT(contentcheck::SheetCheck::readWords(kWords),
        UnorderedElementsAre("白色", "蓝色", "衬衫", "半身裙", "清新", "成熟", "甜美"));
}

// --- skins --------------------------------------------------------------------------------------

// A game class with two skin children, one a component of the game itself, and that component.
class BadgeUI : public tkit::ui::UIComponent {
public:
    runtime::core::Ref<runtime::display::DisplayObject> mc_icon;
    BOOST_DESCRIBE_CLASS(BadgeUI, (UIComponent), (mc_icon), (), ())
};
class NoteUI : public tkit::ui::UIComponent {
public:
    runtime::core::Ref<runtime::text::TextField> text_note;
    // The declared type leads the check from a note's skin on to the badge's: what is placed as
    // ui_badge must have the children BadgeUI binds.
    runtime::core::Ref<BadgeUI> ui_badge;
    // Not a child: the check holds skins to the fields their class binds, not to its other state.
    double shown = 0;
    // shown is described like the two children, so the healthy case also proves that a plain
    // number asks for no child.
    BOOST_DESCRIBE_CLASS(NoteUI, (UIComponent), (text_note, ui_badge, shown), (), ())
};

class SkinCheckTest : public ContentFolderTest {
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        runtime::core::Registry::add<NoteUI>("game.note.NoteUI");
        runtime::core::Registry::add<BadgeUI>("game.note.BadgeUI");
    }
    std::vector<std::string> check(const std::string& clip)
    {
        write("skins/note.clip", clip);
        contentcheck::ContentCheck check(folder_);
        check.learnSkins({"game."});
        auto faults = check.run();
        skins = check.skins();
        return faults;
    }
    int skins = 0;
};

TEST_F(SkinCheckTest, EverySkinHasTheChildrenItsClassBindsDownToTheComponentsItHolds)
{
    const std::string badge = "sprite ui.Badge\n  shape as mc_icon rect=0,0,10,10 fill=#ffffff\n";
    // Matched by the last part of its name, whatever the letter case.
    const std::string note =
        "sprite ui.noteUI\n  text text_note dynamic 0,0,100,20 \"\"\n  place ui.Badge as ui_badge\n";
    EXPECT_THAT(check(badge + note), IsEmpty());
    // "Badge" is not the last part of game.note.BadgeUI, so that skin is reached through ui_badge,
    // and it still counts.
    EXPECT_EQ(skins, 2);

    // The shape has no name here, so there is no child for mc_icon to bind. The fault names the
    // skin that lacks it and, in brackets, where that skin is held.
    EXPECT_THAT(check("sprite ui.Badge\n  shape rect=0,0,10,10 fill=#ffffff\n" + note),
        ElementsAre("skins/note.clip:1: 'ui.Badge' (as ui_badge of 'ui.noteUI') has no child 'mc_icon', which "
                    "game.note.BadgeUI binds"));
    EXPECT_THAT(check(badge + "sprite ui.NoteUI\n  place ui.Badge as ui_badge\n"),
        ElementsAre("skins/note.clip:3: 'ui.NoteUI' has no child 'text_note', which game.note.NoteUI binds"));
}

} // namespace
