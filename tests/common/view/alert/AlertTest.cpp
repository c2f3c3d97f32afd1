/*
 * Drives the dialogs and the floating messages on a headless 800x600 stage: a case opens one,
 * moves the virtual clock, clicks at stage coordinates and reads the answers, the pop-up stack and
 * the display tree. AlertFixture adds skins and an answer recorder to PanelFixture, and its two
 * subclasses choose between small test skins and the game's own. A dialog answers no click until
 * its fade-in is over, so cases advance by kPastFadeMs before they click. The count of open
 * dialogs and the message pool are shared state, and several cases check that both end as
 * expected.
 */
#include "common/view/alert/Alert.h"

#include "../panel/PanelTestSupport.h"
#include "common/center/ScreenCenter.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Object.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/core/Registration.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace paneltest;
namespace geom = runtime::geom;
using common::center::ScreenCenter;
using common::view::alert::Alert;
using common::view::alert::Answer;
using common::view::alert::ScreenMessage;
using common::view::alert::YesNoPanel;
using common::view::alert::YesPanel;

namespace {

// Dialogs of 400x250 with their origin at the top-left corner; the buttons are 100x40.
constexpr const char* kSkins = R"(clip dlg.Button frames 5
  shape rect=0,0,100,40 fill=#888888
  text text_text dynamic 10,10,80,20 1-5 "B"
sprite skin.YesNoPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 "t"
  text text_content dynamic 10,40,380,100 multiline wrap html "c"
  place dlg.Button as btn_yes at 50,200
  place dlg.Button as btn_no at 250,200
sprite skin.YesPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 "t"
  place dlg.Button as btn_yes at 150,200
sprite skin.ScreenMsgUI
  shape rect=0,0,520,48 fill=#ff00ff
  text text_content dynamic 20,10,480,28 html "m"
sprite dlg.NoYes
  shape rect=0,0,400,250 fill=#ffffff
  place dlg.Button as btn_no at 250,200
)";

// Where a click lands on each button of the first dialog on an 800x600 stage: the box's top-left corner
// lies at (400 - 200, 300 - 0.6 x 250).
constexpr double kBoxLeft = 200;
constexpr double kBoxTop = 150;
// The buttons are authored from y 200 to 240, so their middle is 220 below the box top, at stage y
// 370. Across, yes spans 50 to 150 and no 250 to 350, which puts their middles at 300 and 500; the
// single yes button spans 150 to 250, with its middle at 400.
constexpr double kButtonMidY = kBoxTop + 220;
constexpr double kYesX = kBoxLeft + 100;
constexpr double kNoX = kBoxLeft + 300;
constexpr double kOneYesX = kBoxLeft + 200;

// Records which answer ran, and how often, in the order of the calls.
struct Answers : runtime::core::Object {
    std::vector<std::string> heard;
    void yes() { heard.emplace_back("yes"); }
    void no() { heard.emplace_back("no"); }
};

// The small skins above, or the game's own in their place.
class AlertFixture : public PanelFixture {
protected:
    explicit AlertFixture(bool gameSkins)
    {
        tkit::utils::core::registerFrameworkClasses();
        // The library is shared by the process, so the skins are read by the first fixture built
        // and later ones return early.
        static bool read = false;
        if (read) {
            return;
        }
        read = true;
        auto& library = *runtime::clip::Library::shared();
        if (gameSkins) {
            const std::filesystem::path root = MIREL_CONTENT;
            runtime::clip::ClipReader::readFile(library, root / "skins/app.clip", root);
        } else {
            runtime::clip::ClipReader::readText(library, kSkins, "alert.clip", {});
        }
    }

    static std::string caption(const Ref<tkit::ui::controls::QoButton>& button)
    {
        // A button without a text field yields a readable value that fails the comparison, instead
        // of a null access.
        return button->text_text ? button->text_text->text() : std::string("<none>");
    }

    // Maps half the button's size to the stage, so a click finds the button wherever its skin
    // places it. It counts on the button's origin being its top-left corner: 100x40 gives the
    // local point (50, 20).
    static geom::Point middleOf(const tkit::ui::controls::QoButton& button)
    {
        return button.localToGlobal({button.width() / 2, button.height() / 2});
    }

    // Has to stay ahead of the two answers below, whose initialisers take its pointer; members are
    // initialised in the order of their declaration.
    Ref<Answers> answers = make<Answers>();
    Answer onYes{answers.get(), &Answers::yes};
    Answer onNo{answers.get(), &Answers::no};
};

class AlertTest : public AlertFixture {
protected:
    AlertTest()
        : AlertFixture(false)
    {
    }
};

class AlertGameSkinTest : public AlertFixture {
protected:
    AlertGameSkinTest()
        : AlertFixture(true)
    {
    }
};

} // namespace

TEST_F(AlertTest, TwoButtonDialogAnswersThroughEitherButtonAndFadesOut)
{
    struct Row {
        double x;
        bool withNo;
        std::vector<std::string> heard;
    };
    // The third row clicks no on a dialog that was given no answer for it: nothing is heard, yet
    // the dialog closes like the others.
    for (const Row& row :
        std::vector<Row>{{kYesX, true, {"yes"}}, {kNoX, true, {"no"}}, {kNoX, false, {}}, {kYesX, false, {"yes"}}}) {
        answers->heard.clear();
        auto dialog = Alert::yesno("出错", "<b>x</b>", onYes, row.withNo ? onNo : nullptr);
        EXPECT_EQ(caption(dialog->ui->btn_yes), "确定");
        EXPECT_EQ(caption(dialog->ui->btn_no), "取消");
        EXPECT_EQ(dialog->ui->text_title->text(), "出错");
        EXPECT_EQ(dialog->ui->text_content->text(), "x");
        // Nothing answers while the dialog fades in.
        host->click(row.x, kButtonMidY);
        EXPECT_TRUE(answers->heard.empty());
        host->advance(kPastFadeMs);

        host->click(row.x, kButtonMidY);
        EXPECT_EQ(answers->heard, row.heard) << row.x;
        // The click takes the dialog off the stack at once, but it stays in the display tree while
        // it fades. Half of the 300 ms leaves it partly visible; the next 350 ms carry it past the
        // end, and then the open count drops back to 0.
        EXPECT_EQ(pop()->panels().size(), 0U);
        host->advance(kFadeMs / 2);
        EXPECT_GT(dialog->alpha(), 0.2);
        EXPECT_NE(dialog->parent(), nullptr);
        host->advance(kPastFadeMs);
        EXPECT_EQ(dialog->parent(), nullptr);
        EXPECT_EQ(YesNoPanel::openCount(), 0);
        // A second click after the dialog is gone answers nothing more.
        host->click(row.x, kButtonMidY);
        EXPECT_EQ(answers->heard, row.heard);
    }
}

TEST_F(AlertTest, OneButtonDialogHasItsOwnSkinAndCaption)
{
    auto dialog = Alert::yes("提示", "内容", onYes, "好的");
    // The one-button skin has neither a no button nor a content field, so both stay null although
    // a content text was passed.
    EXPECT_EQ(dialog->ui->btn_no, nullptr);
    EXPECT_EQ(dialog->ui->text_content, nullptr);
    EXPECT_EQ(caption(dialog->ui->btn_yes), "好的");
    // Besides checking the default caption, this opens the newer dialog that the next click
    // closes. No reference is kept here; the pop-up stack holds it.
    EXPECT_EQ(Alert::yes("", "")->ui->btn_yes->inText, "确定");
    host->advance(kPastFadeMs);
    // The newer dialog's button lies 4 px up and left over the older one's: one click closes the newer.
    host->click(kOneYesX, kButtonMidY);
    // The newer dialog was opened without an answer, so silence shows that the click did not reach
    // the older one beneath it.
    EXPECT_TRUE(answers->heard.empty());
    ASSERT_EQ(pop()->panels().size(), 1U);
    EXPECT_EQ(pop()->panels().front(), dialog);
    host->advance(kPastFadeMs);
    host->click(kOneYesX, kButtonMidY);
    EXPECT_EQ(answers->heard, (std::vector<std::string>{"yes"}));
    EXPECT_TRUE(pop()->panels().empty());
}

TEST_F(AlertTest, TheMaskTakesClicksAndHiddenButtonsDoNot)
{
    auto dialog = Alert::yesno("", "", onYes, onNo);
    host->advance(kPastFadeMs);
    // The first point lies on the mask, outside the box that begins at (200, 150); the second,
    // (205, 155), lies on the box's own background.
    host->click(10, 10);
    host->click(kBoxLeft + 5, kBoxTop + 5);
    dialog->hideButton();
    host->click(kYesX, kButtonMidY);
    host->click(kNoX, kButtonMidY);
    EXPECT_TRUE(answers->heard.empty());
    EXPECT_EQ(pop()->panels().size(), 1U);
    // Answering again after showButton proves that the silence came from the hidden buttons and
    // not from a closed dialog.
    dialog->showButton();
    host->click(kNoX, kButtonMidY);
    EXPECT_EQ(answers->heard, (std::vector<std::string>{"no"}));
}

TEST_F(AlertTest, OpenDialogsCascadeUntilTheOlderHasFadedOut)
{
    auto first = Alert::yesno("", "");
    auto second = Alert::yesno("", "");
    EXPECT_EQ(YesNoPanel::openCount(), 2);
    // The panel itself stands at the stage centre and its skin carries the offset: 400 - 200 puts
    // the box at x 200. A dialog is shifted by a further 4 px for each one already counted as
    // open.
    EXPECT_EQ(first->ui->x(), -kBoxLeft);
    EXPECT_EQ(first->ui->y(), -kBoxTop);
    EXPECT_EQ(second->ui->x(), -kBoxLeft - 4);
    EXPECT_EQ(second->ui->y(), -kBoxTop - 4);
    EXPECT_EQ(first->x(), 400);
    EXPECT_EQ(first->y(), 300);

    // The first dialog leaves the count when its fade-out ends, not here. The third therefore
    // finds two counted and moves by 2 x 4 = 8 px.
    first->showOut();
    // Still counted while it fades out.
    auto third = make<YesNoPanel>();
    EXPECT_EQ(third->ui->x(), -kBoxLeft - 8);
    third->dispose();
    host->advance(kPastFadeMs);
    // The first has faded out and the third was disposed, so the second alone is counted: 1 x 4
    // px.
    EXPECT_EQ(make<YesNoPanel>()->ui->x(), -kBoxLeft - 4);
}

TEST_F(AlertTest, ADialogOpenedFromAnAnswerLiesOverTheMaskAndCascades)
{
    Ref<YesNoPanel> next;
    auto dialog = Alert::yesno("", "", [&next] { next = Alert::yes("", ""); });
    host->advance(kPastFadeMs);
    host->click(kYesX, kButtonMidY);
    ASSERT_NE(next, nullptr);
    // The answered dialog is still counted while its answer runs, hence the shift of one step.
    EXPECT_EQ(next->ui->x(), -kBoxLeft - 4);
    EXPECT_EQ(pop()->panels().size(), 1U);
    EXPECT_EQ(pop()->panels().back(), next);
    host->advance(kPastFadeMs);
    const auto& children = layer()->children();
    // The old dialog has faded out of the layer, and the mask lies below the new one, so it does
    // not cover its buttons.
    ASSERT_EQ(children.size(), 2U);
    EXPECT_EQ(children[0], pop()->mask());
    EXPECT_EQ(children[1], next);
}

TEST_F(AlertTest, AnAnswerMayDisposeItsOwnDialog)
{
    Ref<YesNoPanel> dialog;
    // The answer captures the variable by reference and clears it, so the test lets go of the
    // dialog in the middle of that dialog's own click. The code that calls the answer has to stay
    // valid until it returns.
    dialog = Alert::yesno("", "", [&dialog] {
        dialog->dispose();
        dialog = nullptr;
    });
    host->advance(kPastFadeMs);
    host->click(kYesX, kButtonMidY);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(YesNoPanel::openCount(), 0);
    // More time and another click would expose a second close: the count has to stay at 0 and not
    // fall below it.
    host->advance(kPastFadeMs);
    host->click(kYesX, kButtonMidY);
    EXPECT_EQ(YesNoPanel::openCount(), 0);
}

TEST_F(AlertTest, MissingSkinsAndButtonsAreErrorsNamingThem)
{
    // One dialog is built and disposed first, so that objects made on first use are already in the
    // live count taken next.
    make<YesNoPanel>()->dispose();
    const std::size_t live = runtime::core::Object::live();
    common::SysSetting::baseYesPanel = "skin.None";
    // The inner handler checks the text and rethrows, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                Alert::yes("", "");
            } catch (const tkit::ui::SkinError& error) {
                EXPECT_NE(std::string(error.what()).find("skin.None"), std::string::npos);
                throw;
            }
        },
        tkit::ui::SkinError);
    // This skin exists but has no btn_yes, so the error has to name both the skin and the button.
    common::SysSetting::baseYesNoPanel = "dlg.NoYes";
    try {
        make<YesNoPanel>();
        ADD_FAILURE();
    } catch (const tkit::ui::SkinError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("dlg.NoYes"), std::string::npos) << text;
        EXPECT_NE(text.find("btn_yes"), std::string::npos) << text;
    }
    // A failed build must leave the count alone, or later dialogs would open shifted by 4 px.
    EXPECT_EQ(YesNoPanel::openCount(), 0);
    EXPECT_TRUE(pop()->panels().empty());
    EXPECT_EQ(runtime::core::Object::live(), live) << "a dialog that could not be built is not kept for resizes";
}

TEST_F(AlertTest, PoppingAndClosingDialogsLeavesNoObjectBehind)
{
    // One round first, so that lazily built services and caches are in place.
    auto round = [this](bool withNo) {
        // Both answers are given in each round; the flag only picks the button that is clicked.
        Alert::yesno("标题", "内容", onYes, onNo);
        host->advance(kPastFadeMs);
        host->click(withNo ? kNoX : kYesX, kButtonMidY);
        host->advance(kPastFadeMs);
    };
    round(false);
    const std::size_t before = runtime::core::Object::live();
    for (int i = 0; i < 1000; ++i) {
        round(i % 2 == 1);
    }
    EXPECT_EQ(runtime::core::Object::live(), before);
    // One warm-up round and 1000 counted ones, each heard exactly once.
    EXPECT_EQ(answers->heard.size(), 1001U);
    EXPECT_EQ(YesNoPanel::openCount(), 0);
}

TEST_F(AlertTest, MessagesReleaseOnePerIntervalRiseAndFade)
{
    // The first message of an idle queue shows within the call. The other two wait for the release
    // timer and appear at 350 and 700 ms.
    ScreenCenter::showMsg("一");
    ScreenCenter::showMsg("二");
    Alert::showMsg("三", 3000);
    const auto& top = common::system::AppLayer::app()->LAYER_MOUSE;
    auto shown = [&top] { return top->numChildren(); };
    EXPECT_EQ(shown(), 1);
    auto first = runtime::core::cast<ScreenMessage>(top->getChildAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text_content->text(), "一");
    EXPECT_EQ(first->x(), 400);
    EXPECT_EQ(first->y(), 300);
    EXPECT_FALSE(first->mouseEnabled());
    // The skin is 520 wide, so -260 centres it on the message's origin.
    EXPECT_EQ(first->skin()->x(), -260);

    // Stopping 1 ms short and then adding it pins the release to 350 ms exactly.
    host->advance(349);
    EXPECT_EQ(shown(), 1);
    host->advance(1);
    EXPECT_EQ(shown(), 2);
    host->advance(350);
    ASSERT_EQ(shown(), 3);
    auto third = runtime::core::cast<ScreenMessage>(top->getChildAt(2));
    EXPECT_EQ(third->time, 3000);
    EXPECT_EQ(third->text_content->text(), "三");
    // The tick that finds the queue empty stops the timer.
    host->advance(350);
    EXPECT_FALSE(ScreenCenter::getInstance()->releasing());

    // The first rose 70 px in 1.6 s, then fades over 0.3 s back into the pool.
    host->advance(1600 - 1050);
    EXPECT_NEAR(first->y(), 230, 0.5);
    EXPECT_NEAR(first->alpha(), 1, 0.1);
    host->advance(150);
    EXPECT_GT(first->alpha(), 0.2);
    EXPECT_LT(first->alpha(), 0.8);
    // Past the fade by more than a frame.
    host->advance(300);
    EXPECT_EQ(first->parent(), nullptr);
    // The clock stands at 2050 ms. The first message ended at 1900, while the second, shown 350 ms
    // later, is still fading, so the pool holds one object.
    EXPECT_EQ(ScreenCenter::getInstance()->messagePool->length(), 1U);
    // The third still rises at 2.4 s of its 3 s.
    EXPECT_EQ(third->alpha(), 1);
    EXPECT_LT(third->y(), 300);
    EXPECT_GT(third->y(), 230);

    // Idle again: the next message shows at once, on the object that finished.
    ScreenCenter::showMsg("四");
    EXPECT_EQ(top->getChildAt(top->numChildren() - 1), first);
    EXPECT_EQ(first->text_content->text(), "四");
    // A reused message has to get its place and opacity back, or it would appear 70 px too high
    // and invisible.
    EXPECT_EQ(first->y(), 300);
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_EQ(ScreenCenter::getInstance()->messagePool->length(), 0U);
    host->advance(4000);
    EXPECT_EQ(shown(), 0);
    // Four messages were shown with three objects, as the fourth reused the first one's.
    EXPECT_EQ(ScreenCenter::getInstance()->messagePool->length(), 3U);
}

TEST_F(AlertTest, AMessageDisposedEarlyAndAgainIsPooledOnceAndStaysStillThere)
{
    const auto& top = common::system::AppLayer::app()->LAYER_MOUSE;
    const auto& pool = ScreenCenter::getInstance()->messagePool;
    ScreenCenter::showMsg("一");
    auto first = runtime::core::cast<ScreenMessage>(top->getChildAt(0));
    ASSERT_NE(first, nullptr);
    // Half way through its fade.
    host->advance(1750);
    ASSERT_LT(first->alpha(), 1);
    first->dispose();
    // The second call must not put the object into the pool again, or two later messages would
    // share it.
    first->dispose();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(pool->length(), 1U);

    // Two messages of one burst are two objects, and the one taken back from the pool lives its full rise.
    ScreenCenter::showMsg("二");
    ScreenCenter::showMsg("三");
    host->advance(350);
    ASSERT_EQ(top->numChildren(), 2);
    EXPECT_EQ(top->getChildAt(0), first);
    EXPECT_NE(top->getChildAt(1), first);
    EXPECT_EQ(pool->length(), 0U);
    // The broken-off fade had 150 ms left. Had it kept running, it would have ended within the
    // last 350 ms and taken the new message away.
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_LT(first->y(), 300);

    host->advance(4000);
    EXPECT_EQ(top->numChildren(), 0);
    EXPECT_EQ(pool->length(), 2U);
}

TEST_F(AlertTest, MessageDelayCanBeChanged)
{
    ScreenCenter::getInstance()->setShowMsgDelay(100);
    for (const char* text : {"a", "b", "c"}) {
        ScreenCenter::showMsg(text);
    }
    const auto& top = common::system::AppLayer::app()->LAYER_MOUSE;
    // At a delay of 100 the messages appear at 0, 100 and 200 ms, so this step just reaches the
    // third.
    host->advance(200);
    EXPECT_EQ(top->numChildren(), 3);
    // The messages rise and fade and the release timer stops, so that nothing outlives the case.
    host->advance(5000);
    EXPECT_EQ(top->numChildren(), 0);
}

TEST_F(AlertGameSkinTest, TheGameSkinsServeBothDialogsAndTheMessage)
{
    auto dialog = Alert::yesno("出错", "<b>网络</b>连接失败", onYes, onNo);
    auto one = Alert::yes("提示", "完成");
    ASSERT_NE(dialog->ui->btn_no, nullptr);
    EXPECT_EQ(one->ui->btn_no, nullptr);
    EXPECT_EQ(caption(dialog->ui->btn_no), "取消");
    EXPECT_EQ(one->ui->text_title->text(), "提示");
    ScreenCenter::showMsg("没有更多的任务了！");
    host->advance(kPastFadeMs);

    // The game's art keeps room around its shapes for filters, so its bounds begin left of its origin:
    // the dialogs and the message are still centred on the stage by what they draw.
    const auto middleX = [](const runtime::display::DisplayObject& shown) {
        const auto bounds = shown.getBounds(shown.stage());
        return bounds.x + bounds.width / 2;
    };
    EXPECT_NEAR(middleX(*dialog->ui), 400, 1);
    EXPECT_NEAR(middleX(*one->ui), 400 - 4, 1); // the second open dialog cascades 4 px up and left
    const auto& top = common::system::AppLayer::app()->LAYER_MOUSE;
    ASSERT_EQ(top->numChildren(), 1);
    EXPECT_NEAR(middleX(*runtime::core::cast<ScreenMessage>(top->getChildAt(0))->skin()), 400, 1);

    // The newer dialog's button, through the box's authored place: a click where it lies closes it.
    const auto yes = middleOf(*one->ui->btn_yes);
    host->click(yes.x, yes.y);
    EXPECT_TRUE(answers->heard.empty());
    EXPECT_EQ(pop()->panels().size(), 1U);
    host->advance(kPastFadeMs);
    // The older dialog can be clicked once the newer one has faded away; its no button proves that
    // it kept its own answers.
    const auto no = middleOf(*dialog->ui->btn_no);
    host->click(no.x, no.y);
    EXPECT_EQ(answers->heard, (std::vector<std::string>{"no"}));
}

TEST_F(AlertGameSkinTest, TheLongestNoticesOfTheGameFitTheirDialogs)
{
    struct Notice {
        bool twoButtons;
        std::string text;
    };
    const std::string coins = "<b><font color='#ff6600'>99999</font></b>";
    const std::vector<Notice> notices = {
        {true, "消费 " + coins + " 金币给精灵购买零食，可以从时尚精灵处得到任务提示，确定要购买吗？"},
        {true, "解除合约需要支付违约金 " + coins + "！确定要解除合约么？"},
        {false, "当前头衔似乎接不到更多的任务了，完成 <b>剧情任务</b> 来取得更高的头衔吧！"},
        {false, "获取排行出错:获取阶段_apiFlag:1   errorCode:500   message:网络连接超时，请稍后再试"},
    };
    for (const Notice& notice : notices) {
        Ref<YesNoPanel> dialog =
            notice.twoButtons ? Alert::yesno("请求帮助", notice.text) : Alert::yes("出错", notice.text);
        const auto& field = *dialog->ui->text_content;
        // More than one line shows that the notice really wraps. The next two checks then make
        // sure that the wrapped text fits the field's height and leaves nothing to scroll.
        EXPECT_GT(field.numLines(), 1) << notice.text;
        EXPECT_LE(field.textHeight(), field.height()) << notice.text;
        EXPECT_EQ(field.maxScrollV(), 1) << notice.text;
        // Closes the dialog before the next notice, so that none of them pile up or cascade.
        dialog->dispose();
    }
}
