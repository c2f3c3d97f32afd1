// The story log over the game's own skin: its mark-up from a dialogue list (speakers, narration, the
// story's variables, HTML), an empty script, the opening story in full with its scroll bar and the wheel,
// the heroine's name shown as typed, and closing.

#include "../../element/PlayerRecordFixture.h"

#include "common/center/ParaCenter.h"
#include "common/center/PopCenter.h"
#include "common/center/StartUpCenter.h"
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
using mirel::panel::review::ReviewPanel;
using reel::KodScriptVo;
using runtime::core::make;
using runtime::core::Ref;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A fade of a panel, and a step past it.
constexpr std::int64_t kPastFadeMs = 350;
// The log's own size, as the skin sets it.
constexpr int kTextSize = 16;

const std::filesystem::path kContent = MIREL_CONTENT;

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

    // Where a piece of the log's text begins; fails the test when it is not there.
    static int at(const ReviewPanel& panel, const std::string& piece)
    {
        const std::string text = panel.ui->text_text->text();
        const auto byte = text.find(piece);
        EXPECT_NE(byte, std::string::npos) << piece;
        // Field indices count characters: the continuation bytes before it are not counted.
        return static_cast<int>(
            std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(byte, text.size())),
                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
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

TEST_F(ReviewLog, EachLineShowsItsSpeakerLargerInBracketsAboveItsTextAndABlankLine)
{
    const auto panel = open({
        {"", "缎带街17号。"},
        {"{nvzhuName}", "我是{nvzhuName}，这位是{jinglingName}。"},
        // A command that only hid the box still has its place.
        {"", ""},
        {"苏苏", "<b>樱花</b>那种粉。"},
    });
    const auto& field = *panel->ui->text_text;
    EXPECT_EQ(field.text(),
        "【】\n缎带街17号。\n\n"
        "【林小满】\n我是林小满，这位是顶顶。\n\n"
        "【】\n\n\n"
        "【苏苏】\n樱花那种粉。\n\n");

    const int name = at(*panel, "【林小满】");
    EXPECT_EQ(field.getTextFormat(name, name + 5).size, ReviewPanel::kNameSize);
    const int said = at(*panel, "我是");
    EXPECT_EQ(field.getTextFormat(said, said + 2).size, kTextSize);
    // The text's mark-up acts as mark-up.
    const int bold = at(*panel, "樱花");
    EXPECT_EQ(field.getTextFormat(bold, bold + 2).bold, true);
    EXPECT_NE(field.getTextFormat(bold + 2, bold + 3).bold, true);
    EXPECT_EQ(panel->his.size(), 4u);
}

TEST_F(ReviewLog, AScriptWithoutTextGivesAnEmptyLogWithoutAThumb)
{
    const auto panel = open({});
    EXPECT_EQ(panel->ui->text_text->text(), "");
    EXPECT_FALSE(panel->ui->slider_text->btn_slider->visible());
}

TEST_F(ReviewLog, TheOpeningStoryIsLoggedInFullAndItsScrollBarSpansItsLines)
{
    const auto lines = opening();
    ASSERT_EQ(lines.size(), 53u);
    const auto panel = open(lines);
    auto& field = *panel->ui->text_text;
    auto& bar = *panel->ui->slider_text;
    EXPECT_THAT(field.text(),
        StartsWith("【】\n缎带街十七号，一家关了十年的老裁缝铺。今天早上，它的卷帘门又一次被拉了起来。\n\n"));
    // Its last text command only hides the box.
    EXPECT_THAT(field.text(), EndsWith("【林小满】\n嗯！开张第一单，出发！\n\n【】\n\n\n"));
    EXPECT_THAT(field.text(), Not(HasSubstr("{")));

    // Bound after filling: the range is the filled log's, the thumb its visible share.
    ASSERT_GT(field.maxScrollV(), 1);
    EXPECT_EQ(bar.max, field.maxScrollV());
    EXPECT_EQ(bar.min, 1);
    ASSERT_TRUE(bar.btn_slider->visible());
    EXPECT_LT(bar.btn_slider->height(), bar.img_rect->height() / 2);
    bar.setValueScale(1);
    EXPECT_EQ(field.scrollV(), field.maxScrollV());
    EXPECT_EQ(field.bottomScrollV(), field.numLines());
    bar.setValueScale(0);
    EXPECT_EQ(field.scrollV(), 1);
}

TEST_F(ReviewLog, TheWheelScrollsTheLogAndTheBarFollows)
{
    const auto panel = open(opening());
    const auto& field = *panel->ui->text_text;
    const auto& bar = *panel->ui->slider_text;
    const auto box = field.getBounds(stage.get());
    const double top = bar.btn_slider->y();
    host->wheel(box.x + box.width / 2, box.y + box.height / 2, -3);
    EXPECT_GT(field.scrollV(), 1);
    EXPECT_EQ(bar.value(), field.scrollV());
    EXPECT_GT(bar.btn_slider->y(), top);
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
        const auto& field = *panel->ui->text_text;
        EXPECT_EQ(field.text(), "【" + seen + "】\n我叫" + seen + "。\n\n") << typed;
        EXPECT_NE(field.getTextFormat().bold, true) << typed;
        panel->showOut();
        host->advance(kPastFadeMs);
    }
}

TEST_F(ReviewLog, TheCloseButtonFadesTheLogOutOfThePopUpStack)
{
    auto panel = open(opening());
    const auto& pops = *common::center::PopCenter::getInstance();
    ASSERT_EQ(pops.panels().size(), 1u);
    const auto box = panel->ui->btn_close->getBounds(stage.get());
    host->click(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(panel->parent(), pops.container().get());
    host->advance(kPastFadeMs);
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(pops.panels().empty());

    // A new log is built for every opening, so nothing may keep a closed one alive.
    const std::weak_ptr<ReviewPanel> life = panel;
    panel.reset();
    EXPECT_TRUE(life.expired());
}

} // namespace
} // namespace mirel_test
