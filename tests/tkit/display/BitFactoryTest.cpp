/*
 * Exercises the factory that turns authored clips into bitmap sequences and keeps them by name.
 * Sequences and single bitmaps live in two separate maps; a bitmap request with no bitmap of its
 * own falls back on the sequence, rasterising the clip if needed, and takes its first frame.
 * Removing an entry disposes its bitmaps, so the tests follow closely which map owns what. The
 * maps are shared by the process, so a name cached by one test is still there for the next unless
 * it is removed.
 */
#include "tkit/display/BitFactory.h"

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Log.h"
#include "tkit/display/struct/BitFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;
using tkit::display::BitFactory;

namespace {

// A clip of three frames that all look alike, labelled on its first and last frame.
constexpr const char* kClips = "clip cache.Same frames 3\n"
                               "  place cache.Box\n"
                               "  label 1 start\n"
                               "  label 3 end\n"
                               "sprite cache.Box\n"
                               "  shape rect=0,0,10,6 fill=#ff0000\n"
                               "sprite cache.Plain\n"
                               "  shape rect=0,0,4,4 fill=#00ff00\n";

class Cache : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::clip::ClipReader::readText(
            *runtime::clip::Library::shared(), kClips, "cache.clip", std::filesystem::temp_directory_path());
        // The sink captures this fixture, so TearDown must put the former one back before the
        // fixture is destroyed.
        previous_ = runtime::core::Log::setSink(
            [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { runtime::core::Log::setSink(previous_); }

    std::vector<std::string> lines;

private:
    runtime::core::Log::Sink previous_;
};

} // namespace

TEST_F(Cache, IdenticalFramesShareOneBitmapKeepTheirLabelsAndAreFreedOnce)
{
    auto collector = BitFactory::createBitFrameCollector("cache.Same");
    ASSERT_TRUE(collector);
    ASSERT_EQ(collector->length(), 3);
    // The three frames are rasterised alike, so one 10 by 6 bitmap serves them all, while the
    // labels stay with the individual frames.
    auto bitmap = collector->get(0)->bitmapData();
    EXPECT_EQ(bitmap->width(), 10);
    EXPECT_EQ(bitmap->height(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(collector->get(i)->bitmapData(), bitmap) << i;
    }
    EXPECT_EQ(collector->get(0)->label(), "start");
    EXPECT_FALSE(collector->get(1)->label());
    EXPECT_EQ(collector->get(2)->label(), "end");
    EXPECT_EQ(BitFactory::createBitFrameCollector("cache.Same"), collector) << "later requests share the sequence";

    BitFactory::removeFrameCollector("cache.Same");
    // Three frames point at this bitmap, yet removal has to free it once. Anyone still holding it
    // is left with a disposed bitmap.
    EXPECT_TRUE(bitmap->disposed());
    EXPECT_FALSE(BitFactory::hasBitFrameCollector("cache.Same"));
    BitFactory::removeFrameCollector("cache.Same"); // absent: nothing happens
}

TEST_F(Cache, AskingForBitmapDataRasterisesTheClassAndHandsOutTheFirstFrame)
{
    // Asked twice to show that the question itself does not rasterise. The name must not be cached
    // on entry, which is why the test above removes it.
    EXPECT_FALSE(BitFactory::hasBitFrameCollector("cache.Same"));
    EXPECT_FALSE(BitFactory::hasBitFrameCollector("cache.Same"));
    // Unlike the sequence query, this one does rasterise the clip, so it has a lasting effect: the
    // next line finds the sequence.
    EXPECT_TRUE(BitFactory::hasBitmapData("cache.Same"));
    EXPECT_TRUE(BitFactory::hasBitFrameCollector("cache.Same"));

    auto bitmap = BitFactory::createBitmap("cache.Same", "never", true);
    EXPECT_EQ(bitmap->bitmapData(), BitFactory::createBitFrameCollector("cache.Same")->get(0)->bitmapData());
    EXPECT_EQ(bitmap->x(), 0);
    EXPECT_EQ(bitmap->pixelSnapping(), runtime::display::PixelSnapping::Never);
    EXPECT_TRUE(bitmap->smoothing());
    // Were the bitmap entered here as well, two maps would own it, and removing either entry would
    // dispose it under the other.
    EXPECT_FALSE(BitFactory::bitmapdataData.contains("cache.Same")) << "the sequence keeps owning it";
}

TEST_F(Cache, ANameThatIsNeitherMappedNorAClassWritesBothLinesAndYieldsNothing)
{
    EXPECT_FALSE(BitFactory::createBitmapData("no.Such"));
    // The order shows the path: the sequence is tried first and reports its missing class, then
    // the bitmap request reports that nothing was found at all.
    EXPECT_EQ(lines,
        (std::vector<std::string>{"[BitFactory.createBitFrameCollector]no.Such,没有找到相应的类",
            "工厂和域中均没有名为no.Such的bitmapData"}));
    EXPECT_FALSE(BitFactory::hasBitmapData("no.Such"));
    EXPECT_FALSE(BitFactory::hasBitFrameCollector("no.Such"));
    // The caller still gets a bitmap object, but one without data, so it is the data that must be
    // tested.
    auto empty = BitFactory::createBitmap("no.Such");
    EXPECT_FALSE(empty->bitmapData());
}

TEST_F(Cache, ASymbolThatIsNeitherAClipNorABitmapIsASetUpFault)
{
    // A known symbol of the wrong kind throws, where an unknown name is logged and yields null.
    // The failed attempt leaves no entry behind.
    EXPECT_THROW(BitFactory::createBitFrameCollector("cache.Plain"), std::invalid_argument);
    EXPECT_FALSE(BitFactory::hasBitFrameCollector("cache.Plain"));
}

TEST_F(Cache, MappingOverAKeyLeavesTheOldDataAndRemovingFreesTheNew)
{
    auto first = make<BitmapData>(2, 2);
    auto second = make<BitmapData>(3, 3);
    BitFactory::mappingBitmapData("pic", first);
    BitFactory::mappingBitmapData("pic", second);
    // Replacing a mapping does not dispose the old bitmap, which may still be in use; whoever
    // replaced it has to free it.
    EXPECT_FALSE(first->disposed());
    EXPECT_EQ(BitFactory::createBitmapData("pic"), second);
    EXPECT_TRUE(lines.empty());

    auto sequence = make<tkit::display::structs::FrameCollector>(1);
    BitFactory::mappingFrameCollector("pic", sequence);
    EXPECT_EQ(BitFactory::createBitmapData("pic"), second) << "the two maps are apart";

    BitFactory::removeBitmapDataMapping("pic");
    EXPECT_TRUE(second->disposed());
    EXPECT_FALSE(first->disposed());
    // The sequence under the same name survives, because the removal touches the map of single
    // bitmaps alone.
    EXPECT_TRUE(BitFactory::hasBitFrameCollector("pic"));
    BitFactory::removeBitmapDataMapping("pic");
}

TEST_F(Cache, NestedClipsAreCapturedInStepWithTheirParent)
{
    // The inner clip places its dot from frame 2 on, so the outer clip's two frames differ only if
    // the inner one advances during the capture.
    runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(),
        "clip nest.Outer frames 2\n  place nest.Inner\n"
        "clip nest.Inner frames 2\n  place nest.Dot 2\n"
        "sprite nest.Dot\n  shape rect=0,0,2,2 fill=#0000ff\n",
        "nest.clip", std::filesystem::temp_directory_path());
    auto collector = BitFactory::createBitFrameCollector("nest.Outer");
    ASSERT_TRUE(collector);
    const auto& empty = collector->get(0)->bitmapData();
    const auto& dot = collector->get(1)->bitmapData();
    // The top byte is alpha: 0 means nothing was drawn, and 0xFF0000FF is the dot's #0000ff at
    // full opacity.
    EXPECT_EQ(empty->getPixel32(0, 0) >> 24, 0U) << "the inner clip shows nothing on its first frame";
    EXPECT_EQ(dot->getPixel32(0, 0), 0xFF0000FFU) << "and its dot on the second, with the outer clip";
}
