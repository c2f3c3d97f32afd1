/*
 * Follows pop-up screens through opening, fading, closing and reopening, for screens kept between
 * visits and for those rebuilt each time. The singleton registry decides which object getIns
 * returns, while the pop layer holds what is on show, and the two can let go at different moments.
 * Closing normally ends only after the fade, so the tests advance the host clock past it before
 * they look at the result. Hook and click counters show which object was reached, and how often.
 */
#include "TGUTestSupport.h"

#include "common/driver/StageDriver.h"

using namespace tgutest;

class TGUPopPanelTest : public GameFixture {
protected:
    // A click in the middle of the stage, after the fade-in.
    void showAndClick(const Ref<CountingScreen>& screen)
    {
        screen->popIn();
        host->advance(kPastFadeMs);
        host->click(400, 300);
        // Full opacity confirms that the fade-in had ended.
        EXPECT_EQ(screen->alpha(), 1);
    }
};

TEST_F(TGUPopPanelTest, RetainedScreenIsTheSameObjectOnEveryVisitWithItsHooksAndListeners)
{
    auto shop = ShopScreen::getIns();
    showAndClick(shop);
    EXPECT_EQ(shop->clicks, 1);
    EXPECT_EQ(shop->inits, 1);

    shop->showOut();
    EXPECT_EQ(shop->resets, 0) << "reset waits for the end of the fade";
    host->advance(kPastFadeMs);
    EXPECT_EQ(shop->parent(), nullptr);
    EXPECT_EQ(shop->resets, 1);
    EXPECT_EQ(shop->alpha(), 0);
    EXPECT_EQ(order(), "") << "the mask left with the screen";
    EXPECT_EQ(ShopScreen::getIns(), shop);

    // Its own click listener survived the close.
    showAndClick(ShopScreen::getIns());
    EXPECT_EQ(shop->clicks, 2);
    // init runs again on every visit, while reset stays at one because the second visit hasn't
    // been closed yet.
    EXPECT_EQ(shop->inits, 2);
    EXPECT_EQ(shop->resets, 1);
    EXPECT_EQ(pop()->panels().size(), 1U);
}

TEST_F(TGUPopPanelTest, ScreenNotRetainedIsDestroyedAndForgottenAfterItsFade)
{
    auto card = CardScreen::getIns();
    auto opener = ShopScreen::getIns();
    // The opener is passed so that the destroyed screen has a reference to give up, which is
    // checked through openPanel below.
    card->popInWith(opener);
    host->advance(kPastFadeMs);
    card->showOut();
    EXPECT_EQ(CardScreen::getIns(), card) << "still registered while it fades";
    host->advance(kPastFadeMs);
    EXPECT_EQ(card->parent(), nullptr);
    // A destroyed screen isn't reset for another visit; it loses its opener, its listeners and its
    // registration instead.
    EXPECT_EQ(card->resets, 0);
    EXPECT_EQ(card->openPanel, nullptr);
    EXPECT_EQ(card->listenerRecordCount(), 0U);
    EXPECT_FALSE(Singleton::hasIns<CardScreen>());

    auto next = CardScreen::getIns();
    // The test still holds the old card, so the new one can't happen to reuse its address.
    EXPECT_NE(next, card);
    showAndClick(next);
    EXPECT_EQ(next->clicks, 1);
    EXPECT_EQ(card->clicks, 0);
}

TEST_F(TGUPopPanelTest, ShowOutAndRemoveForgetsAtOnceAndTheSuccessorStaysRegistered)
{
    auto shop = ShopScreen::getIns();
    // The names are what order() prints, which lets the two screens of one class be told apart.
    shop->setName("old");
    showAndClick(shop);
    // Turns retention off and frees the registry entry at once, but the screen stays on the layer
    // until its fade ends.
    shop->showOutAndRemove();
    EXPECT_FALSE(shop->buffMode);
    auto successor = ShopScreen::getIns();
    successor->setName("new");
    EXPECT_NE(successor, shop);
    EXPECT_EQ(shop->parent(), layer().get()) << "the old one still fades out";

    // Shown while the old one fades: the end of the old one's fade leaves the new one registered.
    successor->popIn();
    // The mask, printed as m, lies between the fading screen and the new one.
    EXPECT_EQ(order(), "old m new");
    host->advance(kPastFadeMs);
    EXPECT_EQ(order(), "m new");
    EXPECT_EQ(shop->resets, 0);
    EXPECT_EQ(shop->listenerRecordCount(), 0U);
    EXPECT_EQ(ShopScreen::getIns(), successor);
    host->click(400, 300);
    EXPECT_EQ(successor->clicks, 1);
    EXPECT_EQ(shop->clicks, 1);
}

TEST_F(TGUPopPanelTest, PopInWithKeepsTheOpenerUntilAnotherIsGiven)
{
    auto shop = ShopScreen::getIns();
    auto opener = CardScreen::getIns();
    shop->popInWith(opener);
    EXPECT_EQ(shop->openPanel, opener);
    EXPECT_EQ(pop()->panels().back(), shop);
    // Without an argument the stored opener stays as it is, and the panel isn't entered twice.
    shop->popInWith();
    EXPECT_EQ(shop->openPanel, opener);
    EXPECT_EQ(pop()->panels().size(), 1U) << "popped again, one entry";

    // A retained screen keeps its opener across a close.
    shop->showOut();
    host->advance(kPastFadeMs);
    EXPECT_EQ(shop->openPanel, opener);
}

TEST_F(TGUPopPanelTest, ScreensStayWhereTheyWerePutOnEveryResize)
{
    auto shop = ShopScreen::getIns();
    EXPECT_EQ(shop->x(), 0);
    EXPECT_EQ(shop->y(), 0);
    // Moved off the origin first, so that a resize which re-centred or reset the screen would
    // show.
    shop->setPosition(30, 40);
    shop->popIn();
    stage->hostResize(1000, 700, 1);
    EXPECT_EQ(shop->x(), 30);
    EXPECT_EQ(shop->y(), 40);
}

TEST_F(TGUPopPanelTest, ScreensRebuiltOnEveryVisitLeaveNoObjectBehind)
{
    constexpr int kVisits = 50;
    auto visit = [this] {
        auto card = CardScreen::getIns();
        card->popInWith(ShopScreen::getIns());
        host->advance(kPastFadeMs);
        host->click(400, 300);
        card->showOut();
        host->advance(kPastFadeMs);
    };
    // One visit before counting creates what is kept for good, such as the retained shop. After
    // that, a visit must leave the count of live objects unchanged.
    visit();
    const std::size_t live = runtime::core::Object::live();
    for (int i = 0; i < kVisits; ++i) {
        visit();
    }
    EXPECT_EQ(runtime::core::Object::live(), live);
}

// Closes itself from its own click: without a fade, the whole close runs inside the handler.
class SelfClosingScreen : public CountingScreen {
public:
    SelfClosingScreen() { buffMode = false; }
    static Ref<SelfClosingScreen> getIns() { return Singleton::getInstanceOrCreate<SelfClosingScreen>(); }

protected:
    void constructed() override
    {
        // The base goes first, so its counting listener is registered ahead of close, and the
        // click that closes the screen is still counted.
        CountingScreen::constructed();
        addEventListener(runtime::display::MouseEvent::CLICK, {this, &SelfClosingScreen::close});
    }

private:
    void close() { showOutAndRemove(); }
};

TEST_F(TGUPopPanelTest, ScreenThatClosesItselfFromItsClickIsGoneWithinTheHandler)
{
    // With no fade time the close doesn't wait for the clock and is over when the click returns.
    common::SysSetting::alphaPopPanelTime = 0;
    // Only a weak reference is kept, so the test itself doesn't hold the screen alive.
    std::weak_ptr<SelfClosingScreen> first = SelfClosingScreen::getIns();
    first.lock()->popIn();
    host->click(400, 300);
    EXPECT_TRUE(first.expired()) << "nothing holds a closed screen";
    EXPECT_TRUE(pop()->panels().empty());
    EXPECT_EQ(order(), "");

    // This time a strong reference is held, because the counters are read after the screen has
    // closed.
    auto next = SelfClosingScreen::getIns();
    next->popIn();
    host->click(400, 300);
    EXPECT_EQ(next->clicks, 1);
    EXPECT_EQ(next->parent(), nullptr);
}

// Uses plain TEST instead of the fixture, which would start the application and with it the stage
// keeper.
TEST(TGUPopPanelBeforeStage, BuildingAScreenNeedsTheStageKeeper)
{
    try {
        ShopScreen::getIns();
        FAIL() << "built without a stage keeper";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), common::driver::StageDriver::kNotInstalled);
    }
    // A build that throws must not leave an entry that a later getIns would return.
    EXPECT_FALSE(Singleton::hasIns<ShopScreen>());
}
