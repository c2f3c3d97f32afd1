// The dressing room opened as the hub and the task run open it: its two modes and layouts, the confirm
// and its keep-empty rule, the paid hint, the card unlock, the tutorial steps it meets and the debug
// forced pass.
#include "DressRoomFixture.h"

#include "common/view/FF.h"
#include "mirel/element/TaskVo.h"
#include "mirel/panel/main/MainPanel.h"
#include "mirel/panel/task/TaskStartPanel.h"
#include "mirel/view/FlashShowEffect.h"
#include "runtime/display/Keyboard.h"
#include "runtime/text/TextField.h"
#include "tkit/event/MobiEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace mirel_test {
namespace {

using mirel::panel::dress::DressPanelUI;

// Counts what the room sends the task run.
struct RunEar : runtime::core::Object {
    // Plain counters rather than flags, so a test can tell an event sent once from one sent twice.
    int over = 0;
    int drop = 0;
    void heardOver() { ++over; }
    void heardDrop() { ++drop; }
    void attach(DressPanel& room)
    {
        // Listens on the room itself, so an ear hears one visit only. A test that opens another
        // room needs to attach a new ear.
        room.addEventListener(DressPanel::OVER_DRESS, {this, &RunEar::heardOver});
        room.addEventListener(DressPanel::DROP_DRESS, {this, &RunEar::heardDrop});
    }
};

// Whether some text on the stage reads so.
bool shows(const runtime::display::DisplayObject& object, const std::string& text)
{
    // Matches part of a field's text, so an empty string would match any text field. Visibility is
    // not looked at: hidden text counts as well.
    if (const auto* field = dynamic_cast<const runtime::text::TextField*>(&object)) {
        if (field->text().find(text) != std::string::npos) {
            return true;
        }
    }
    if (const auto* container = dynamic_cast<const runtime::display::DisplayObjectContainer*>(&object)) {
        // Searches depth first and stops at the first match.
        for (const auto& child : container->children()) {
            if (shows(*child, text)) {
                return true;
            }
        }
    }
    return false;
}

// Opens no room by itself, unlike the wardrobe's fixture, so each test can first change the
// settings, the player or the task run and then call open() in the mode it needs.
class DressRoom : public DressRoomTest {
protected:
    // A task run in progress, as the hint and the hint box find it.
    void startRun(std::int32_t taskId = 10)
    {
        // Call it before open(), because the hint box is filled for the run's task when the room
        // comes up. The panel is held in a member so that it outlives this call.
        run = make<mirel::panel::task::TaskStartPanel>(make<mirel::element::TaskVo>(taskId), nullptr);
    }
    // The card clips on the room.
    int cardMovies() const
    {
        int count = 0;
        for (const auto& child : room->children()) {
            // The cast gives null for children that are not movie clips, and the holder's name
            // tells the card clip from other clips. Only direct children of the room are counted.
            auto clip = std::dynamic_pointer_cast<runtime::clip::MovieClip>(child);
            count += clip && clip->getChildByName(DressPanel::kCardMovieHolder) ? 1 : 0;
        }
        return count;
    }
    // Hides the inherited wear(), which takes a second argument. Each garment is put on and loaded
    // before the next, so the figure goes through every outfit on the way: blouse alone, then
    // blouse with trousers.
    void wear(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            room->poseMan->dressOn({id}, true);
            loadAll();
        }
    }
    void rebuildWith(const std::string& from, const std::string& to)
    {
        // Replaces the first match only, and the text must match the sheet to the letter, spaces
        // included: when it is not found, replace() throws. Call it before open(), since the room
        // is set up from the rebuilt sheets.
        std::string& settings = sheets["setting2"];
        settings.replace(settings.find(from), from.size(), to);
        build();
    }

    Ref<mirel::panel::task::TaskStartPanel> run;
};

TEST_F(DressRoom, EachModeShowsItsOwnButtons)
{
    struct Case {
        std::string_view mode;
        bool close, yes, drop, review, tip;
    };
    // The flags follow the order of the struct: close, yes, drop, review, tip. Reset is left out
    // because both modes show it.
    for (const Case& c : {Case{DressPanel::kFree, true, false, false, false, false},
             Case{DressPanel::kTask, false, true, true, true, true}}) {
        SCOPED_TRACE(std::string(c.mode));
        open(c.mode);
        EXPECT_EQ(ui().btn_close->visible(), c.close);
        EXPECT_EQ(ui().btn_yes->visible(), c.yes);
        EXPECT_EQ(ui().btn_drop->visible(), c.drop);
        EXPECT_EQ(ui().btn_review->visible(), c.review);
        EXPECT_EQ(ui().btn_tip->visible(), c.tip);
        EXPECT_TRUE(ui().btn_reset->visible());
        EXPECT_EQ(room->poseMan->parent(), ui().mc_chara.get());
        EXPECT_DOUBLE_EQ(room->poseMan->alpha(), 1);
        // The room has to be discarded and its exit played out, so that the next pass opens a new
        // one in the other mode.
        room->showOutAndRemove();
        settle();
    }
}

TEST_F(DressRoom, TheFreeRoomClosesBackToTheHub)
{
    // Closing leads to the hub panel, so its skin must be in the library before the button is
    // pressed.
    readHubSkin();
    open();
    press(ui().btn_close);
    settle();
    const auto& panels = common::center::PopCenter::getInstance()->panels();
    EXPECT_EQ(std::count(panels.begin(), panels.end(), room), 0) << "shown out";
    EXPECT_EQ(room->parent(), nullptr);
    // The fixture's reference still holds the old room, so a new one cannot take over its address
    // and the comparison is reliable.
    EXPECT_NE(DressPanel::getIns(), room) << "discarded: the next opening builds a new room";
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back(), mirel::panel::main::MainPanel::getIns());
}

TEST_F(DressRoom, TheFirstTaskOpensInItsOwnOutfitAndCannotBeAbandoned)
{
    open(DressPanel::kTask);
    // With flag at 1 the default outfit is used: garment 13, the coat, goes on layer 90 over the
    // base slippers on layer 50.
    EXPECT_EQ(roomWorn().at(50), kSlippers);
    EXPECT_EQ(roomWorn().at(90), kCoat);
    EXPECT_TRUE(ui().btn_drop->mouseEnabled());
    room->showOutAndRemove();
    settle();

    // Flag 0 stands for the first task not yet done. The room then opens with the special outfit,
    // garment 16, so boots replace the slippers and no coat is worn. It is set before open(),
    // which reads it.
    master->flag = 0;
    open(DressPanel::kTask);
    EXPECT_EQ(roomWorn().at(50), kBoots);
    EXPECT_FALSE(roomWorn().contains(90));
    EXPECT_FALSE(ui().btn_drop->mouseEnabled());
    EXPECT_FALSE(ui().btn_drop->filters().empty()) << "greyed";
    press(ui().btn_drop);
    EXPECT_FALSE(dialog()) << "no abandon dialog";
}

TEST_F(DressRoom, TheLayoutsSlideTheRoomTheFigureAndTheBox)
{
    open();
    // Reads the positions anew on each call. They are compared exactly with the layouts, so the
    // slide must have finished first.
    auto xs = [this] { return DressPanelUI::Layout{ui().mc_bg->x(), ui().mc_chara->x(), ui().ui_box->x()}; };
    EXPECT_EQ(xs(), DressPanelUI::arrShow);
    EXPECT_FALSE(ui().bg2->visible());
    ui().showMode();
    EXPECT_EQ(ui().status, DressPanelUI::kShow) << "show from show changes nothing";

    press(ui().ui_box->switch_left->buttons[0]);
    // The status changes with the press, while the positions only reach the layout after settle().
    EXPECT_EQ(ui().status, DressPanelUI::kDress);
    settle();
    EXPECT_EQ(xs(), DressPanelUI::arrDress);
    EXPECT_TRUE(ui().bg2->visible());
    EXPECT_DOUBLE_EQ(ui().bg2->alpha(), 1);

    press(ui().ui_box->switch_left->buttons[1]);
    EXPECT_EQ(ui().status, DressPanelUI::kDress) << "another tab keeps the dress layout";
    press(ui().ui_box->btn_close);
    settle();
    EXPECT_EQ(ui().status, DressPanelUI::kShow);
    EXPECT_EQ(xs(), DressPanelUI::arrShow);
    EXPECT_FALSE(ui().bg2->visible());
    EXPECT_DOUBLE_EQ(ui().bg2->alpha(), 0);
}

// Needs the fixture's keepEmpty mark on layer 40, where the base slip sits. The refusal comes
// before the question: only once that layer is empty does the same button ask for confirmation.
TEST_F(DressRoom, AKeepEmptyLayerStillHeldRefusesTheConfirm)
{
    open(DressPanel::kTask);
    auto ear = make<RunEar>();
    ear->attach(*room);
    ASSERT_TRUE(roomWorn().contains(40)) << "the slip, on a keep-empty layer";
    press(ui().btn_yes);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->ui->text_content->text(), DressPanel::kNaked);
    EXPECT_FALSE(dialog()->ui->btn_no) << "one button";
    // This dialog has no second button, so answer(false) would press a null object here.
    answer(true);
    EXPECT_EQ(ear->over, 0);

    // The dress sits on layer 80 and clears layer 40 as it goes on, which is what lets the confirm
    // through.
    wear({kDress});
    ASSERT_FALSE(roomWorn().contains(40)) << "the dress empties the slip's layer";
    press(ui().btn_yes);
    EXPECT_EQ(dialog()->ui->text_content->text(), DressPanel::kConfirm);
    answer(false);
    EXPECT_EQ(ear->over, 0);
    EXPECT_EQ(roomWorn().at(80), kDress) << "cancel leaves everything as it was";
    press(ui().btn_yes);
    answer(true);
    EXPECT_EQ(ear->over, 1);
    // An ordinary confirm leaves this flag down; the forced pass sets it.
    EXPECT_FALSE(room->zuobi);
}

TEST_F(DressRoom, AbandonAsksFirst)
{
    open(DressPanel::kTask);
    auto ear = make<RunEar>();
    ear->attach(*room);
    press(ui().btn_drop);
    EXPECT_EQ(dialog()->ui->text_content->text(), DressPanel::kAbandon);
    // Refusing leaves the room usable, so the same button can ask again and the count then goes
    // from 0 to 1.
    answer(false);
    EXPECT_EQ(ear->drop, 0);
    press(ui().btn_drop);
    answer(true);
    EXPECT_EQ(ear->drop, 1);
}

// Tests the static calculation alone, with no room or fixture behind it.
TEST(HintCost, ATenthsShareOfTheTaskFeeCutAndNeverUnderFifty)
{
    // The product is cut to a whole number and then raised to at least 50. 173 x 0.3 is 51.9 and
    // gives 51, not 52; 166 x 0.3 is 49.8 and gives 50 through the minimum. A fee or a share of
    // zero also costs 50.
    const struct {
        double money, share;
        std::int32_t cost;
    } cases[] = {
        {100, 0.3, 50}, {1000, 0.3, 300}, {166, 0.3, 50}, {170, 0.3, 51}, {173, 0.3, 51}, {0, 0.3, 50}, {1000, 0, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(DressPanel::hintCost(c.money, c.share), c.cost) << c.money << " x " << c.share;
    }
}

TEST_F(DressRoom, TheHintIsBoughtOnceAVisitAndShownAgainFree)
{
    // Comes before open(), otherwise the hint box would keep its skin text.
    startRun();
    open(DressPanel::kTask);
    EXPECT_NE(ui().ui_tip->text_text->text().find("给你一点提示吧"), std::string::npos) << "filled for the run's task";
    EXPECT_FALSE(ui().ui_tip->visible());

    press(ui().btn_tip);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->ui->text_title->text(), "请求帮助");
    const auto& offer = *dialog()->ui->text_content;
    EXPECT_EQ(offer.text(), "消费 50 金币给精灵购买零食，可以从时尚精灵处得到任务提示，确定要购买吗？")
        << "95 x 0.3 is raised to 50";
    // Positions count characters, not bytes: two characters and a space come first, so 3 to 5
    // covers exactly the digits of 50. The range 0 to 2 checked below is the plain text in front
    // of them.
    const auto cost = offer.getTextFormat(3, 5);
    EXPECT_EQ(cost.color, 0xFF6600U) << "in the money style";
    EXPECT_EQ(cost.bold, true);
    EXPECT_NE(offer.getTextFormat(0, 2).color, 0xFF6600U);
    answer(false);
    EXPECT_EQ(master->money1(), kCoins);
    EXPECT_FALSE(ui().ui_tip->visible());

    press(ui().btn_tip);
    answer(true);
    // 500 less 50 leaves 450, and the same figure is expected at the end after the hint has been
    // shown again.
    EXPECT_EQ(master->money1(), kCoins - 50);
    EXPECT_TRUE(room->tipon);
    EXPECT_TRUE(ui().ui_tip->visible());
    EXPECT_DOUBLE_EQ(ui().ui_tip->alpha(), 1);

    press(ui().ui_tip->btn_close);
    // The box fades rather than vanishing at once, so its alpha is read after the fade has run
    // out.
    settle();
    EXPECT_DOUBLE_EQ(ui().ui_tip->alpha(), 0);
    press(ui().btn_tip);
    EXPECT_FALSE(dialog()) << "no second offer";
    settle();
    EXPECT_DOUBLE_EQ(ui().ui_tip->alpha(), 1);
    EXPECT_EQ(master->money1(), kCoins - 50);
}

TEST_F(DressRoom, TooFewCoinsBuyNoHint)
{
    startRun();
    // One coin short of the lowest price. The offer still appears; the purchase is refused only
    // after the player accepts.
    master->setMoney1(49);
    open(DressPanel::kTask);
    press(ui().btn_tip);
    answer(true);
    // Searches the whole stage, so the check does not depend on which container holds the message.
    EXPECT_TRUE(shows(*host->stage(), DressPanel::kNoCoins));
    EXPECT_EQ(master->money1(), 49);
    EXPECT_FALSE(room->tipon);
    EXPECT_FALSE(ui().ui_tip->visible());
}

TEST_F(DressRoom, WithoutATaskRunTheHintBoxKeepsItsSkinText)
{
    // No run is started, so there is no task to fill the box from and the text is the one written
    // in the plain skin.
    open(DressPanel::kFree);
    EXPECT_EQ(ui().ui_tip->text_text->text(), "skin text");
    press(ui().ui_tip->btn_close);
    settle();
    EXPECT_DOUBLE_EQ(ui().ui_tip->alpha(), 1) << "the close button does nothing";
}

TEST_F(DressRoom, AnOutfitThatCompletesACardUnlocksItOnceThroughTheClipThePictureAndTheDialog)
{
    open();
    // The office card needs garments 11 and 12, so the blouse alone completes nothing.
    wear({kBlouse});
    EXPECT_EQ(cardMovies(), 0);
    // Every placement here also restores the slip, so the figure reports each change twice.
    wear({kTrousers});
    ASSERT_EQ(cardMovies(), 1) << "one unlock for both notices";
    ASSERT_TRUE(room->getCard);
    EXPECT_EQ(room->getCard->id, kOfficeCard);
    EXPECT_FALSE(ui().mouseChildren()) << "the room takes no input";
    EXPECT_EQ(room->poseMan->parent()->name(), DressPanel::kCardMovieHolder);
    // Another change while the clip is up must not start a second one.
    wear({kCoat});
    EXPECT_EQ(cardMovies(), 1);

    // The unlock goes in stages: this click ends the clip and returns the figure, the next sends
    // the picture away, and only then is the card recorded and the dialog shown. The order of the
    // checks follows that.
    press(room->getCardMc);
    settle();
    EXPECT_EQ(cardMovies(), 0);
    EXPECT_FALSE(room->getCardMc);
    EXPECT_EQ(room->poseMan->parent(), ui().mc_chara.get()) << "the figure is back";
    EXPECT_FALSE(master->card(kOfficeCard)) << "not before the picture has gone";

    // The card's picture is missing: its mark stands in, and the next click sends it off.
    host->click(10, 10);
    // Input comes back with the click itself, before the picture has finished leaving.
    EXPECT_TRUE(ui().mouseChildren());
    settle();
    EXPECT_TRUE(master->card(kOfficeCard));
    ASSERT_TRUE(dialog());
    EXPECT_NE(dialog()->ui->text_content->text().find("职场"), std::string::npos);

    wear({kBoots});
    EXPECT_EQ(cardMovies(), 0) << "an owned card unlocks no more";
}

TEST_F(DressRoom, ACardFoundInTheDressLayoutWaitsForTheSlideBack)
{
    open();
    press(ui().ui_box->switch_left->buttons[0]);
    settle();
    // Completing the card sends the room back to the show layout at once, but the clip waits until
    // the slide is done.
    wear({kBlouse, kTrousers});
    EXPECT_EQ(ui().status, DressPanelUI::kShow);
    EXPECT_EQ(cardMovies(), 0);
    // Moves only the clock: the garments are already loaded, and what is left is the slide.
    host->advance(1000);
    EXPECT_EQ(cardMovies(), 1);
}

TEST_F(DressRoom, ADefaultOutfitThatCompletesACardUnlocksItOnOpening)
{
    // Makes the opening outfit the blouse and trousers, which together complete the office card
    // without any click.
    rebuildWith(R"("default_dress": [13])", R"("default_dress": [11, 12])");
    open();
    EXPECT_EQ(cardMovies(), 1);
    EXPECT_EQ(room->getCard->id, kOfficeCard);
}

TEST_F(DressRoom, TheTaskModeFindsNoCards)
{
    open(DressPanel::kTask);
    // The same two garments unlock the office card in the free room, so the mode alone makes the
    // difference.
    wear({kBlouse, kTrousers});
    EXPECT_EQ(cardMovies(), 0);
}

TEST_F(DressRoom, TutorialStepsZeroAndFourInEitherMode)
{
    using Clips = std::vector<std::string>;
    // Steps 0 and 4 each show their clip and move on by one; step 5 shows none and stays. Only
    // step 4 disables the confirm button, and it does so in both modes.
    const struct {
        double step;
        std::string_view mode;
        double next;
        bool confirm;
        Clips clips;
    } cases[] = {
        {0, DressPanel::kTask, 1, true, {"ui.GuideUI_0"}},
        {0, DressPanel::kFree, 1, true, {"ui.GuideUI_0"}},
        {4, DressPanel::kTask, 5, false, {"ui.GuideUI_4"}},
        {4, DressPanel::kFree, 5, false, {"ui.GuideUI_4"}},
        {5, DressPanel::kTask, 5, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.mode);
        // Set before open(), because opening the room is what plays the step and advances it.
        master->guide = c.step;
        open(c.mode);
        EXPECT_EQ(guideClips(*room), c.clips);
        EXPECT_EQ(master->guide, c.next);
        EXPECT_EQ(ui().btn_yes->enabled(), c.confirm);
        // The press is tried in task mode only, since the free room hides this button.
        if (!c.confirm && c.mode == DressPanel::kTask) {
            press(ui().btn_yes);
            EXPECT_FALSE(dialog()) << "the confirm takes no input for the visit";
        }
        // The disabled confirm lasts as long as the room, so each case needs a fresh one.
        room->showOutAndRemove();
        settle();
    }
}

TEST_F(DressRoom, EscapeInTraceModeForcesThePassOfATask)
{
    // The fixture has trace mode off, so it must be turned on before the room opens.
    rebuildWith(R"("trace_mode": 0)", R"("trace_mode": 1)");
    for (const std::string_view mode : {DressPanel::kFree, DressPanel::kTask}) {
        open(mode);
        auto ear = make<RunEar>();
        ear->attach(*room);
        // In a task the key finishes the visit without asking and raises the flag that marks a
        // forced pass. In the free room it does nothing.
        host->pressKey(runtime::display::Keyboard::ESCAPE);
        EXPECT_EQ(ear->over, mode == DressPanel::kTask ? 1 : 0) << mode;
        EXPECT_EQ(room->zuobi, mode == DressPanel::kTask) << mode;
        EXPECT_FALSE(dialog()) << "no dialog";
        room->showOutAndRemove();
        settle();
    }
}

TEST_F(DressRoom, GarmentsChosenInQuickSuccessionAreAllPutOnInOrder)
{
    // wear() will not do here, because it waits for each garment to load. The events are sent back
    // to back and loadAll() runs only after the third, so later choices arrive while earlier ones
    // are pending.
    open();
    // The blouse empties the dress's layer, so only the order dress-then-blouse ends in the blouse alone.
    ui().dispatchEvent(mirel::event::DressEvent(mirel::event::DressEvent::DRESS_ON, kDress, true));
    ui().dispatchEvent(mirel::event::DressEvent(mirel::event::DressEvent::DRESS_ON, kBlouse, true));
    ui().dispatchEvent(mirel::event::DressEvent(mirel::event::DressEvent::DRESS_ON, kBoots, true));
    loadAll();
    const Worn worn = roomWorn();
    EXPECT_EQ(worn.at(70), kBlouse);
    EXPECT_FALSE(worn.contains(80));
    EXPECT_EQ(worn.at(50), kBoots);
}

TEST_F(DressRoom, ResetStripsToTheBaseGarments)
{
    open(DressPanel::kTask);
    // The task room has also put on the default coat, so reset must clear that as well as these
    // two to get back to the base outfit.
    wear({kDress, kBoots});
    press(ui().btn_reset);
    loadAll();
    settle();
    EXPECT_EQ(roomWorn(), baseOnly());
    EXPECT_DOUBLE_EQ(room->poseMan->alpha(), 1);
}

} // namespace
} // namespace mirel_test

namespace mirel_test {
namespace {

// The game's own skin binds every child the room, its wardrobe and its rows need.
class DressRoomSkin : public SheetFixture {
protected:
    DressRoomSkin()
    {
        tkit::utils::core::registerFrameworkClasses();
        mirel::registerClasses();
        // rfind() finds the brace that closes the whole object, so the lists become its last
        // members. The leading comma needs at least one member before it. Each list is empty, as
        // the tabs need their settings but no garments.
        std::string& settings = sheets["setting2"];
        settings.insert(settings.rfind('}'), R"(, "dress_sz": [], "dress_xz": [], "dress_lyz": [], "dress_xw": [],
            "dress_sp": [], "dress_mr": [])");
        build();
        const std::filesystem::path content = MIREL_CONTENT;
        // Both files go into the shared library, and they must be read before anything is built
        // from their symbols.
        for (const char* skins : {"skins/app.clip", "skins/dress.clip"}) {
            runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), content / skins, content);
        }
        host.stage()->addChild(common::center::StartUpCenter::startUp(host.stage(), true, true));
    }

    // Declared after the constructor but initialised before its body runs, so the body can already
    // use the stage.
    runtime::host::headless::HeadlessHost host{make<runtime::display::Stage>(800, 600)};
};

TEST_F(DressRoomSkin, TheGamesSkinHasEveryPartInPlace)
{
    // Builds the view alone, without a room or a pop-up, so a part missing from the skin shows up
    // here directly.
    const auto ui = make<mirel::panel::dress::DressPanelUI>();
    ASSERT_TRUE(ui->bg2);
    EXPECT_EQ(ui->ui_box->switch_left->buttons.size(), mirel::panel::dress::DressBoxUI::kTabs.size());
    // The real skin has 6 garment rows and 3 sub-menu rows to a page, where the plain skin of the
    // other tests has 2 of each.
    EXPECT_EQ(ui->ui_box->list_clothes->pageSize(), 6);
    EXPECT_EQ(ui->ui_box->list_top->pageSize(), 3);
    EXPECT_DOUBLE_EQ(ui->bg2->width(), 1000) << "as wide as the room it fades in over";
    const auto card = common::view::FF::getMC(DressPanel::kCardMovie);
    // Stops the test here when the symbol is missing, because the next line uses the clip.
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->getChildByName(DressPanel::kCardMovieHolder));
    EXPECT_TRUE(common::view::FF::getMC(mirel::view::FlashShowEffect::kParticleSymbol));
}

} // namespace
} // namespace mirel_test
