/*
 * Checks how a component takes over a skin: its described fields are matched by name with the
 * skin's children, and nested components are put where those children stood. The demo classes
 * supply the fields, a small clip text supplies the skins, and the fixture registers the classes
 * and reads the clip before a test makes anything. Later tests cover rendering, data, size and
 * disposal. A headless host gives them frames, clicks and pixels.
 */
#include "tkit/ui/UIComponent.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/SimpleButton.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/text/TextField.h"
#include "tkit/display/QoSprite.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using runtime::clip::Library;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Registry;
using runtime::core::Value;
using runtime::display::DisplayObject;
using tkit::ui::UIComponent;

namespace demo {

// A small nested component: a label and a box.
class InnerUI : public UIComponent {
public:
    // The field name is the key: it has to equal the child's name in the skin.
    Ref<runtime::text::TextField> text_label;
    Ref<runtime::display::Shape> img_box;
    int skinCompletions = 0;

    void onSkinComplete() override { ++skinCompletions; }

    // The lists hold base classes, then public, protected and private members. Binding sees only
    // what is listed, so skinCompletions stays out.
    BOOST_DESCRIBE_CLASS(InnerUI, (UIComponent), (text_label, img_box), (), ())
};

class InnerPlusUI : public InnerUI {
public:
    // Adds nothing to its base; the distinct type is what the retyping test looks for.
    BOOST_DESCRIBE_CLASS(InnerPlusUI, (InnerUI), (), (), ())
};

// How short a screen is: one field per skin child it touches, one line that lists them, onSkinComplete.
class ScreenUI : public UIComponent {
public:
    // Builds its own skin, so the library must hold the clip before a screen is made. Derived
    // fields are set up after the base constructor, so they cannot be bound there; they are ready
    // when make returns.
    ScreenUI()
        : UIComponent(Library::shared()->create("demo.ScreenUI"))
    {
    }

    Ref<runtime::clip::SimpleButton> btn_ok;
    Ref<runtime::text::TextField> text_title;
    // A component type here makes the binding create an InnerUI around the child, where a plain
    // display type just refers to the child.
    Ref<InnerUI> ui_inner;

    void onSkinComplete() override
    {
        // Throws a SkinError that names the child if the skin lacks it, so the button is never
        // null below.
        requireChild(btn_ok != nullptr, "btn_ok");
        btn_ok->addEventListener(runtime::display::MouseEvent::CLICK, {this, &ScreenUI::okHandler});
        text_title->setText(greeting);
    }

    // Already has its value when onSkinComplete reads it, because the hook runs after
    // construction.
    std::string greeting = "Ready";
    int clicks = 0;
    bool disposeOnClick = false;

    // Only the three skin children are listed; the counter, the greeting and the flag are not
    // looked up in the skin.
    BOOST_DESCRIBE_CLASS(ScreenUI, (UIComponent), (btn_ok, text_title, ui_inner), (), ())

private:
    void okHandler(runtime::core::Event&)
    {
        ++clicks;
        if (disposeOnClick) {
            // Disposes the screen while its button's click is still being dispatched, so nothing
            // may use the screen after this call.
            dispose();
        }
    }
};

// The screen's inner child retyped before binding.
class HackedScreenUI : public ScreenUI {
public:
    // Runs before binding and replaces the class for one field by registered name. That class must
    // derive from InnerUI to fit the field.
    void hackUiMap(Value& map) override { map.asObject().set("ui_inner", Value("net.tesmo.demo.InnerPlusUI")); }
    BOOST_DESCRIBE_CLASS(HackedScreenUI, (ScreenUI), (), (), ())
};

// A field of an own display class that is not a component, and one of a class never registered.
class Unregistered : public UIComponent {};
class MarkerUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    // A display class that does not derive from UIComponent, so it is placed beside the skin's
    // child and does not wrap it.
    Ref<tkit::display::QoSprite> mc_marker;
    BOOST_DESCRIBE_CLASS(MarkerUI, (UIComponent), (mc_marker), (), ())
};
class BrokenUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    // The skin does have a child of this name, so the failure comes from the class alone.
    Ref<Unregistered> ui_inner;
    BOOST_DESCRIBE_CLASS(BrokenUI, (UIComponent), (ui_inner), (), ())
};

class PickUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    Ref<runtime::text::TextField> text_pick;
    BOOST_DESCRIBE_CLASS(PickUI, (UIComponent), (text_pick), (), ())
};

// A control that cannot work without its button.
class NeedsOkUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    Ref<runtime::clip::SimpleButton> btn_ok;
    // The throw leaves through make, so the caller gets no half-working control.
    void onSkinComplete() override { requireChild(btn_ok != nullptr, "btn_ok"); }
    BOOST_DESCRIBE_CLASS(NeedsOkUI, (UIComponent), (btn_ok), (), ())
};

// A number field named like a child of the skin.
class CountedUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    // A number cannot hold a display object, so the name match with the skin's button is an error.
    int btn_ok = 0;
    BOOST_DESCRIBE_CLASS(CountedUI, (UIComponent), (btn_ok), (), ())
};

// Holds one nested component.
class HolderUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    Ref<InnerUI> ui_inner;
    BOOST_DESCRIBE_CLASS(HolderUI, (UIComponent), (ui_inner), (), ())
};

// Counts the hooks.
class ProbeUI : public UIComponent {
public:
    using UIComponent::UIComponent;
    // Plain counters, left out of the description so that any skin fits this class.
    int renders = 0;
    int resets = 0;
    int updates = 0;
    int added = 0;
    int removed = 0;
    void onRender() override { ++renders; }
    void reset() override { ++resets; }
    void onDataUpdate() override { ++updates; }
    void onAddToStage() override { ++added; }
    void onRemoveFromStage() override { ++removed; }
    BOOST_DESCRIBE_CLASS(ProbeUI, (UIComponent), (), (), ())
};

} // namespace demo

namespace {

// Each unindented line starts a symbol that the library can create; the name after "as", or after
// "text", is what fields bind to. The odd positions, scales and rotation let tests see where a
// placement ends up.
constexpr const char* kClips = R"(sprite demo.ScreenUI
  place demo.Ok as btn_ok at 10,10
  text text_title dynamic 0,60,200,30 "Title"
  place demo.Inner as ui_inner at 100,100 scale=2 rot=30
  shape as mc_marker rect=0,0,5,5 fill=#0000ff at 300,20 scale=3
button demo.Ok
  up
    shape rect=0,0,40,20 fill=#ff0000
sprite demo.Inner
  text text_label dynamic 0,0,50,20 "inner"
  text text_pick dynamic 0,20,50,20 selectable "pick"
  shape as img_box rect=0,0,30,30 fill=#00ff00
sprite demo.HiddenInner
  place demo.Inner as ui_inner at 100,100 visible=0
sprite demo.Empty
  shape rect=0,0,10,10 fill=#000000
)";

class SkinnedComponent : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::core::Clock::useVirtual();
        tkit::utils::core::registerFrameworkClasses();
        // Binding finds the class of a field through these names, so each class needs its entry
        // before a component using it is made. Unregistered is left out on purpose.
        Registry::add<demo::InnerUI>("net.tesmo.demo.InnerUI");
        Registry::add<demo::InnerPlusUI>("net.tesmo.demo.InnerPlusUI");
        Registry::add<demo::ScreenUI>("net.tesmo.demo.ScreenUI");
        Registry::add<demo::HackedScreenUI>("net.tesmo.demo.HackedScreenUI");
        Registry::add<demo::MarkerUI>("net.tesmo.demo.MarkerUI");
        Registry::add<demo::BrokenUI>("net.tesmo.demo.BrokenUI");
        Registry::add<demo::ProbeUI>("net.tesmo.demo.ProbeUI");
        Registry::add<demo::PickUI>("net.tesmo.demo.PickUI");
        Registry::add<demo::NeedsOkUI>("net.tesmo.demo.NeedsOkUI");
        Registry::add<demo::CountedUI>("net.tesmo.demo.CountedUI");
        Registry::add<demo::HolderUI>("net.tesmo.demo.HolderUI");
        // Fills the shared library, from which ScreenUI's constructor and the tests create their
        // skins.
        runtime::clip::ClipReader::readText(*Library::shared(), kClips, "demo.clip", {});
        stage = make<runtime::display::Stage>();
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        // The sink captures this fixture, so the earlier one is kept and put back in TearDown;
        // otherwise later log lines would reach a destroyed object.
        previous = runtime::core::Log::setSink(
            [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { runtime::core::Log::setSink(previous); }

    Ref<runtime::display::Stage> stage;
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
    std::vector<std::string> lines;
    runtime::core::Log::Sink previous;
};

TEST_F(SkinnedComponent, AScreenBindsItsChildrenAndAnswersARealClick)
{
    auto screen = make<demo::ScreenUI>();
    stage->addChild(screen);
    ASSERT_TRUE(screen->btn_ok && screen->text_title && screen->ui_inner);
    // The clip says "Title"; "Ready" shows that onSkinComplete ran after the field was bound.
    EXPECT_EQ(screen->text_title->text(), "Ready");
    EXPECT_EQ(screen->ui_inner->text_label->text(), "inner");
    // The nested component goes through its own binding, and its hook runs once.
    EXPECT_EQ(screen->ui_inner->skinCompletions, 1);
    EXPECT_EQ(screen->skin()->parent(), screen.get());
    // The button covers 10 to 50 across and 10 to 30 down, so this click hits it and the next one
    // misses: one click in all.
    host->click(20, 20);
    host->click(250, 400);
    EXPECT_EQ(screen->clicks, 1);
    // The host counts errors, so a fault inside a handler shows up here.
    EXPECT_EQ(host->errors(), 0u);
}

TEST_F(SkinnedComponent, ANestedComponentStandsWhereItsChildStood)
{
    // Measures the skin with no component around it first, to have values to compare with.
    auto bare = Library::shared()->create("demo.ScreenUI");
    stage->addChild(bare);
    // Child 2 of the inner symbol is img_box, after text_label at 0 and text_pick at 1. Its bounds
    // are taken in stage coordinates.
    auto bareBox = runtime::core::cast<runtime::display::DisplayObjectContainer>(
        runtime::core::cast<runtime::display::DisplayObjectContainer>(bare)->getChildByName("ui_inner"))
                       ->getChildAt(2)
                       ->getBounds(stage.get());
    auto bareDepth = runtime::core::cast<runtime::display::DisplayObjectContainer>(bare)->getChildIndex(
        *runtime::core::cast<runtime::display::DisplayObjectContainer>(bare)->getChildByName("ui_inner"));
    stage->removeChild(*bare);

    auto screen = make<demo::ScreenUI>();
    stage->addChild(screen);
    auto inner = screen->ui_inner;
    auto skin = screen->skinAsContainer();
    EXPECT_EQ(inner->parent(), skin.get());
    // The component takes over the child's depth, so what overlaps what stays the same.
    EXPECT_EQ(skin->getChildIndex(*inner), bareDepth);
    EXPECT_DOUBLE_EQ(inner->x(), 100);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 2);
    EXPECT_NEAR(inner->rotation(), 30, 1e-9);
    auto child = inner->skin();
    // The placement moves from the child to the component and the child is reset. If both kept it,
    // the scale of 2 would apply twice and give 4.
    EXPECT_DOUBLE_EQ(child->x(), 0);
    EXPECT_DOUBLE_EQ(child->scaleX(), 1);
    EXPECT_DOUBLE_EQ(child->rotation(), 0);
    auto box = inner->img_box->getBounds(stage.get());
    // Equal stage bounds prove that the moved placement draws the box in the same spot.
    EXPECT_NEAR(box.x, bareBox.x, 1e-6);
    EXPECT_NEAR(box.y, bareBox.y, 1e-6);
    EXPECT_NEAR(box.width, bareBox.width, 1e-6);
    EXPECT_NEAR(box.height, bareBox.height, 1e-6);
}

TEST_F(SkinnedComponent, ANestedComponentTakesItsChildsVisibility)
{
    auto holder = make<demo::HolderUI>(Library::shared()->create("demo.HiddenInner"));
    stage->addChild(holder);
    const auto& inner = holder->ui_inner;
    // Visibility moves like the placement. Were the skin hidden too, showing the component would
    // reveal nothing.
    EXPECT_FALSE(inner->visible());
    EXPECT_TRUE(inner->skin()->visible());
    // The green box of the inner skin at (100, 100): shown only with the component.
    const auto green = [this] { return host->pixels()[110 * host->pixelWidth() + 110] == 0xFF00FF00; };
    // Pixels change only when a frame is drawn, so each check needs a frame first.
    host->frames(1);
    EXPECT_FALSE(green());
    inner->setVisible(true);
    host->frames(1);
    EXPECT_TRUE(green());
}

TEST_F(SkinnedComponent, StaticTextStopsTakingThePointerSelectableTextKeepsIt)
{
    auto screen = make<demo::ScreenUI>();
    // The title is not marked selectable in the clip, so binding turns its pointer input off and
    // clicks can reach what lies beneath.
    EXPECT_FALSE(screen->text_title->mouseEnabled());
    EXPECT_FALSE(screen->text_title->mouseWheelEnabled());

    auto pick = make<demo::PickUI>(Library::shared()->create("demo.Inner"));
    ASSERT_TRUE(pick->text_pick);
    EXPECT_TRUE(pick->text_pick->mouseEnabled());
    EXPECT_TRUE(pick->text_pick->mouseWheelEnabled());
}

TEST_F(SkinnedComponent, ARetypedFieldGetsTheDerivedClass)
{
    auto screen = make<demo::HackedScreenUI>();
    // The field's type says only InnerUI; the cast gives null unless the object was really made as
    // the derived class.
    EXPECT_NE(std::dynamic_pointer_cast<demo::InnerPlusUI>(screen->ui_inner), nullptr);
}

TEST_F(SkinnedComponent, AnOwnDisplayClassIsPlacedJustBelowItsChild)
{
    auto marker = make<demo::MarkerUI>(Library::shared()->create("demo.ScreenUI"));
    ASSERT_TRUE(marker->mc_marker);
    auto skin = marker->skinAsContainer();
    // The child stays in the skin under its name, so the sprite and the child are both there to
    // compare.
    auto child = skin->getChildByName("mc_marker");
    EXPECT_EQ(marker->mc_marker->parent(), skin.get());
    // One index lower means drawn just beneath the child.
    EXPECT_EQ(skin->getChildIndex(*marker->mc_marker) + 1, skin->getChildIndex(*child));
    // The sprite takes the placement of 300 and scale 3, and the child goes back to 0 and 1.
    EXPECT_DOUBLE_EQ(marker->mc_marker->x(), 300);
    EXPECT_DOUBLE_EQ(marker->mc_marker->scaleX(), 3);
    EXPECT_DOUBLE_EQ(child->x(), 0);
    EXPECT_DOUBLE_EQ(child->scaleX(), 1);
}

TEST_F(SkinnedComponent, FaultsOfTheSkinAndOfTheClassesNameTheirCause)
{
    try {
        // This skin holds a single unnamed shape, so btn_ok stays null and the hook throws.
        make<demo::NeedsOkUI>(Library::shared()->create("demo.Empty"));
        FAIL() << "no error";
    } catch (const tkit::ui::SkinError& error) {
        // The message has to name both the skin's symbol and the absent child.
        EXPECT_NE(std::string(error.what()).find("demo.Empty"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("btn_ok"), std::string::npos) << error.what();
    }
    EXPECT_THROW(make<demo::BrokenUI>(Library::shared()->create("demo.ScreenUI")), tkit::utils::ClassNotFoundError);
    EXPECT_THROW(make<demo::CountedUI>(Library::shared()->create("demo.ScreenUI")), tkit::ui::SkinError);
}

TEST_F(SkinnedComponent, AnEmptySkinBindsNothing)
{
    auto probe = make<demo::ProbeUI>();
    // A null skin is reported with one log line and does not throw.
    probe->setSkin(nullptr);
    EXPECT_EQ(probe->skin(), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"皮肤设置不能为空!"});
}

TEST_F(SkinnedComponent, ASkinInAParentIsReplacedAtItsDepth)
{
    auto holder = make<runtime::display::Sprite>();
    // A shape on either side puts the skin at index 1, so a component added at the bottom or on
    // top would be noticed.
    holder->addChild(make<runtime::display::Shape>());
    auto skin = holder->addChild(Library::shared()->create("demo.Inner"));
    holder->addChild(make<runtime::display::Shape>());
    skin->setPosition(40, 50);
    auto probe = make<demo::ProbeUI>(skin);
    EXPECT_EQ(probe->parent(), holder.get());
    EXPECT_EQ(holder->getChildIndex(*probe), 1);
    // Unlike a nested child, a skin given directly keeps its own position: the component stands at
    // 0 and the skin stays at 40.
    EXPECT_DOUBLE_EQ(probe->x(), 0);
    EXPECT_DOUBLE_EQ(probe->scaleX(), 1);
    EXPECT_DOUBLE_EQ(skin->x(), 40);
}

TEST_F(SkinnedComponent, RenderRequestsBeforeAPassGiveOneRender)
{
    auto probe = make<demo::ProbeUI>();
    // Off the stage a request is remembered but not carried out, however many frames pass.
    probe->sendRender();
    host->frames(1);
    EXPECT_EQ(probe->renders, 0);
    EXPECT_TRUE(probe->renderWanted());

    stage->addChild(probe);
    EXPECT_EQ(probe->added, 1);
    probe->sendRender();
    probe->sendRender();
    // The request kept from before and the two new ones are served by one render.
    host->frames(1);
    EXPECT_EQ(probe->renders, 1);
    host->frames(1);
    EXPECT_EQ(probe->renders, 1);

    // Adding a child does not ask for a render; only sendRender does.
    probe->addChild(make<runtime::display::Shape>());
    host->frames(1);
    EXPECT_EQ(probe->renders, 1);
    probe->sendRender();
    host->frames(1);
    EXPECT_EQ(probe->renders, 2);

    stage->removeChild(*probe);
    EXPECT_EQ(probe->removed, 1);
    // Once removed, the component is back to only remembering requests.
    probe->sendRender();
    host->frames(1);
    EXPECT_EQ(probe->renders, 2);
}

TEST_F(SkinnedComponent, DataWritesResetThenUpdateEachTime)
{
    auto probe = make<demo::ProbeUI>();
    probe->setData(Value("a"));
    // Writing an equal value is not skipped: both hooks run again.
    probe->setData(Value("a"));
    EXPECT_EQ(probe->resets, 2);
    EXPECT_EQ(probe->updates, 2);
    EXPECT_EQ(probe->data().toString(), "a");
}

TEST_F(SkinnedComponent, FixedSizeIgnoresTheSkin)
{
    // With false as the second argument the width starts at the default size, whatever the skin
    // measures, and setting it stores a number without scaling.
    auto fixed = make<demo::ProbeUI>(Library::shared()->create("demo.Inner"), false);
    EXPECT_DOUBLE_EQ(fixed->width(), UIComponent::kDefaultSize);
    fixed->setWidth(300);
    EXPECT_DOUBLE_EQ(fixed->width(), 300);
    EXPECT_DOUBLE_EQ(fixed->scaleX(), 1);

    auto sized = make<demo::ProbeUI>(Library::shared()->create("demo.Empty"));
    EXPECT_DOUBLE_EQ(sized->width(), 10);
    // This skin is 10 wide, so a width of 20 is reached by scaling: 20 / 10 = 2.
    sized->setWidth(20);
    EXPECT_DOUBLE_EQ(sized->scaleX(), 2);
}

TEST_F(SkinnedComponent, RemovingAStrangerChangesNothing)
{
    auto probe = make<demo::ProbeUI>();
    auto stranger = make<runtime::display::Shape>();
    // Removing an object that is not a child hands it back and does not throw.
    EXPECT_EQ(probe->removeChild(*stranger), stranger);
    EXPECT_EQ(probe->numChildren(), 0);
}

TEST_F(SkinnedComponent, DisposingOnTheStageSkipsTheRemovalHook)
{
    auto probe = make<demo::ProbeUI>();
    stage->addChild(probe);
    probe->dispose();
    EXPECT_EQ(probe->parent(), nullptr);
    // dispose takes the probe off the stage without calling onRemoveFromStage, so cleanup that
    // must also happen on disposal cannot rely on that hook.
    EXPECT_EQ(probe->removed, 0);
    EXPECT_EQ(probe->listenerRecordCount(), 0u);
}

TEST_F(SkinnedComponent, AScreenDisposedInItsOwnClickHandlerIsSafe)
{
    {
        // The inner block drops the test's reference, leaving the screen's life to the stage and
        // whoever dispatches the click.
        auto screen = make<demo::ScreenUI>();
        screen->disposeOnClick = true;
        stage->addChild(screen);
    }
    // The handler takes the screen off the stage in the middle of the click, so the object has to
    // last until the dispatch is over.
    host->click(20, 20);
    host->frames(1);
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(host->errors(), 0u);
}

} // namespace
