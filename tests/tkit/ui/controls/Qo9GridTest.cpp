/*
 * Checks that a Qo9Grid reports the size of its centre while the shape it shows is larger by a
 * fixed border. Clip text read into the shared library supplies a frame with a scale grid, a panel
 * that places that frame scaled, and a plain shape without a grid. FramedUI binds the placed frame
 * to a member, so the same conversion can be seen inside an enclosing skin.
 */
#include "tkit/ui/controls/Qo9Grid.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Registry.h"
#include "tkit/ui/SkinError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

using runtime::clip::Library;
using runtime::core::make;
using runtime::core::Ref;
using tkit::ui::controls::Qo9Grid;

namespace demo {

// A panel whose background is a nine-slice box.
class FramedUI : public tkit::ui::UIComponent {
public:
    using UIComponent::UIComponent;
    // Carries the name the child has in box.Panel, and is listed in the describe macro so that
    // binding can find it.
    Ref<Qo9Grid> bg_frame;
    BOOST_DESCRIBE_CLASS(FramedUI, (UIComponent), (bg_frame), (), ())
};

} // namespace demo

namespace {

// A 60 by 40 frame whose centre is 40 by 20: ten pixels of border on each side.
constexpr const char* kClips = R"(sprite box.Frame grid=10,10,50,30
  shape rect=0,0,60,40 fill=#336699
sprite box.Panel
  place box.Frame as bg_frame at 30,40 scale=2
sprite box.Plain
  shape rect=0,0,60,40 fill=#336699
)";

class NineSliceBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        tkit::utils::core::registerFrameworkClasses();
        runtime::core::Registry::add<demo::FramedUI>("net.tesmo.demo.FramedUI");
        runtime::clip::ClipReader::readText(*Library::shared(), kClips, "box.clip", {});
    }
};

TEST_F(NineSliceBox, TheSizeIsTheCentresAndOnlyTheShapeIsShown)
{
    auto box = make<Qo9Grid>(Library::shared()->create("box.Frame"));
    EXPECT_DOUBLE_EQ(box->rect().width, 40);
    EXPECT_DOUBLE_EQ(box->rect().height, 20);
    EXPECT_DOUBLE_EQ(box->width(), 40);
    EXPECT_DOUBLE_EQ(box->height(), 20);
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0), box->grid());

    box->setWidth(100);
    box->setHeight(50);
    // The border adds 10 on each side, so 100 by 50 makes the shape 120 by 70. The size goes to
    // the shape and the box's own scale stays 1.
    EXPECT_DOUBLE_EQ(box->grid()->width(), 120);
    EXPECT_DOUBLE_EQ(box->grid()->height(), 70);
    EXPECT_DOUBLE_EQ(box->width(), 100);
    EXPECT_DOUBLE_EQ(box->scaleX(), 1);
}

TEST_F(NineSliceBox, AnAuthoredScaleBecomesTheShapesSizeInAnEnclosingSkin)
{
    auto panel = make<demo::FramedUI>(Library::shared()->create("box.Panel"));
    ASSERT_TRUE(panel->bg_frame);
    const auto& box = *panel->bg_frame;
    // Scale 2 turns the 60 by 40 frame into 120 by 80, border included, which leaves a centre of
    // 100 by 60. The box's scale then returns to 1; kept, it would enlarge the shape a second
    // time.
    EXPECT_DOUBLE_EQ(box.grid()->width(), 120);
    EXPECT_DOUBLE_EQ(box.grid()->height(), 80);
    EXPECT_DOUBLE_EQ(box.width(), 100);
    EXPECT_DOUBLE_EQ(box.height(), 60);
    EXPECT_DOUBLE_EQ(box.x(), 30);
    EXPECT_DOUBLE_EQ(box.y(), 40);
    EXPECT_DOUBLE_EQ(box.scaleX(), 1);
}

TEST_F(NineSliceBox, ASkinWithoutAScaleGridIsRefused)
{
    EXPECT_THROW(make<Qo9Grid>(Library::shared()->create("box.Plain")), tkit::ui::SkinError);
}

} // namespace
