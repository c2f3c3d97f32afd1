/*
 * Checks the thumbnail of a garment, which is drawn from a figure that is never put on the stage
 * and then kept in the bitmap cache under the garment's id. Making a thumbnail on an empty cache
 * starts a figure and its loads; once they arrive the picture is cut to the garment's rectangle,
 * cached and shown stretched. On a filled cache the picture is shown at once. The tests reach the
 * cache directly, so they depend on the exact key, and loadAll() has to run before a first drawing
 * can be inspected.
 */
#include "mirel/view/ClothListImg.h"

#include "mirel/data/SheetError.h"
#include "mirel/view/FigureFixture.h"

#include <gtest/gtest.h>

namespace mirel_test {
namespace {

using mirel::view::ClothListImg;
using tkit::display::BitFactory;

// A garment on the back hair's layer, which lies under the body.
constexpr std::int32_t kUnderBody = 18;
// Zero in the alpha byte as well, so it matches a pixel nothing was drawn on and not a black one.
constexpr std::uint32_t kClear = 0;

class Thumbnail : public FigureTest {
protected:
    Thumbnail()
    {
        // Position 1 is just inside the opening brace of the sheet. The edits here change plain
        // text, and the base constructor has already built the tables from the old text, so
        // build() must run again after them.
        sheets["setting2"].insert(1, R"("show_body": 2, )");
        std::string& layers = sheets["setting"];
        // The areas clip has no area_hair shape, so a garment on layer 10 would have no rectangle;
        // this row is pointed at area_top instead. The row of layer 110 does not match the text
        // and keeps area_hair, which the refusal of the braids relies on.
        const std::string hair = R"({"layer": 10, "area": "area_hair"})";
        layers.replace(layers.find(hair), hair.size(), R"({"layer": 10, "area": "area_top"})");
        std::string& clothes = sheets["clothes"];
        // The last "]}" closes the garment list itself, while the earlier ones close lists of
        // parts, so the new row lands at the end of the garments.
        clothes.insert(clothes.rfind("]}"), R"(, {"id": 18, "name": "衬底", "parts": [{"img": "dress/under.png",
            "layer": 10, "fix": {"x": 150, "y": 150}}]})");
        build();
        // A body that covers the whole top rectangle and most of the dress's.
        picture("dress/body.png", 300, 400, colourOf(kBody));
        picture("dress/under.png", kPartSize, kPartSize, colourOf(kUnderBody));
    }

    Ref<ClothListImg> drawn(std::int32_t id)
    {
        auto thumb = make<ClothListImg>(id);
        loadAll();
        return thumb;
    }
    static const Ref<runtime::display::BitmapData>& cached(std::int32_t id)
    {
        // at() throws when nothing is cached, so a drawing that never happened fails the test
        // here.
        return BitFactory::bitmapdataData.at("CLOTH_IMG_" + std::to_string(id));
    }
};

TEST_F(Thumbnail, TheBodyAndTheGarmentAreDrawnCutToTheGarmentsRectangleAndStretchedToTheDefaultOne)
{
    struct Point {
        int x;
        int y;
        std::uint32_t argb;
    };
    struct Case {
        const char* what;
        std::int32_t id;
        int width;
        int height;
        std::vector<Point> points; // in the garment's rectangle
    };
    const std::uint32_t opaque = 0xFF000000;
    // Points are relative to the rectangle. The body lies at 150,50 and is 400 high, so it ends at
    // 450. The dress's rectangle runs from 148 to 454, so its row 304 is at 452, below the body,
    // and stays clear.
    const Case cases[] = {
        {"a top over the body", kBlouse, 200, 180,
            {{10, 10, opaque | colourOf(kBlouse)}, {100, 100, opaque | colourOf(kBody)}}},
        {"a garment under the body is hidden by it", kUnderBody, 200, 180, {{10, 10, opaque | colourOf(kBody)}}},
        {"where the figure has nothing the picture is clear", kDress, 200, 306,
            {{15, 10, opaque | colourOf(kDress)}, {100, 100, opaque | colourOf(kBody)}, {100, 304, kClear}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto thumb = make<ClothListImg>(c.id);
        // 160 by 200 is the size of area_default, whatever the garment's own rectangle.
        EXPECT_EQ(thumb->width(), 160) << "sized before it is drawn";
        EXPECT_EQ(thumb->height(), 200);
        EXPECT_FALSE(thumb->dis) << "drawn once the figure has its pictures";
        loadAll();
        const Ref<runtime::display::BitmapData>& picture = cached(c.id);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        for (const Point& p : c.points) {
            EXPECT_EQ(picture->getPixel32(p.x, p.y), p.argb) << p.x << "," << p.y;
        }
        ASSERT_TRUE(thumb->dis);
        EXPECT_EQ(thumb->dis->bitmapData(), picture) << "the cached picture itself, not a copy";
        EXPECT_EQ(thumb->dis->parent(), thumb.get());
        EXPECT_TRUE(thumb->dis->smoothing());
        EXPECT_EQ(thumb->dis->width(), 160);
        EXPECT_EQ(thumb->dis->height(), 200);
        EXPECT_EQ(thumb->poseMan->parent(), nullptr) << "the figure is never shown";
    }
}

TEST_F(Thumbnail, ALaterThumbnailOfADrawnGarmentShowsTheCachedPictureAtOnceWithoutAFigure)
{
    auto first = drawn(kBlouse);
    auto second = make<ClothListImg>(kBlouse);
    EXPECT_FALSE(second->poseMan);
    ASSERT_TRUE(second->dis);
    EXPECT_EQ(second->dis->bitmapData(), first->dis->bitmapData());
    EXPECT_EQ(second->dis->width(), 160);
}

TEST_F(Thumbnail, TwoThumbnailsMadeBeforeEitherIsDrawnBothDrawAndBothKeepShowing)
{
    auto first = make<ClothListImg>(kBlouse);
    // Made before any load has been handled, so the cache is still empty and this one also gets a
    // figure of its own.
    auto second = make<ClothListImg>(kBlouse);
    ASSERT_TRUE(first->poseMan && second->poseMan);
    loadAll();
    ASSERT_TRUE(first->dis && second->dis);
    // The loads may end in either order: whichever drew last holds the cache entry.
    const Ref<runtime::display::BitmapData> pictures[] = {first->dis->bitmapData(), second->dis->bitmapData()};
    EXPECT_NE(pictures[0], pictures[1]) << "each drew its own";
    EXPECT_TRUE(cached(kBlouse) == pictures[0] || cached(kBlouse) == pictures[1]);
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture->disposed()) << "a replaced picture is not freed under its thumbnail";
        EXPECT_EQ(picture->getPixel(10, 10), colourOf(kBlouse));
    }
}

TEST_F(Thumbnail, APictureThatCannotBeLoadedLeavesTheThumbnailEmpty)
{
    for (const char* path : {"dress/blouse.png", "dress/body.png"}) {
        SCOPED_TRACE(path);
        std::filesystem::remove(root / path);
        auto thumb = drawn(kBlouse);
        EXPECT_FALSE(thumb->dis);
        EXPECT_EQ(thumb->numChildren(), 0);
        // An entry left by a failed drawing would be shown by later thumbnails without another
        // try.
        EXPECT_FALSE(BitFactory::hasBitmapData("CLOTH_IMG_" + std::to_string(kBlouse)));
        // Puts a readable file back, so that the second round fails on the body's picture alone.
        picture(path, kPartSize, kPartSize, colourOf(kBlouse));
    }
}

TEST_F(Thumbnail, AGarmentWithoutARowOrARectangleIsRefusedNamingIt)
{
    struct Case {
        std::int32_t id;
        const char* error;
    };
    const Case cases[] = {
        {99, "clothes has no garment 99"},
        {kBraids, "garment 14: the row of its layer names no rectangle"},
    };
    for (const Case& c : cases) {
        try {
            make<ClothListImg>(c.id);
            // Reached when the constructor did not throw; without it an accepted garment would
            // pass unnoticed.
            ADD_FAILURE() << c.id << " was taken";
        } catch (const mirel::data::SheetError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

} // namespace
} // namespace mirel_test
