/*
 * Looks up library symbols, pictures and a stored display file by name through FF and compares the
 * result with the bitmap data or frame sequence behind the name. The fixture writes a drawing and
 * a display file to a temporary folder, reads them into the shared library and gathers the log
 * lines, because a failed lookup shows itself as a null, a log line or an exception, depending on
 * the method. The library and the override table outlive a single case, so a lookup depends on
 * what was entered before it.
 */
#include "common/view/FF.h"

#include "common/manager/RM.h"
#include "common/view/tools/BitClipOncer.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Log.h"
#include "tkit/display/BitClip.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/BitMouseClip.h"
#include "tkit/display/BitMouseSprite.h"
#include "tkit/display/BitSprite.h"
#include "tkit/display/QoSprite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using common::view::FF;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::BitmapData;

namespace demo {

// A type of its own, so that a cast can tell the override from the library's clip of the same
// name.
class Hacked : public runtime::clip::MovieClip {};

// Building it fails, and getMC has to turn the exception into a null.
class Broken : public runtime::clip::MovieClip {
public:
    Broken() { throw std::runtime_error("cannot build"); }
};

} // namespace demo

namespace {

// A drawing for the library bitmap, and the display file that names it.
constexpr const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 8" width="12" height="8">
  <rect x="0" y="0" width="12" height="8" fill="#00ff00"/>
</svg>
)";
// The 12 by 8 box is placed at -6,-4 and so spans -6 to 6 and -4 to 4 around the clip's origin.
// This gives ff.Spin the non-zero frame offset that the bitmap sprite case needs.
constexpr const char* kClips = "bitmap ff.Pic \"ff.svg\"\n"
                               "clip ff.Spin frames 2\n"
                               "  place ff.Box at -6,-4\n"
                               "sprite ff.Box\n"
                               "  shape rect=0,0,12,8 fill=#ff0000\n"
                               "sprite ff.Plain\n"
                               "  shape rect=0,0,4,4 fill=#0000ff\n";

class Factory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("ff_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Both streams are temporaries, flushed and closed at the end of their statement, so the
        // files are complete before the reader opens them.
        std::ofstream(folder / "ff.svg") << kArt;
        std::ofstream(folder / "ff.clip") << kClips;
        runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), folder / "ff.clip", folder);
        previous_ = runtime::core::Log::setSink(
            [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it has to be replaced before the fixture is
        // destroyed.
        runtime::core::Log::setSink(previous_);
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::vector<std::string> lines;

private:
    runtime::core::Log::Sink previous_;
};

// Passes when the call throws std::invalid_argument with the exact text for the name. Another
// exception type is not caught here and fails the case in the test framework.
void expectSequenceError(const std::function<void()>& call, const std::string& name)
{
    try {
        call();
        ADD_FAILURE() << name << ": no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "[BitFactory]没有找到名为" + name + "的帧序列");
    }
}

} // namespace

TEST_F(Factory, GetMCServesTheOverrideFirstAndGivesNoneForWhatIsNoAuthoredClip)
{
    FF::hackMCApplication["ff.Spin"] =
        tkit::utils::ClassInfo("demo.Hacked", &typeid(demo::Hacked), [] { return make<demo::Hacked>(); });
    FF::hackMCApplication["ff.Broken"] =
        tkit::utils::ClassInfo("demo.Broken", &typeid(demo::Broken), [] { return make<demo::Broken>(); });
    EXPECT_TRUE(std::dynamic_pointer_cast<demo::Hacked>(FF::getMC("ff.Spin"))) << "even over a library clip";
    // With the override gone, the same name reaches the two-frame library clip.
    FF::hackMCApplication.erase("ff.Spin");

    auto clip = FF::getMC("ff.Spin", true);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 2);
    EXPECT_TRUE(clip->cacheAsBitmap());
    EXPECT_FALSE(FF::getMC("ff.Spin")->cacheAsBitmap());
    // Both temporaries live until the end of the statement, so equal pointers could not come from
    // reused memory.
    EXPECT_NE(FF::getMC("ff.Spin"), FF::getMC("ff.Spin")) << "a new instance each time";

    lines.clear();
    // Four ways to have no clip: a sprite without frames, a bitmap symbol, an unknown name, and an
    // override that throws while it is built.
    for (const char* name : {"ff.Plain", "ff.Pic", "ff.None", "ff.Broken"}) {
        EXPECT_FALSE(FF::getMC(name)) << name;
        EXPECT_EQ(lines.back(), "[FF.getMC]没有找到名为" + std::string(name) + "的MovieClip");
    }
}

TEST_F(Factory, ALibraryBitmapSymbolServesAsBitmapDataAndAsAOneFrameSequence)
{
    ASSERT_TRUE(FF::hasBitmapData("ff.Pic"));
    auto data = FF::getBMD("ff.Pic");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width(), 12);
    EXPECT_EQ(data->height(), 8);
    EXPECT_EQ(data->getPixel(6, 4), 0x00FF00U);

    auto bitmap = FF::getBM("ff.Pic", "always", true);
    EXPECT_EQ(bitmap->bitmapData(), data) << "shared, not copied";
    EXPECT_EQ(bitmap->pixelSnapping(), runtime::display::PixelSnapping::Always);
    EXPECT_TRUE(bitmap->smoothing());
    EXPECT_NE(FF::getBM("ff.Pic"), bitmap);

    // Frames of a sequence count from 0, so a length of 1 makes index 1 the first one out of
    // range.
    EXPECT_EQ(FF::getFC("ff.Pic")->length(), 1);
    EXPECT_EQ(FF::getF("ff.Pic")->bitmapData(), data);
    EXPECT_THROW(FF::getF("ff.Pic", 1), std::out_of_range);
    auto sprite = FF::getBS("ff.Pic");
    EXPECT_EQ(sprite->bitmap->bitmapData(), data);
    EXPECT_TRUE(sprite->mouseEnabled());
}

TEST_F(Factory, APictureIdHasBitmapDataButNoFrameSequence)
{
    auto picture = make<BitmapData>(5, 3, true, 0xFF112233);
    // The picture is entered under its id as bitmap data alone, which is why the sequence lookups
    // further down fail.
    tkit::display::BitFactory::mappingBitmapData("bg_street", picture);
    EXPECT_TRUE(FF::hasBitmapData("bg_street"));
    EXPECT_EQ(FF::getBMD("bg_street"), picture);
    EXPECT_EQ(FF::getBM("bg_street")->bitmapData(), picture);
    auto holder = FF::getS("bg_street", "never", true);
    ASSERT_EQ(holder->numChildren(), 1);
    auto inside = std::dynamic_pointer_cast<runtime::display::Bitmap>(holder->getChildAt(0));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->bitmapData(), picture);
    EXPECT_TRUE(inside->smoothing());
    EXPECT_EQ(FF::getBMS("bg_street")->bitmap->bitmapData(), picture);

    // Asking for the sequence itself gives a null, while the methods that build something from it
    // throw.
    EXPECT_FALSE(FF::getFC("bg_street"));
    expectSequenceError([] { FF::getBS("bg_street"); }, "bg_street");
    expectSequenceError([] { FF::getF("bg_street"); }, "bg_street");
    expectSequenceError([] { FF::getBMC("bg_street"); }, "bg_street");
    expectSequenceError([] { FF::getBMMC("bg_street"); }, "bg_street");
    expectSequenceError([] { FF::getBMCO("bg_street"); }, "bg_street");

    lines.clear();
    EXPECT_FALSE(FF::getBM("no_such")->bitmapData()) << "an empty bitmap";
    EXPECT_EQ(lines.size(), 2U);
}

TEST_F(Factory, ABitmapSpriteSitsAtTheFirstFrameOffsetAndCanRefuseThePointer)
{
    auto collector = FF::getFC("ff.Spin");
    ASSERT_TRUE(collector);
    const auto& first = collector->get(0);
    // Guards the position checks below: with an offset of 0 they would pass even if the offset
    // were not applied.
    ASSERT_NE(first->floatX(), 0);
    auto cursor = FF::getBS("ff.Spin", false);
    EXPECT_EQ(cursor->bitmap->bitmapData(), first->bitmapData());
    EXPECT_EQ(cursor->bitmap->x(), first->floatX());
    EXPECT_EQ(cursor->bitmap->y(), first->floatY());
    EXPECT_TRUE(cursor->bitmap->smoothing());
    EXPECT_FALSE(cursor->mouseEnabled());
    EXPECT_FALSE(cursor->mouseChildren());
    EXPECT_FALSE(FF::getBS("ff.Spin", true, false)->bitmap->smoothing());
}

TEST_F(Factory, BitmapClipsOfEachKindOverTheSameSequence)
{
    auto clip = FF::getBMC("ff.Spin", 12);
    EXPECT_EQ(clip->totalFrames(), 2);
    EXPECT_EQ(clip->fps(), 12U);
    EXPECT_FALSE(std::dynamic_pointer_cast<tkit::display::BitMouseClip>(clip));
    auto mouse = FF::getBMMC("ff.Spin");
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->bitFrameCollector, clip->bitFrameCollector);
    auto once = FF::getBMCO("ff.Spin", nullptr, 6);
    EXPECT_EQ(once->classname, "ff.Spin");
    EXPECT_EQ(once->fps(), 6U);
    // A clip counts its frames from 1, unlike the sequence, whose first frame is get(0).
    EXPECT_EQ(once->currentFrame(), 1);
}

TEST_F(Factory, GetSWFGivesTheStoredDisplayFileItself)
{
    auto record = make<common::net::resource::ResourceVo>("ui/panels.swf");
    auto root = make<runtime::display::Sprite>();
    record->setData(runtime::core::Value(Ref<runtime::core::Object>(root)));
    common::manager::RM::getInstance()->add(record);
    // The record was added as ui/panels.swf and is found as panels, without folder and extension.
    EXPECT_EQ(FF::getSWF("panels"), root);
    EXPECT_EQ(FF::getSWF("panels"), root);
    EXPECT_FALSE(FF::getSWF("nothing"));
}
