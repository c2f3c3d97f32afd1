/*
 * Pins the registry that hands views back by name: a later mapping replaces an earlier one, the
 * panel lookup yields null for a view that is no panel, and removing a name twice, or one that was
 * not mapped, does nothing.
 */
#include "tgu/ViewCenter.h"

#include "TGUTestSupport.h"

using namespace tgutest;
using runtime::core::make;
using tgu::ViewCenter;

class ViewCenterTest : public GameFixture {};

TEST_F(ViewCenterTest, ViewsByNameAndPanelsAmongThem)
{
    auto views = ViewCenter::getIns();
    EXPECT_EQ(ViewCenter::getIns(), views);
    auto first = make<runtime::display::Sprite>();
    auto second = make<runtime::display::Sprite>();
    auto screen = ShopScreen::getIns();

    EXPECT_EQ(views->getView("bg"), nullptr);
    views->mapView("bg", first);
    views->mapView("bg", second);
    EXPECT_EQ(views->getView("bg"), second);
    EXPECT_EQ(views->getPanel("bg"), nullptr) << "a view that is no game panel";
    views->mapView("shop", screen);
    EXPECT_EQ(views->getPanel("shop"), screen);
    EXPECT_EQ(views->getView("shop"), screen);
    EXPECT_EQ(views->getPanel("none"), nullptr);

    views->removeView("bg");
    views->removeView("bg");
    views->removeView("none");
    EXPECT_EQ(views->getView("bg"), nullptr);
    EXPECT_EQ(views->getPanel("shop"), screen);
    // Of bg and shop, shop alone is left; failed lookups and removals add no entry.
    EXPECT_EQ(views->viewDic.asObject().size(), 1U);
}
