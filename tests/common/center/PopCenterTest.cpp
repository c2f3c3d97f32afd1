/*
 * Checks the stack of popped panels and the one mask that must lie directly under the newest of
 * them. order() gives the panel layer from bottom to top, with "m" for the mask. A panel that is
 * shown out leaves the stack at once but stays on the layer until its fade ends, so the tests look
 * at the layer both before and after host->advance moves the time past the fades. The stack, the
 * layer and the mask are shared through the centre, so the scenario loop empties them between its
 * cases.
 */
#include "../view/panel/PanelTestSupport.h"

#include "runtime/core/Log.h"
#include "runtime/core/Object.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

#include <map>
#include <sstream>
#include <stdexcept>

using namespace paneltest;

class PopCenterTest : public PanelFixture {};

namespace {

// One step of a scenario: "pop X", "out X" (show-out), "end X" (disposed), "wait" (past every fade).
struct Scenario {
    const char* name;
    std::vector<std::string> steps;
    const char* during; // the panel layer after the last step
    const char* after;  // and once every fade has ended
    std::size_t stacked;
};

// A panel whose preparation ends when the test says so.
class LatePanel : public BoxPanel {
public:
    void prepare() override {}
    void finish() { BoxPanel::prepare(); }
};

} // namespace

// The mask follows the newest stacked panel, not the topmost child. After pop A, pop B, pop A and
// out A, B is the newest again, so the mask moves under it while A still fades above: "m B A",
// then "m B".
TEST_F(PopCenterTest, MaskLiesDirectlyUnderTheNewestPanelWhateverIsFadingOut)
{
    const std::vector<Scenario> cases = {
        {"first pop adds the mask", {"pop A"}, "m A", "m A", 1},
        {"second pop", {"pop A", "wait", "pop B"}, "A m B", "A m B", 2},
        {"newest out", {"pop A", "pop B", "wait", "out B"}, "m A B", "m A", 1},
        {"last out takes the mask at once", {"pop A", "wait", "out A"}, "A", "", 0},
        {"oldest out from the middle", {"pop A", "pop B", "pop C", "wait", "out A"}, "A B m C", "B m C", 2},
        {"middle out", {"pop A", "pop B", "pop C", "wait", "out B"}, "A B m C", "A m C", 2},
        // The dialog at the end of a task: both screens still fade out when it comes.
        {"pop while two fade out", {"pop X", "pop Y", "wait", "out Y", "out X", "pop D"}, "X Y m D", "m D", 1},
        {"pop over a kept screen while two fade out", {"pop S", "pop X", "pop Y", "wait", "out Y", "out X", "pop D"},
            "S X Y m D", "S m D", 2},
        {"a screen and a dialog over it while two fade out",
            {"pop X", "pop Y", "wait", "out Y", "out X", "pop S", "pop D"}, "X Y S m D", "S m D", 2},
        {"pop right after a show-out", {"pop A", "pop B", "wait", "out B", "pop C"}, "A B m C", "A m C", 2},
        // A panel popped again keeps one entry, now the newest: one show-out takes it and the mask away.
        {"pop again moves to the top", {"pop A", "pop B", "pop A"}, "B m A", "B m A", 2},
        {"pop again then out", {"pop A", "pop B", "wait", "pop A", "out A"}, "m B A", "m B", 1},
        {"pop twice then out", {"pop A", "pop A", "wait", "out A"}, "A", "", 0},
        // A panel disposed while shown leaves the stack as a show-out would, at once.
        {"newest disposed", {"pop A", "pop B", "wait", "end B"}, "m A", "m A", 1},
        {"middle disposed", {"pop A", "pop B", "pop C", "wait", "end B"}, "A m C", "A m C", 2},
        {"last disposed takes the mask", {"pop A", "wait", "end A"}, "", "", 0},
        {"disposed while fading in", {"pop A", "pop B", "end B"}, "m A", "m A", 1},
        {"disposed while fading out", {"pop A", "pop B", "wait", "out B", "end B"}, "m A", "m A", 1},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.name);
        // Keeps the panels by name for the whole scenario, so a second "pop A" pops the same
        // object instead of a new one.
        std::map<std::string, Ref<BoxPanel>> panels;
        for (const auto& step : scenario.steps) {
            if (step == "wait") {
                host->advance(kPastFadeMs);
                continue;
            }
            // The three verbs have three letters and a blank, so the name starts at 4. "wait" has
            // no name and is handled above, before a panel could be made for it.
            const auto name = step.substr(4);
            auto& panel = panels[name];
            if (!panel) {
                panel = named(name);
            }
            if (step.starts_with("pop")) {
                PopCenter::POP(panel);
            } else if (step.starts_with("end")) {
                panel->dispose();
            } else {
                panel->showOut();
            }
        }
        // Must be read before the time moves on, while the fading panels are still on the layer.
        EXPECT_EQ(order(), scenario.during);
        host->advance(kPastFadeMs);
        EXPECT_EQ(order(), scenario.after);
        EXPECT_EQ(pop()->panels().size(), scenario.stacked);
        // Disposes what the scenario left, so that the next one starts from an empty layer. The
        // assertion ends the test if something remains, since it would falsify the following
        // orders.
        pop()->closeAll(true);
        host->advance(kPastFadeMs);
        ASSERT_EQ(order(), "");
    }
}

TEST_F(PopCenterTest, PanelWhosePreparationEndsLateStaysUnderTheNewest)
{
    auto a = named("A");
    auto late = make<LatePanel>();
    late->setName("L");
    auto b = named("B");
    PopCenter::POP(a);
    PopCenter::POP(late);
    // L is already in the stack but not yet on the layer, so the mask stays under A, the newest
    // panel that is shown.
    EXPECT_EQ(order(), "m A");
    PopCenter::POP(b);
    EXPECT_EQ(order(), "A m B");
    late->finish();
    // L enters at its place in the stack, below B, and does not take the mask, although it was
    // added to the layer last.
    EXPECT_EQ(order(), "A L m B");
    b->showOut();
    // With B gone from the stack, L is the newest and the mask moves down under it. No time passes
    // in this test, so B stays visible to the end.
    EXPECT_EQ(order(), "A m L B");

    // While the newest panel still prepares, the mask waits on top for it.
    auto next = make<LatePanel>();
    next->setName("N");
    PopCenter::POP(next);
    late->showOut();
    a->showOut();
    // Only N is left in the stack and it is not on the layer, so the mask has no panel to lie
    // under and covers the three that fade out.
    EXPECT_EQ(order(), "A L B m");
    next->finish();
    EXPECT_EQ(order(), "A L B m N");
}

// The order on the layer decides who gets a click, so this test checks by pressing what the
// scenarios check by names: the mask must keep clicks from the screens and the main layer, but not
// from the newest panel.
TEST_F(PopCenterTest, MaskTakesThePressesAroundTheNewestPanel)
{
    // Something on the main layer below that would take a click.
    auto below = make<runtime::display::Sprite>();
    below->graphics().beginFill(0);
    below->graphics().drawRect(0, 0, 800, 600);
    below->graphics().endFill();
    int belowClicks = 0;
    below->addEventListener(runtime::display::MouseEvent::CLICK, [&](runtime::core::Event&) { ++belowClicks; });
    common::system::AppLayer::app()->LAYER_MAIN->addChild(below);
    int maskClicks = 0;
    pop()->mask()->addEventListener(runtime::display::MouseEvent::CLICK, [&](runtime::core::Event&) { ++maskClicks; });

    // The end of a task: its two screens fade out as the kept hub screen and a small dialog over it come.
    auto first = named("X", 600, 400);
    auto second = named("Y", 600, 400);
    PopCenter::POP(first);
    PopCenter::POP(second);
    host->advance(kPastFadeMs);
    second->showOut();
    first->showOut();
    auto screen = named("S", 600, 400);
    auto dialog = named("D", 100, 100);
    PopCenter::POP(screen);
    PopCenter::POP(dialog);
    host->advance(kPastFadeMs);
    EXPECT_EQ(order(), "S m D");

    host->click(150, 150); // inside the screens' box, outside the dialog
    host->click(20, 20);   // outside everything
    // Both clicks end at the mask, the one over the kept screen as well, because the mask lies
    // above that screen and under the dialog.
    EXPECT_EQ(maskClicks, 2);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(screen->clicks + first->clicks + second->clicks, 0);
    host->click(400, 300);
    EXPECT_EQ(dialog->clicks, 1);

    // The dialog leaves: the screen takes clicks again, and with it gone nothing blocks the main layer.
    dialog->showOut();
    host->advance(kPastFadeMs);
    host->click(150, 150);
    // The mask has moved under the screen, which therefore receives the same point that the mask
    // took before.
    EXPECT_EQ(screen->clicks, 1);
    screen->showOut();
    host->advance(kPastFadeMs);
    host->click(20, 20);
    EXPECT_EQ(belowClicks, 1);
    // Still 2: with the stack empty the mask is off the layer, so the last click passed to the
    // main layer.
    EXPECT_EQ(maskClicks, 2);
}

TEST_F(PopCenterTest, MaskIsOneSmallBlackBitmapScaledToTheStage)
{
    EXPECT_EQ(pop()->container(), layer());
    const auto& mask = pop()->mask();
    ASSERT_EQ(mask->numChildren(), 1);
    auto bitmap = std::dynamic_pointer_cast<runtime::display::Bitmap>(mask->getChildAt(0));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->width(), PopCenter::kMaskSide);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(10, 10), PopCenter::kMaskColor);
    EXPECT_FALSE(bitmap->smoothing());
    // The transparency is set on the bitmap inside, and the size is read from the mask around it,
    // which fills the stage.
    EXPECT_DOUBLE_EQ(bitmap->alpha(), common::SysSetting::popMaskAlpha);
    EXPECT_EQ(mask->width(), 800);
    EXPECT_EQ(mask->height(), 600);
}

TEST_F(PopCenterTest, CloseAllShowsEveryPanelOutNextFrameOrDisposesAtOnce)
{
    auto a = named("A");
    auto b = named("B");
    PopCenter::POP(a);
    PopCenter::POP(b);
    host->advance(kPastFadeMs);
    pop()->closeAll();
    // The stack is emptied and the mask leaves at once, but the panels stay on the layer, as their
    // show-outs wait for the next frame.
    EXPECT_EQ(order(), "A B");
    EXPECT_TRUE(pop()->panels().empty());
    // Three events so far and no show-out among them; it is the last one only after the frame
    // below.
    EXPECT_EQ(a->events.size(), 3U);
    host->frames(1);
    EXPECT_EQ(a->events.back(), "showout");
    EXPECT_EQ(b->events.back(), "showout");
    // A panel popped before the deferred show-outs ran gets the mask under it all the same.
    auto c = named("C");
    PopCenter::POP(c);
    EXPECT_EQ(order(), "A B m C");
    // The deferred show-outs concern only the panels that were stacked when closeAll was called,
    // so C survives them.
    host->advance(kPastFadeMs);
    EXPECT_EQ(order(), "m C");

    pop()->closeAll(true);
    EXPECT_EQ(order(), "");
    EXPECT_EQ(c->parent(), nullptr);
    // Disposal must also remove the listeners; a record left over could still refer to the
    // disposed panel.
    EXPECT_EQ(c->listenerRecordCount(), 0U);
    EXPECT_THROW(PopCenter::POP(nullptr), std::invalid_argument);
    // The refused null must not leave a mask behind on the empty layer.
    EXPECT_EQ(order(), "");
}

TEST_F(PopCenterTest, TraceInfoDumpsStackAndContainer)
{
    std::vector<std::string> lines;
    // The sink writes into the local lines, so the previous one has to be put back before this
    // test returns.
    auto previous = runtime::core::Log::setSink(
        [&](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    PopCenter::POP(named("A"));
    PopCenter::POP(named("B"));
    // Drops whatever the two pops wrote, so that the search below sees only the dump.
    lines.clear();
    pop()->traceInfo(0);
    std::ostringstream now;
    for (const auto& line : lines) {
        now << line << "\n";
    }
    const auto dump = now.str();
    // The positions are places on the layer, where the mask lies between the panels: A 0, mask 1,
    // B 2. The numbers before the colon count entries of each list.
    for (const char* expected : {"Panel Array List\n", "0:[object ", " A position:0\n", "1:[object ", " B position:2\n",
             "mask position:1\n", "Panel Container List\n", "1:mask\n", "] B\n"}) {
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << " in\n" << dump;
    }

    lines.clear();
    // Without an argument the dump is delayed. It must be missing after 900 ms and present after
    // 1100 ms, so the default lies between the two.
    pop()->traceInfo();
    const auto dumped = [&] { return std::find(lines.begin(), lines.end(), "Panel Array List") != lines.end(); };
    host->advance(900);
    EXPECT_FALSE(dumped());
    host->advance(200);
    EXPECT_TRUE(dumped());
    runtime::core::Log::setSink(previous);
}

TEST_F(PopCenterTest, PopAndCloseThousandTimesLeavesNoObjectBehind)
{
    // The panel's only local reference ends with the round, so a panel alive afterwards is held by
    // something else.
    auto round = [&] {
        auto panel = make<BoxPanel>();
        PopCenter::POP(panel);
        host->advance(kPastFadeMs);
        panel->showOut();
        host->advance(kPastFadeMs);
    };
    // One round before counting lets objects that are made once and then kept exist already, so
    // they do not look like a leak.
    round();
    const auto before = runtime::core::Object::live();
    for (int i = 0; i < 1000; ++i) {
        round();
    }
    // Even one object left per round would show here as 1000 too many.
    EXPECT_EQ(runtime::core::Object::live(), before);
    EXPECT_EQ(host->errors(), 0U);
}

// Uses no fixture, because the centre must not have been started when the test begins.
TEST(PopCenterBeforeStartup, PopFailsAndStartupWithoutStageOnlyWritesALine)
{
    EXPECT_THROW(PopCenter::getInstance()->popPanel(nullptr), std::logic_error);
    std::vector<std::string> lines;
    auto previous = runtime::core::Log::setSink(
        [&](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    // The sprite is on no stage, so startup has nothing to size the mask by. It writes one line
    // instead of throwing, and the centre stays unstarted: no mask, and popPanel still fails.
    PopCenter::getInstance()->startup(make<runtime::display::Sprite>());
    runtime::core::Log::setSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{PopCenter::kNoStage});
    EXPECT_EQ(PopCenter::getInstance()->mask(), nullptr);
    EXPECT_THROW(PopCenter::getInstance()->popPanel(nullptr), std::logic_error);
}
