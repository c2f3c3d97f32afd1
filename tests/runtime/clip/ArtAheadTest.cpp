#include "ClipTestStage.h"

#include "runtime/clip/ArtCache.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/SvgArt.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace runtime::clip {
namespace {

class DrawAhead : public ClipTestStage {
protected:
    void SetUp() override { read({"ahead.clip"}); }

    // Plays frame by frame, each followed by everything the workers finish, as the headless host runs.
    void playTo(MovieClip& clip, int frame)
    {
        while (clip.currentFrame() < frame) {
            stage_->hostEnterFrame();
            core::MainQueue::instance().settle();
        }
    }
    // The art of a symbol's child; asked for only once the test has played, so as not to read it early.
    core::Ref<display::SvgArt> artOf(const std::string& symbol, std::size_t child)
    {
        const ChildDef& def = library_->find(symbol)->children.at(child);
        return library_->art().piece(def.artFile, def.artId).art;
    }
};

TEST_F(DrawAhead, ArtOfComingShotsAndZoomsIsDrawnAheadAtTheScalesItWillShow)
{
    auto scene = core::cast<MovieClip>(library_->create("a.Shots"));
    ASSERT_NE(scene, nullptr);
    stage_->addChild(scene);
    playTo(*scene, 2);
    auto wall = artOf("a.Set", 0); // first shown on frame 40, inside a placed sprite, the camera at zoom 2
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(scene->getChildByName("set"), nullptr);
    EXPECT_TRUE(wall->hasPicture(2));
    EXPECT_FALSE(wall->hasPicture(1));
    EXPECT_FALSE(wall->hasPicture(4)) << "the zoom to 4 on frames 70 to 80 is not within reach yet";

    playTo(*scene, 36);
    EXPECT_TRUE(wall->hasPicture(2 * std::numbers::sqrt2));
    EXPECT_TRUE(wall->hasPicture(4));
    auto far = artOf("a.Shots", 1); // first shown on frame 95, at zoom 4
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(far->hasPicture(4));
    EXPECT_FALSE(far->hasPicture(2));
}

} // namespace
} // namespace runtime::clip
