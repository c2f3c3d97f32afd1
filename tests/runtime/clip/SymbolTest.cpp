#include "ClipTestStage.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/clip/SymbolSprite.h"
#include "runtime/core/Registry.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Ease.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace runtime::clip {
namespace {

class Symbols : public ClipTestStage {
protected:
    void SetUp() override { read({"all.clip", "playback.clip"}); }
};

TEST_F(Symbols, ChildSettingsReachTheirObjects)
{
    auto panel = core::cast<display::DisplayObjectContainer>(library_->create("ui.Panel"));
    ASSERT_NE(panel, nullptr);
    auto box = panel->getChildByName("box");
    auto tinted = panel->getChildByName("tinted");
    ASSERT_TRUE(box && tinted);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(box->alpha(), 0.5);
    EXPECT_EQ(box->blendMode(), display::BlendMode::Layer);
    EXPECT_EQ(box->filters().size(), 3U);
    EXPECT_EQ(box->colorTransform().redMultiplier, 0.5);
    EXPECT_EQ(box->colorTransform().redOffset, 127.5);
    ASSERT_TRUE(box->scale9Grid().has_value());
    EXPECT_EQ(box->scale9Grid()->x, 1);
    // Mirrored, scaled by 2 and turned by 45 degrees about its pivot 1,2, which sits at 5,6.
    EXPECT_NEAR(box->matrix().apply(geom::Point{1, 2}).x, 5, 1e-9);
    EXPECT_NEAR(box->matrix().apply(geom::Point{1, 2}).y, 6, 1e-9);
    EXPECT_LT(box->matrix().a * box->matrix().d - box->matrix().b * box->matrix().c, 0); // a flip
    EXPECT_EQ(tinted->mask(), box);
    EXPECT_EQ(tinted->scaleY(), 3);

    auto title = core::cast<text::TextField>(panel->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hi");
    EXPECT_EQ(title->x(), 10);
    EXPECT_EQ(title->maxChars(), 12);
}

TEST_F(Symbols, ArtStandsWhereItsDrawingHasIt)
{
    auto panel = core::cast<display::DisplayObjectContainer>(library_->create("ui.Panel"));
    auto tinted = panel->getChildByName("tinted");
    tinted->setMatrix({}); // its own place only
    tinted->setMask(nullptr);
    geom::Rectangle bounds = tinted->getBounds(tinted.get());
    // The circle of the drawing, at 100,10 with a radius of 10, with room for a filter's shadow.
    EXPECT_TRUE(bounds.containsRect({90, 0, 20, 20})) << bounds.x << "," << bounds.y << " " << bounds.width;
    EXPECT_LT(bounds.width, 40);
    EXPECT_TRUE(tinted->hitTestPoint(100, 10, true));
    EXPECT_FALSE(tinted->hitTestPoint(91, 1, true)); // inside the box, outside the circle
}

TEST_F(Symbols, RigPartsFollowTheirPoses)
{
    auto walker = core::cast<MovieClip>(library_->create("anim.Walker"));
    ASSERT_NE(walker, nullptr);
    stage_->addChild(walker);
    auto body = core::cast<display::DisplayObjectContainer>(walker->getChildByName("body"));
    ASSERT_NE(body, nullptr);
    auto eye = core::cast<display::DisplayObjectContainer>(body->getChildByName("eye"));
    ASSERT_NE(eye, nullptr) << "a part lives inside its parent part";
    EXPECT_TRUE(eye->getChildAt(0)->visible());
    EXPECT_FALSE(eye->getChildAt(1)->visible());
    walker->gotoAndStop(12);
    EXPECT_NEAR(body->rotation(), 10, 1e-9);
    EXPECT_FALSE(eye->getChildAt(0)->visible());
    EXPECT_TRUE(eye->getChildAt(1)->visible());
    walker->gotoAndStop(6);
    EXPECT_NEAR(body->rotation(), 10 * tween::Ease::cubicOut(5.0 / 11), 1e-9);
    walker->gotoAndStop(24); // `pose 24 = 1`
    EXPECT_NEAR(body->rotation(), 0, 1e-9);
    EXPECT_TRUE(eye->getChildAt(0)->visible());
    // At rest a part turns about its pivot: the pivot stays where the drawing has it.
    walker->gotoAndStop(12);
    geom::Point pivot = body->matrix().apply(geom::Point{20, 20});
    EXPECT_NEAR(pivot.x, 20, 1e-9);
    EXPECT_NEAR(pivot.y, 15, 1e-9); // moved up by the pose's y=-5
}

TEST_F(Symbols, NestedClipsStartAsTheirSettingsSay)
{
    auto poser = core::cast<MovieClip>(library_->create("t.Poser"));
    stage_->addChild(poser);
    auto posed = core::cast<MovieClip>(poser->getChildByName("posed"));
    auto once = core::cast<MovieClip>(poser->getChildByName("once"));
    auto still = core::cast<MovieClip>(poser->getChildByName("still"));
    for (int i = 0; i < 9; ++i) {
        stage_->hostEnterFrame();
    }
    EXPECT_EQ(posed->currentFrame(), 2);
    EXPECT_FALSE(posed->isPlaying());
    EXPECT_EQ(once->currentFrame(), 4);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(still->currentFrame(), 1);
}

class Card : public SymbolSprite {
public:
    core::Ref<display::DisplayObject> face;

protected:
    void constructed() override
    {
        SymbolSprite::constructed();
        face = getChildByName("face");
    }
};

TEST_F(Symbols, SpriteClassFindsItsChildrenInConstructed)
{
    core::Registry::add<Card>("t.Card");
    auto card = core::cast<Card>(library_->create("t.Card"));
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->face, nullptr);
}

TEST_F(Symbols, SymbolDeclaringAnUnregisteredClassIsShownWithoutIt)
{
    auto shot = core::cast<MovieClip>(library_->create("scene.Shot"));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->totalFrames(), 300);
    EXPECT_NE(shot->getChildByName("panel"), nullptr);
}

// A skin made by name, not placed, carries its own nine-slice grid: the symbol's.
TEST_F(Symbols, SpriteAndClipSymbolsCarryTheirGrid)
{
    ClipReader::readText(*library_,
        "sprite skin.Tip grid=10,8,50,30\n  shape rect=0,0,60,40 fill=#ffeecc\n"
        "clip skin.Frame frames 2 grid=4,4,16,16\n  shape rect=0,0,20,20 fill=#ccddee\n",
        "skins.clip", kFixtures);
    for (const auto& [name, grid] : {std::pair{"skin.Tip", geom::Rectangle{10, 8, 40, 22}},
             std::pair{"skin.Frame", geom::Rectangle{4, 4, 12, 12}}}) {
        auto skin = library_->create(name);
        ASSERT_NE(skin, nullptr);
        ASSERT_TRUE(skin->scale9Grid().has_value()) << name;
        EXPECT_EQ(*skin->scale9Grid(), grid) << name;
    }
    EXPECT_FALSE(library_->create("t.Box")->scale9Grid().has_value());
}

TEST_F(Symbols, LibraryBitmapsAreDrawnOnceAndShared)
{
    auto dot = library_->createBitmapData("pic.Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot, library_->createBitmapData("pic.Dot"));
    EXPECT_GE(dot->width(), 40); // a circle of 20 drawn at scale 2
    EXPECT_EQ(library_->createBitmapData("ui.Panel"), nullptr);
}

} // namespace
} // namespace runtime::clip
