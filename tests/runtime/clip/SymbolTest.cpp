/*
 * Builds symbols from clip texts and checks the display objects that come out: their settings,
 * geometry, rig poses, nested playback, classes, grids and shared bitmaps. The fixture reads two
 * clip files into a library before a test starts; a test then creates a symbol by name, finds its
 * children by name and steps it with gotoAndStop or stage ticks. Some tests read more clip text
 * into the same library, which can build on symbols that are already there. Expected numbers
 * follow from the clip texts and the drawing, so a change to either can move them.
 */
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

#include <cmath>
#include <filesystem>
#include <string_view>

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
    // Half the red plus 127.5 goes halfway towards full red: 0 becomes 127.5, and 255 stays 255.
    EXPECT_EQ(box->colorTransform().redOffset, 127.5);
    ASSERT_TRUE(box->scale9Grid().has_value());
    EXPECT_EQ(box->scale9Grid()->x, 1);
    // Mirrored, scaled by 2 and turned by 45 degrees about its pivot 1,2, which sits at 5,6.
    EXPECT_NEAR(box->matrix().apply(geom::Point{1, 2}).x, 5, 1e-9);
    EXPECT_NEAR(box->matrix().apply(geom::Point{1, 2}).y, 6, 1e-9);
    // The determinant is negative only when an odd number of axes is mirrored; turning and
    // positive scaling cannot make it so.
    EXPECT_LT(box->matrix().a * box->matrix().d - box->matrix().b * box->matrix().c, 0); // a flip
    EXPECT_EQ(tinted->mask(), box);
    EXPECT_EQ(tinted->scaleY(), 3);

    auto title = core::cast<text::TextField>(panel->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hi");
    EXPECT_EQ(title->x(), 10);
    EXPECT_EQ(title->maxChars(), 12);
    EXPECT_EQ(title->textLanguage(), "ja");
}

TEST_F(Symbols, ArtStandsWhereItsDrawingHasIt)
{
    auto panel = core::cast<display::DisplayObjectContainer>(library_->create("ui.Panel"));
    auto tinted = panel->getChildByName("tinted");
    tinted->setMatrix({}); // its own place only
    tinted->setMask(nullptr);
    // Measured in the object's own space, so the position of the panel and of the object in it
    // plays no part.
    geom::Rectangle bounds = tinted->getBounds(tinted.get());
    // The circle of the drawing, at 100,10 with a radius of 10, with room for a filter's shadow.
    EXPECT_TRUE(bounds.containsRect({90, 0, 20, 20})) << bounds.x << "," << bounds.y << " " << bounds.width;
    // The circle alone is 20 wide, which leaves less than 20 for the shadow.
    EXPECT_LT(bounds.width, 40);
    EXPECT_TRUE(tinted->hitTestPoint(100, 10, true));
    // The point is 9 left of and 9 above the centre, about 12.7 away, so only a test by shape can
    // tell that it misses a radius of 10.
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
    // The eye holds both of its arts as children, and a pose picks one by making it visible.
    EXPECT_TRUE(eye->getChildAt(0)->visible());
    EXPECT_FALSE(eye->getChildAt(1)->visible());
    walker->gotoAndStop(12);
    EXPECT_NEAR(body->rotation(), 10, 1e-9);
    EXPECT_FALSE(eye->getChildAt(0)->visible());
    EXPECT_TRUE(eye->getChildAt(1)->visible());
    walker->gotoAndStop(6);
    // Frame 6 is 5 steps into the 11 from frame 1 to frame 12. An even turn would give about 4.5
    // degrees here, so the check also covers the easing.
    EXPECT_NEAR(body->rotation(), 10 * tween::Ease::cubicOut(5.0 / 11), 1e-9);
    walker->gotoAndStop(24); // `pose 24 = 1`
    EXPECT_NEAR(body->rotation(), 0, 1e-9);
    EXPECT_TRUE(eye->getChildAt(0)->visible());
    // At rest a part turns about its pivot: the pivot stays where the drawing has it.
    walker->gotoAndStop(12);
    // Turning about the pivot leaves that point alone, so only the pose's own shift shows: 20 - 5
    // = 15.
    geom::Point pivot = body->matrix().apply(geom::Point{20, 20});
    EXPECT_NEAR(pivot.x, 20, 1e-9);
    EXPECT_NEAR(pivot.y, 15, 1e-9); // moved up by the pose's y=-5
}

// A knight is the blob with a plume on its body and a new eye; a parade plays the blob's walk on it,
// then, by a key's do=, the blob's bow.
class RigsMadeFromRigs : public Symbols {
protected:
    void SetUp() override
    {
        // The base files come first, because the text below builds on their cast.Blob and
        // anim.Walker.
        Symbols::SetUp();
        // The eye names no parent here and is still expected inside the body, taken over from the
        // base rig. The plume is new and has to name its own.
        ClipReader::readText(*library_,
            "rig cast.Knight base=cast.Blob\n"
            "  part plume \"art.svg#spare\" at 30,0 pivot=30,0 parent=body\n"
            "  part eye \"art.svg#box\" \"art.svg#spare\" pivot=30,10\n"
            "clip anim.Bow rig=cast.Blob frames 10\n"
            "  pose 1 body rot=0\n"
            "  pose 10 body rot=-30\n"
            "clip t.Parade frames 40\n"
            "  place anim.Walker as knight rig=cast.Knight\n"
            "    key 20 do=anim.Bow\n"
            "  place anim.Walker as blob\n",
            "knight.clip", kFixtures);
        parade_ = core::cast<MovieClip>(library_->create("t.Parade"));
        stage_->addChild(parade_);
    }
    // Looks a part up by way of the child's body, and gives null when the child, its body or the
    // part is missing. It searches afresh on each call, so it also works after a key has changed
    // what the child plays.
    core::Ref<display::DisplayObjectContainer> part(const char* child, const char* name) const
    {
        auto figure = core::cast<display::DisplayObjectContainer>(parade_->getChildByName(child));
        auto body = figure ? core::cast<display::DisplayObjectContainer>(figure->getChildByName("body")) : nullptr;
        // The string_view makes this a comparison of text; two char pointers would be compared by
        // address.
        if (!body || std::string_view(name) == "body") {
            return body;
        }
        return core::cast<display::DisplayObjectContainer>(body->getChildByName(name));
    }
    // Where a point of the drawing stands in the parade.
    static geom::Point placed(const display::DisplayObject& part, geom::Point point)
    {
        // Climbs from the part and applies one matrix per level, stopping before the knight's own.
        // The result is therefore in the knight's space, the same space that the body's matrix
        // maps into.
        for (const display::DisplayObject* at = &part; at != nullptr && at->name() != "knight"; at = at->parent()) {
            point = at->matrix().apply(point);
        }
        return point;
    }

    core::Ref<MovieClip> parade_;
};

TEST_F(RigsMadeFromRigs, AnAddedPartFollowsItsParentThroughTheBaseActions)
{
    ASSERT_NE(part("knight", "plume"), nullptr) << "the added part lives inside its parent part";
    EXPECT_EQ(part("blob", "plume"), nullptr) << "the base rig is left as it was";
    // A failed ASSERT leaves only this lambda, so the test goes on with its next step.
    auto expectPlumeOnBody = [&](double rotation) {
        auto body = part("knight", "body");
        auto plume = part("knight", "plume");
        ASSERT_TRUE(body && plume);
        ASSERT_NEAR(body->rotation(), rotation, 1e-9);
        // The joint goes through the matrices of plume and body, the expected point through the
        // body's alone. They agree only if the plume's own matrix leaves its pivot 30,0 in place.
        geom::Point joint = placed(*plume, {30, 0});
        geom::Point expected = body->matrix().apply(geom::Point{30, 0});
        EXPECT_NEAR(joint.x, expected.x, 1e-9);
        EXPECT_NEAR(joint.y, expected.y, 1e-9);
        // Without this the check would also pass if neither the body nor the plume had moved.
        EXPECT_GT(std::abs(joint.x - 30) + std::abs(joint.y), 1) << "the plume moved with the body";
    };
    core::cast<MovieClip>(parade_->getChildByName("knight"))->gotoAndStop(12); // the walk: turned 10, 5 up
    expectPlumeOnBody(10);
    parade_->gotoAndStop(30); // the bow, shown by a key: still on the knight
    // Fetched again after the jump, since the child named knight now has to be the bow; its 10
    // frames prove it.
    auto bow = core::cast<MovieClip>(parade_->getChildByName("knight"));
    ASSERT_EQ(bow->totalFrames(), 10);
    bow->gotoAndStop(10);
    expectPlumeOnBody(-30);
}

TEST_F(RigsMadeFromRigs, AReplacedPartShowsItsNewArtAndKeepsItsFrames)
{
    auto eye = part("knight", "eye");
    auto blobEye = part("blob", "eye");
    ASSERT_TRUE(eye && blobEye) << "a replaced part keeps its parent";
    // The knight's eye is the box of the drawing (10..50 across), the blob's the dot about 100,10.
    EXPECT_LT(eye->getChildAt(0)->getBounds(eye.get()).x, 20);
    EXPECT_GT(blobEye->getChildAt(0)->getBounds(blobEye.get()).x, 80);
    // The walk shows the part's second art on frame 12: the knight's second is its own.
    core::cast<MovieClip>(parade_->getChildByName("knight"))->gotoAndStop(12);
    EXPECT_FALSE(eye->getChildAt(0)->visible());
    EXPECT_TRUE(eye->getChildAt(1)->visible());
}

TEST_F(Symbols, NestedClipsStartAsTheirSettingsSay)
{
    auto poser = core::cast<MovieClip>(library_->create("t.Poser"));
    stage_->addChild(poser);
    auto posed = core::cast<MovieClip>(poser->getChildByName("posed"));
    auto once = core::cast<MovieClip>(poser->getChildByName("once"));
    auto still = core::cast<MovieClip>(poser->getChildByName("still"));
    // Nine ticks are more than it takes to reach frames 2 and 4, so the clips are seen halted
    // there and not in passing.
    for (int i = 0; i < 9; ++i) {
        stage_->hostEnterFrame();
    }
    EXPECT_EQ(posed->currentFrame(), 2);
    EXPECT_FALSE(posed->isPlaying());
    EXPECT_EQ(once->currentFrame(), 4);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(still->currentFrame(), 1);
}

// A sprite class that keeps a child as a field. It looks the child up in constructed(), after the
// base class has done its part.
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
    // The class has to be registered under this name before the symbol is created, or the cast
    // below would give null.
    core::Registry::add<Card>("t.Card");
    auto card = core::cast<Card>(library_->create("t.Card"));
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->face, nullptr);
}

TEST_F(Symbols, SymbolDeclaringAnUnregisteredClassIsShownWithoutIt)
{
    auto shot = core::cast<MovieClip>(library_->create("scene.Shot"));
    ASSERT_NE(shot, nullptr);
    // The full frame count and the panel show that the symbol itself is built as usual; only the
    // class is left out.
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
    // The text gives the grid as left, top, right, bottom, while Rectangle holds a width and
    // height: 10,8,50,30 becomes 50 - 10 = 40 wide and 30 - 8 = 22 high.
    for (const auto& [name, grid] : {std::pair{"skin.Tip", geom::Rectangle{10, 8, 40, 22}},
             std::pair{"skin.Frame", geom::Rectangle{4, 4, 12, 12}}}) {
        auto skin = library_->create(name);
        ASSERT_NE(skin, nullptr);
        ASSERT_TRUE(skin->scale9Grid().has_value()) << name;
        EXPECT_EQ(*skin->scale9Grid(), grid) << name;
    }
    // A symbol that declares no grid reports none, not an empty rectangle.
    EXPECT_FALSE(library_->create("t.Box")->scale9Grid().has_value());
}

TEST_F(Symbols, LibraryBitmapsAreDrawnOnceAndShared)
{
    auto dot = library_->createBitmapData("pic.Dot");
    ASSERT_NE(dot, nullptr);
    // Compares the references, so a second, equal drawing would fail.
    EXPECT_EQ(dot, library_->createBitmapData("pic.Dot"));
    EXPECT_GE(dot->width(), 40); // a circle of 20 drawn at scale 2
    // The panel is a symbol with children and not a bitmap; asking for it as one gives null.
    EXPECT_EQ(library_->createBitmapData("ui.Panel"), nullptr);
}

} // namespace
} // namespace runtime::clip
