// The story log over the game's own skin: its rows from a dialogue list (speakers, narration, the
// story's variables, HTML, lines that say nothing), the opening story in full, the scroll bar and the
// wheel, a text too long for its row, the heroine's name shown as typed, and closing.

#include "../../element/PlayerRecordFixture.h"

#include "common/center/ParaCenter.h"
#include "common/center/StartUpCenter.h"
#include "mirel/panel/review/ReviewItem.h"
#include "mirel/panel/review/ReviewPanel.h"
#include "reel/KodScriptVo.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "tkit/utils/core/Registration.h"
#include "tkit/utils/json/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using common::center::ParaCenter;
using mirel::panel::review::ReviewItem;
using mirel::panel::review::ReviewPanel;
using reel::KodScriptVo;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using ::testing::ElementsAre;
using ::testing::Pair;

// A fade of a panel, and a step past it.
constexpr std::int64_t kPastFadeMs = 350;

const std::filesystem::path kContent = MIREL_CONTENT;

// A row as shown: its name and its plain text.
using Row = std::pair<std::string, std::string>;

class ReviewLog : public PlayerRecordFixture {
protected:
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        stage = make<runtime::display::Stage>(800, 600);
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        stage->addChild(common::center::StartUpCenter::startUp(stage, true));
        auto& library = *runtime::clip::Library::shared();
        for (const char* clip : {"controls.clip", "review.clip"}) {
            runtime::clip::ClipReader::readFile(library, kContent / "skins" / clip, kContent);
        }
        ParaCenter::setValue("nvzhuName", "林小满", false);
        ParaCenter::setValue("jinglingName", "顶顶", false);
    }

    // The log popped over the stage with its fade-in done.
    Ref<ReviewPanel> open(ReviewPanel::DialogList lines)
    {
        auto panel = make<ReviewPanel>(std::move(lines));
        panel->popIn();
        host->advance(kPastFadeMs);
        return panel;
    }

    // The rows built, in the order of their data, as (name, plain text).
    static std::vector<Row> shown(const ReviewPanel& panel)
    {
        auto items = panel.ui->list_log->items;
        std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->itemCount < b->itemCount; });
        std::vector<Row> rows;
        for (const auto& item : items) {
            const auto& row = std::dynamic_pointer_cast<ReviewItem>(item);
            rows.emplace_back(row->text_name->text(), row->text_text->text());
        }
        return rows;
    }

    static ReviewPanel::DialogList opening()
    {
        std::ifstream file(kContent / "story" / "scripts" / "opening.json");
        std::stringstream text;
        text << file.rdbuf();
        auto script = make<KodScriptVo>("opening");
        script->exps = tkit::utils::json::Json::decode(text.str())["exps"].asArray();
        return script->getDialogList();
    }

    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

TEST_F(ReviewLog, ShowsEachSpeakerInBracketsAndNarrationWithoutAndDropsLinesThatSayNothing)
{
    const auto panel = open({
        {"", "缎带街17号。"},
        {"{nvzhuName}", "我是{nvzhuName}，这位是{jinglingName}。"},
        // A command that only hid the box.
        {"", ""},
        {"苏苏", "<b>樱花</b>那种粉。"},
    });
    EXPECT_THAT(shown(*panel),
        ElementsAre(Pair("", "缎带街17号。"), Pair("【林小满】", "我是林小满，这位是顶顶。"),
            Pair("【苏苏】", "樱花那种粉。")));
    // The given list is kept whole, the empty line too.
    EXPECT_EQ(panel->his.size(), 4u);
}

TEST_F(ReviewLog, AScriptWithoutTextGivesAnEmptyLogWithoutAThumb)
{
    const auto panel = open({});
    EXPECT_TRUE(shown(*panel).empty());
    EXPECT_FALSE(panel->ui->slider_text->btn_slider->visible());
}

TEST_F(ReviewLog, TheOpeningStoryIsListedInFullAndItsScrollBarReachesTheLastLine)
{
    const auto lines = opening();
    ASSERT_EQ(lines.size(), 53u);
    const auto panel = open(lines);
    const auto& list = *panel->ui->list_log;
    // Two of its text commands only hide the box.
    EXPECT_EQ(list.itemDatasLength, 51);
    EXPECT_EQ(
        shown(*panel).front(), Row("", "缎带街17号，一家关了十年的老裁缝铺。今天早上，它的卷帘门又一次被拉了起来。"));

    auto& bar = *panel->ui->slider_text;
    ASSERT_TRUE(bar.btn_slider->visible());
    bar.setValueScale(1);
    EXPECT_DOUBLE_EQ(list.process_value(), list.process_max());
    EXPECT_EQ(shown(*panel).back(), Row("【林小满】", "嗯！开张第一单，出发！"));
    // Every row's text fits its three lines.
    for (const auto& item : list.items) {
        EXPECT_LE(std::dynamic_pointer_cast<ReviewItem>(item)->text_text->numLines(), ReviewItem::kLines);
    }
}

TEST_F(ReviewLog, TheWheelScrollsTheLogByRowsWithinItsEndsAndTheBarFollows)
{
    const auto panel = open(opening());
    const auto& list = *panel->ui->list_log;
    const auto& bar = *panel->ui->slider_text;
    const auto box = list.mc_mask->getBounds(stage.get());
    const auto wheel = [&](double delta) { host->wheel(box.x + box.width / 2, box.y + box.height / 2, delta); };
    const auto thumbY = [&] { return bar.btn_slider->y(); };

    const double top = thumbY();
    wheel(1);
    EXPECT_EQ(list.process_value(), 0);
    wheel(-3);
    EXPECT_DOUBLE_EQ(list.process_value(), 3 * ReviewItem::kRowSpace);
    EXPECT_DOUBLE_EQ(bar.value(), list.process_value());
    EXPECT_GT(thumbY(), top);
    wheel(-1000);
    EXPECT_DOUBLE_EQ(list.process_value(), list.process_max());
    EXPECT_EQ(shown(*panel).back().second, "嗯！开张第一单，出发！");
}

TEST_F(ReviewLog, ATextLongerThanItsRowIsSetSmallerToFit)
{
    // As much as the story box holds: three lines of 38 characters.
    std::string full;
    for (int i = 0; i < 38 * 3; ++i) {
        full += "话";
    }
    const auto panel = open({{"苏苏", "短短一句。"}, {"苏苏", full}});
    const auto& items = panel->ui->list_log->items;
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
        const auto& field = *std::dynamic_pointer_cast<ReviewItem>(item)->text_text;
        EXPECT_LE(field.numLines(), ReviewItem::kLines);
        const bool isLong = item->itemCount == 2;
        EXPECT_EQ(field.getTextFormat(0, 1).size.value_or(0) == ReviewItem::kSmallSize, isLong) << item->itemCount;
    }
}

TEST_F(ReviewLog, TheHeroinesNameIsShownAsTypedAndNeverActsAsMarkup)
{
    build();
    const auto master = newRecord();
    const std::tuple<std::string, std::string> names[] = {
        {"<b>小美</b>", "＜b＞小美＜/b＞"},
        {"[l]&amp;{x}", "［l］＆amp;｛x｝"},
        {"a=b", "a＝b"},
        {"show", "ｓｈｏｗ"},
    };
    for (const auto& [typed, seen] : names) {
        master->name = typed;
        master->insertName();
        const auto panel = open({{"{nvzhuName}", "我叫{nvzhuName}。"}});
        EXPECT_THAT(shown(*panel), ElementsAre(Pair("【" + seen + "】", "我叫" + seen + "。"))) << typed;
        panel->showOut();
        host->advance(kPastFadeMs);
    }
}

TEST_F(ReviewLog, TheCloseButtonFadesTheLogOutAndDisposesIt)
{
    std::weak_ptr<ReviewPanel> left;
    {
        const auto panel = open(opening());
        left = panel;
        const auto box = panel->ui->btn_close->getBounds(stage.get());
        host->click(box.x + box.width / 2, box.y + box.height / 2);
    }
    host->advance(kPastFadeMs);
    // Nothing holds a closed log: not the stage, not its list's frame driver.
    EXPECT_TRUE(left.expired());
}

} // namespace
} // namespace mirel_test
