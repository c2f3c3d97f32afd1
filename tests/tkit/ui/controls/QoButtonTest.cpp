/*
 * Sends pointer input through the headless host to a QoButton on the stage and checks the status,
 * background frame and caption that result. ControlFixture reads the skins and owns the stage and
 * host; onStage() leaves a button at 0,0, so with a 100 by 40 background 50,20 lies inside it and
 * 500,300 outside. The frame comes from a state map that depends on how many frames the background
 * has, and selecting or disabling the button can override the pointer. The tip service, sound
 * centre and touch setting are shared by the process, so what one case leaves in them can reach
 * the next.
 */
#include "tkit/ui/controls/QoButton.h"

#include "../../sound/SoundTestSupport.h"
#include "ControlFixture.h"
#include "common/SysSetting.h"
#include "common/center/SoundCenter.h"
#include "common/driver/TipDriver.h"
#include "common/manager/RM.h"
#include "common/net/resource/ResourceVo.h"
#include "common/utils/TouchLighter.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TouchEvent.h"
#include "tkit/ui/SkinError.h"

#include <string>
#include <vector>

using runtime::core::make;
using runtime::core::Ref;
using tkit::ui::controls::QoButton;

namespace {

// A five-frame background whose caption field is one instance on frame 1 and another on frames 2 to 5.
constexpr const char* kSkins = R"(clip btn.Five frames 5
  shape rect=0,0,100,40 fill=#888888
  text text_text dynamic 10,10,80,20 1 "Authored"
  text text_text dynamic 10,10,80,20 2-5 "Authored"
clip btn.TwoCaptions frames 2
  shape rect=0,0,100,40 fill=#888888
  text text_text dynamic 10,10,80,20 1 "Up"
  text text_text dynamic 10,10,80,20 2 "Down"
clip btn.Four frames 4
  shape rect=0,0,100,40 fill=#888888
clip btn.Three frames 3
  shape rect=0,0,100,40 fill=#888888
clip btn.Two frames 2
  shape rect=0,0,100,40 fill=#888888
clip btn.One frames 1
  shape rect=0,0,100,40 fill=#888888
sprite btn.Overlay
  place btn.Four as mc_bg play=stop
  shape as img_selected rect=0,0,10,10 fill=#00ff00
sprite btn.Flat
  shape rect=0,0,100,40 fill=#000000
clip skin.TextTipUI frames=1
  text text_text dynamic 0,0,120,20 wrap multiline "x"
clip skin.TipBackground frames=1 grid=10,10,50,30
  shape rect=0,0,60,40 fill=#336699
)";

class Button : public ControlFixture {
protected:
    void SetUp() override { readSkins(kSkins); }
    // A button chooses its event types by this static setting; left on, it would make the buttons
    // of later cases listen for touches.
    void TearDown() override { common::SysSetting::buttonUseTouchEvent = false; }

    Ref<QoButton> onStage(const std::string& symbol)
    {
        auto button = make<QoButton>(skin(symbol));
        stage->addChild(button);
        return button;
    }

    // A listener is bound to an object and a member function, so the count lives on a runtime
    // Object of its own and not on the fixture.
    struct Counter : runtime::core::Object {
        int clicks = 0;
        void count(runtime::core::Event&) { ++clicks; }
    };
    // Declared ahead of the listener and the reference below: members are initialised in order of
    // declaration, and both point into this object. It must not be reassigned, or they would refer
    // to the old one.
    Ref<Counter> counter = make<Counter>();
    const runtime::core::Listener count{counter.get(), &Counter::count};
    int& clicks = counter->clicks;
};

TEST_F(Button, TheFrameMapFollowsTheBackgroundsFrameCount)
{
    struct Row {
        const char* symbol;
        std::vector<int> frames; // normal, hover, down, selected, disabled
    };
    // A state without a frame of its own borrows another's. With two frames, hover stays on frame
    // 1 and selected and disabled share the down frame 2; with four, disabled shows the down frame
    // 3 and not the selected 4.
    const std::vector<Row> rows = {
        {"btn.One", {1, 1, 1, 1, 1}},
        {"btn.Two", {1, 1, 2, 2, 2}},
        {"btn.Three", {1, 2, 3, 3, 3}},
        {"btn.Four", {1, 2, 3, 4, 3}},
        {"btn.Five", {1, 2, 3, 4, 5}},
    };
    const std::vector<std::string_view> states = {
        QoButton::NORMAL, QoButton::HOVER, QoButton::DOWN, QoButton::SELECTED, QoButton::DISABLED};
    for (const auto& row : rows) {
        auto button = make<QoButton>(skin(row.symbol));
        for (std::size_t i = 0; i < states.size(); ++i) {
            EXPECT_EQ(button->frameMap[states[i]].toInt(), row.frames[i]) << row.symbol << " " << states[i];
        }
        button->setSelected(true);
        EXPECT_EQ(button->mc_bg->currentFrame(), row.frames[3]) << row.symbol;
        // The button is still selected here, so the last column also shows that disabled wins over
        // selected: with five frames it goes from 4 to 5.
        button->setEnabled(false);
        EXPECT_EQ(button->mc_bg->currentFrame(), row.frames[4]) << row.symbol;
    }
}

TEST_F(Button, ThePointerMovesItThroughItsStates)
{
    auto button = onStage("btn.Five");
    button->textFloat = 2;
    button->onClick(count);
    EXPECT_EQ(button->status(), "normal");
    EXPECT_EQ(button->originTextX, 10);

    host->pointerMove(50, 20);
    EXPECT_EQ(button->status(), "hover");
    EXPECT_EQ(button->mc_bg->currentFrame(), 2);
    host->pointerDown(50, 20);
    EXPECT_EQ(button->status(), "down");
    EXPECT_EQ(button->mc_bg->currentFrame(), 3);
    // While the button is pressed the caption moves by textFloat both ways, from 10 to 10 + 2 =
    // 12, and the release brings it back.
    EXPECT_DOUBLE_EQ(button->text_text->x(), 12);
    EXPECT_DOUBLE_EQ(button->text_text->y(), 12);
    host->pointerUp(50, 20);
    // The pointer is still inside after the release, so the button returns to hover; only leaving
    // makes it normal.
    EXPECT_EQ(button->status(), "hover");
    EXPECT_DOUBLE_EQ(button->text_text->x(), 10);
    EXPECT_EQ(clicks, 1);
    host->pointerMove(500, 300);
    EXPECT_EQ(button->status(), "normal");
    EXPECT_EQ(button->mc_bg->currentFrame(), 1);
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(Button, SelectionOverridesThePointerUnlessAnOverlayShowsIt)
{
    auto plain = onStage("btn.Four");
    plain->setSelected(true);
    host->pointerMove(50, 20);
    // Without an overlay the selected frame is the only sign of selection, so it has to hold while
    // the pointer enters and leaves.
    EXPECT_EQ(plain->mc_bg->currentFrame(), 4);
    host->pointerMove(500, 300);
    EXPECT_EQ(plain->mc_bg->currentFrame(), 4);
    stage->removeChild(*plain);

    auto overlaid = onStage("btn.Overlay");
    ASSERT_TRUE(overlaid->img_selected);
    EXPECT_FALSE(overlaid->img_selected->visible());
    overlaid->setSelected(true);
    EXPECT_TRUE(overlaid->img_selected->visible());
    host->pointerMove(50, 20);
    // With an img_selected child the overlay shows the selection, which leaves the status and the
    // frame free to follow the pointer.
    EXPECT_EQ(overlaid->status(), "hover");
    EXPECT_EQ(overlaid->mc_bg->currentFrame(), 2);
    overlaid->setSelected(false);
    EXPECT_FALSE(overlaid->img_selected->visible());
}

TEST_F(Button, ADisabledButtonTakesNoInputAndComesBackNormal)
{
    auto button = onStage("btn.Five");
    button->textFloat = 3;
    button->onClick(count);
    host->pointerMove(50, 20);
    host->pointerDown(50, 20);
    // Disabled in the middle of a press, the button has to move its caption back from 13 to 10 by
    // itself, as it will not act on the release that follows.
    button->setEnabled(false);
    EXPECT_EQ(button->status(), "disabled");
    EXPECT_EQ(button->mc_bg->currentFrame(), 5);
    EXPECT_DOUBLE_EQ(button->text_text->x(), 10);
    // First the release that ends the earlier press, then a whole new click; neither may be
    // counted.
    host->pointerUp(50, 20);
    host->click(50, 20);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->mc_bg->currentFrame(), 5);

    button->setEnabled(true);
    EXPECT_EQ(button->status(), "normal");
    host->click(50, 20);
    EXPECT_EQ(clicks, 1);

    // The selection survives being disabled, so enabling gives back selected here and not normal.
    button->setSelected(true);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->status(), "selected");
}

// The touch lighter reads a button's enabled flag by name: a button turned off by a listener that hears
// the press before the button does (a screen that locks its buttons on the first press) stays unlit.
TEST_F(Button, TheTouchLighterSeesADisabledButton)
{
    auto button = onStage("btn.Five");
    auto lighter = make<common::utils::TouchLighter>();
    lighter->setDisplay(*button);
    struct Lock : runtime::core::Object {
        Ref<QoButton> button;
        void press(runtime::core::Event&) { button->setEnabled(false); }
    };
    auto lock = make<Lock>();
    lock->button = button;
    for (auto type : {runtime::display::TouchEvent::TOUCH_BEGIN, runtime::display::MouseEvent::MOUSE_DOWN}) {
        // The last argument asks for the capture phase, in which the stage hears the press before
        // its target does. The button is therefore already disabled when the lighter gets to act.
        stage->addEventListener(type, {lock.get(), &Lock::press}, true);
    }
    host->pointerMove(50, 20);
    // The pointer's arrival has already set this offset, so the check after the press looks for no
    // change and not for zero.
    ASSERT_EQ(button->colorTransform().redOffset, 25);
    host->pointerDown(50, 20);
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(button->colorTransform().redOffset, 25) << "it keeps its look: the press does not light it";
}

TEST_F(Button, TheCaptionIsItsOwnOnEveryFrame)
{
    auto button = onStage("btn.Five");
    // The authored caption is not taken over; a button starts with an empty one.
    EXPECT_EQ(button->text_text->text(), "");
    button->setText("Go");
    host->pointerMove(50, 20);
    EXPECT_EQ(button->mc_bg->currentFrame(), 2);
    // Frame 2 has its own text_text instance, so the field is looked up again after each change of
    // frame. A reference taken earlier would still point at the field that is no longer shown.
    auto shown = runtime::core::cast<runtime::text::TextField>(button->mc_bg->getChildByName("text_text"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text(), "Go");
    host->pointerMove(500, 300);
    shown = runtime::core::cast<runtime::text::TextField>(button->mc_bg->getChildByName("text_text"));
    EXPECT_EQ(shown->text(), "Go");

    // Text written straight to the field lasts only until updateView() puts the button's own
    // caption back, so callers have to go through setText().
    shown->setText("stray");
    button->updateView();
    EXPECT_EQ(shown->text(), "Go");

    button->reset();
    EXPECT_EQ(button->text_text->text(), "");
    EXPECT_EQ(button->inText, "");

    auto bare = make<QoButton>(skin("btn.Four"));
    // This skin has no caption field, so the text is dropped and is not kept in inText either.
    bare->setText("ignored");
    EXPECT_EQ(bare->inText, "");
}

TEST_F(Button, ThePressedCaptionFloatsOnTheFrameThatShowsIt)
{
    // Two frames: the pointer's arrival keeps frame 1, a press goes straight to the other caption field.
    auto button = onStage("btn.TwoCaptions");
    button->textFloat = 3;
    button->setText("Go");
    // Looks the field up on each call, because the two frames hold different instances.
    auto shownCaption = [&button] {
        return runtime::core::cast<runtime::text::TextField>(button->mc_bg->getChildByName("text_text"));
    };
    host->pointerMove(50, 20);
    host->pointerDown(50, 20);
    ASSERT_EQ(button->mc_bg->currentFrame(), 2);
    // The shift, 10 + 3 = 13, has to land on the field of frame 2 and not on the frame 1 field
    // that was shown when the press began.
    EXPECT_DOUBLE_EQ(shownCaption()->x(), 13);
    EXPECT_DOUBLE_EQ(shownCaption()->y(), 13);
    host->pointerUp(50, 20);
    host->pointerMove(500, 300);
    ASSERT_EQ(button->mc_bg->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(shownCaption()->x(), 10) << "back at rest";
    EXPECT_DOUBLE_EQ(shownCaption()->y(), 10);
    EXPECT_EQ(shownCaption()->text(), "Go");
}

TEST_F(Button, ATipIsRegisteredAndDroppedThroughTheTipService)
{
    auto& tips = *common::driver::TipDriver::getInstance();
    auto button = make<QoButton>(skin("btn.Five"));
    button->setTip();
    EXPECT_FALSE(button->hasTip);
    // The count belongs to the shared service, so this zero also relies on earlier cases having
    // left no registration.
    EXPECT_EQ(tips.registrationCount(), 0u);
    button->setTip("Buy it");
    button->setTip("Buy it now");
    EXPECT_TRUE(button->hasTip);
    // The second text replaces the first registration instead of adding to it.
    EXPECT_EQ(tips.registrationCount(), 1u);
    button->setTip("");
    EXPECT_FALSE(button->hasTip);
    EXPECT_EQ(tips.registrationCount(), 0u);

    // A tip on show goes with its registration.
    auto layer = make<runtime::display::Sprite>();
    stage->addChild(layer);
    tips.startup(layer);
    stage->addChild(button);
    button->setTip("Again");
    host->pointerMove(50, 20);
    host->advance(200);
    EXPECT_EQ(layer->numChildren(), 1);
    button->reset();
    EXPECT_EQ(tips.registrationCount(), 0u);
    EXPECT_EQ(layer->numChildren(), 0);
    button->setTip("Again");
    // Disposing has to drop the registration as reset() does, or the service would keep an entry
    // for a dead button.
    button->dispose();
    EXPECT_FALSE(button->hasTip);
    EXPECT_EQ(tips.registrationCount(), 0u);
}

TEST_F(Button, PlaysItsSoundsOnPressAndOnArrival)
{
    // Borrows the sound tests' tone.
    struct Tones : soundtest::SoundTest {
        using SoundTest::tone;
    };
    runtime::audio::Mixer::instance().useSilent();
    // A sound is named by its record's id, so both records are in the resource manager before the
    // button is given the ids and receives input.
    for (const char* id : {"tap", "over"}) {
        auto record = make<common::net::resource::ResourceVo>();
        record->id = id;
        record->type = "mp3";
        record->setData(Tones::tone());
        common::manager::RM::getInstance()->add(record);
    }
    auto& centre = *common::center::SoundCenter::getInstance();
    auto button = onStage("btn.Five");
    button->sound_click = "tap";
    button->sound_hover = "over";
    host->pointerMove(50, 20);
    EXPECT_EQ(centre.soundCount("over"), 1);
    EXPECT_EQ(centre.soundCount("tap"), 0);
    host->pointerDown(50, 20);
    host->pointerUp(50, 20);
    host->pointerMove(500, 300);
    // The release and the departure add nothing: each count stays at one.
    EXPECT_EQ(centre.soundCount("tap"), 1);
    EXPECT_EQ(centre.soundCount("over"), 1);
    EXPECT_EQ(host->errors(), 0u);
    // The mixer outlives the case, so the sounds are stopped and one more frame is run before the
    // next case begins.
    runtime::audio::Mixer::instance().stopAll();
    host->frames(1);
}

TEST_F(Button, OnClickAddsAndRemovesOneListenerAndChains)
{
    auto button = onStage("btn.Five");
    EXPECT_EQ(button->onClick(count), button);
    // A second argument of true removes the listener; it is found again by the same object and
    // member function that were added.
    EXPECT_EQ(button->onClick(count, true), button);
    EXPECT_FALSE(button->hasEventListener(runtime::display::MouseEvent::CLICK));
    host->click(50, 20);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button, InTouchModePressAndReleaseAreTouchesAndClicksAreTaps)
{
    // Set before the button is made, so that it is in force when the button and onClick() choose
    // their event types.
    common::SysSetting::buttonUseTouchEvent = true;
    auto button = onStage("btn.Five");
    button->onClick(count);
    EXPECT_TRUE(button->hasEventListener(runtime::display::TouchEvent::TOUCH_TAP));
    EXPECT_FALSE(button->hasEventListener(runtime::display::MouseEvent::CLICK));
    EXPECT_FALSE(button->hasEventListener(runtime::display::MouseEvent::MOUSE_DOWN));
    host->pointerMove(50, 20);
    host->pointerDown(50, 20);
    EXPECT_EQ(button->status(), "down");
    host->pointerUp(50, 20);
    EXPECT_EQ(button->status(), "hover");
    // One tap counts once: it must not be heard a second time as a mouse click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, ItsChildrenNeverTakeThePointer)
{
    auto button = onStage("btn.Overlay");
    // With its children out of the pointer's reach, events have the button itself as target, so
    // crossing from the background to the overlay does not count as leaving it.
    EXPECT_FALSE(button->mouseChildren());
    EXPECT_FALSE(button->buttonMode());
}

TEST_F(Button, ASkinThatCannotShowStatesNamesItself)
{
    try {
        // The other skins are clips with frames or hold an mc_bg that has them; this one is a
        // plain sprite without either, so there is no frame to show a state with.
        make<QoButton>(skin("btn.Flat"));
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        EXPECT_NE(std::string(error.what()).find("btn.Flat"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("mc_bg"), std::string::npos) << error.what();
    }
}

TEST_F(Button, DisposedInItsOwnClickHandlerIsSafe)
{
    struct Owner : runtime::core::Object {
        Ref<QoButton> button;
        void clicked(runtime::core::Event&)
        {
            button->dispose();
            // Drops the owner's reference while the button's own click is still being dispatched,
            // so the dispatch must not depend on this Ref to keep the button alive.
            button = nullptr;
        }
    };
    auto owner = make<Owner>();
    owner->button = onStage("btn.Five");
    owner->button->onClick({owner.get(), &Owner::clicked});
    host->pointerMove(50, 20);
    host->click(50, 20);
    // Further movement and frames would reach any listener the disposed button had left on the
    // stage or the host.
    host->pointerMove(500, 300);
    host->frames(2);
    EXPECT_EQ(owner->button, nullptr);
    // Disposing also takes the button off the stage, with no removeChild() by the owner.
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(host->errors(), 0u);
}

} // namespace
