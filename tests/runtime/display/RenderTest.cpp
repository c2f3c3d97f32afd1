#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SvgArt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace runtime;
using namespace runtime::display;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr int kRoundingStep = 8;

// A stage of 100 by 100 on a window buffer of its own.
struct Screen {
    Ref<Stage> stage;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    explicit Screen(int w = 100, int h = 100, double ratio = 1)
        : stage(make<Stage>(static_cast<int>(w / ratio), static_cast<int>(h / ratio)))
        , width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * h, 0)
    {
        stage->hostResize(w, h, ratio);
    }
    std::vector<geom::Rectangle> render() { return stage->hostRender(pixels.data(), width, height, width * 4); }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::vector<std::uint32_t> everything() const
    {
        std::vector<std::uint32_t> all(pixels.size(), 0);
        stage->renderAll(all.data(), width, height, width * 4);
        return all;
    }
};

Ref<Shape> rect(std::uint32_t rgb, double x, double y, double w, double h, double alpha = 1)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(rgb, alpha);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

void expectPixel(std::uint32_t actual, std::uint32_t expected, int tolerance = 2)
{
    for (int shift : {24, 16, 8, 0}) {
        EXPECT_NEAR(channel(actual, shift), channel(expected, shift), tolerance)
            << std::hex << "actual " << actual << " expected " << expected;
    }
}

// The largest difference of one channel between two pictures of one size.
int largestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift : {24, 16, 8, 0}) {
            largest = std::max(largest, std::abs(channel(a[i], shift) - channel(b[i], shift)));
        }
    }
    return largest;
}

// A colour transform that moves every colour by `amount` towards `rgb`, as a tint does.
geom::ColorTransform tint(std::uint32_t rgb, double amount)
{
    geom::ColorTransform color;
    color.redMultiplier = color.greenMultiplier = color.blueMultiplier = 1 - amount;
    color.redOffset = channel(rgb, 16) * amount;
    color.greenOffset = channel(rgb, 8) * amount;
    color.blueOffset = channel(rgb, 0) * amount;
    return color;
}

} // namespace

TEST(Render, ColoursAlphaAndColourTransforms)
{
    Screen screen;
    screen.stage->addChild(rect(0xFF0000, 0, 0, 50, 50));
    auto half = screen.stage->addChild(rect(0x0000FF, 50, 0, 50, 50));
    half->setAlpha(0.5);
    auto tinted = screen.stage->addChild(rect(0x808080, 0, 50, 50, 50));
    geom::ColorTransform toGreen;
    toGreen.setColor(0x00FF00);
    tinted->setColorTransform(toGreen);
    screen.render();
    expectPixel(screen.at(10, 10), 0xFFFF0000);
    expectPixel(screen.at(75, 10), 0xFF7F7FFF); // blue at half over the white stage
    expectPixel(screen.at(10, 75), 0xFF00FF00);
    expectPixel(screen.at(75, 75), kWhite);
}

TEST(Render, ShowAllScalesToTheDeviceAndTheBackgroundFillsTheRest)
{
    Screen screen(200, 100, 1); // a 200 by 100 window
    screen.stage = make<Stage>(100, 100);
    screen.stage->setColor(0x000000);
    screen.stage->hostResize(200, 100, 1);
    screen.stage->addChild(rect(0xFF0000, 0, 0, 100, 100));
    screen.render();
    expectPixel(screen.at(10, 50), 0xFF000000); // the bar left of the centred stage
    expectPixel(screen.at(100, 50), 0xFFFF0000);
}

TEST(Render, LayerFadesAsOnePictureWherePerChildAlphaShowsTheOverlap)
{
    Screen screen;
    auto group = screen.stage->addChild(make<Sprite>());
    group->addChild(rect(0x000000, 0, 0, 60, 60));
    group->addChild(rect(0x000000, 40, 40, 60, 60));
    group->setAlpha(0.5);
    screen.render();
    int single = channel(screen.at(20, 20), 16);
    int overlap = channel(screen.at(50, 50), 16);
    EXPECT_NEAR(single, 128, 2);
    EXPECT_NEAR(overlap, 64, 2);
    group->setBlendMode(BlendMode::Layer);
    screen.render();
    EXPECT_NEAR(channel(screen.at(50, 50), 16), 128, 2);
    EXPECT_NEAR(channel(screen.at(20, 20), 16), 128, 2);
    // A sprite kept as a picture fades as one too, also once it has moved.
    group->setBlendMode(BlendMode::Normal);
    group->setCacheAsBitmap(true);
    group->setX(1);
    screen.render();
    EXPECT_NEAR(channel(screen.at(51, 50), 16), 128, 2);
    EXPECT_EQ(screen.pixels, screen.everything());
}

TEST(Render, MasksCutAndAreNotDrawn)
{
    Screen screen;
    auto content = screen.stage->addChild(rect(0xFF0000, 0, 0, 100, 100));
    auto mask = screen.stage->addChild(rect(0x0000FF, 0, 0, 50, 100));
    content->setMask(mask);
    screen.render();
    expectPixel(screen.at(25, 50), 0xFFFF0000);
    expectPixel(screen.at(75, 50), kWhite);
    mask->setX(50); // moving the mask redraws what it reveals
    screen.render();
    expectPixel(screen.at(25, 50), kWhite);
    expectPixel(screen.at(75, 50), 0xFFFF0000);
}

TEST(Render, GlowReachesBeyondTheShapeAndWidensTheDamage)
{
    Screen screen;
    screen.stage->setColor(0x000000);
    auto shape = screen.stage->addChild(rect(0xFFFFFF, 40, 40, 20, 20));
    screen.render();
    expectPixel(screen.at(36, 50), 0xFF000000);
    shape->setFilters({make<GlowFilter>(0xFF0000, 1, 12, 12, 4, 2)});
    auto damage = screen.render();
    EXPECT_GT(channel(screen.at(36, 50), 16), 100); // red glow left of the shape
    EXPECT_LT(channel(screen.at(36, 50), 8), 10);
    expectPixel(screen.at(50, 50), kWhite);
    ASSERT_EQ(damage.size(), 1U);
    EXPECT_LE(damage[0].x, 40 - 12);
}

TEST(Render, ColourMatrixGreysAndBlurSpreads)
{
    Screen screen;
    auto red = screen.stage->addChild(rect(0xFF0000, 0, 0, 50, 50));
    ColorMatrixFilter::Matrix grey = {
        0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0};
    red->setFilters({make<ColorMatrixFilter>(grey)});
    auto blurred = screen.stage->addChild(rect(0x000000, 60, 60, 20, 20));
    blurred->setFilters({make<BlurFilter>(10, 10, 2)});
    screen.render();
    expectPixel(screen.at(25, 25), 0xFF4F4F4F);
    int inside = channel(screen.at(70, 70), 16);
    int edge = channel(screen.at(60, 70), 16);
    int outside = channel(screen.at(56, 70), 16);
    EXPECT_LT(inside, edge);
    EXPECT_LT(edge, outside);
    EXPECT_LT(outside, 255);
}

TEST(Render, BitmapsVectorArtAndScrollRects)
{
    Screen screen(200, 200, 2); // a stage of 100 by 100 at two device pixels per unit
    auto data = make<BitmapData>(10, 10, false, 0xFF00FF00);
    auto bitmap = screen.stage->addChild(make<Bitmap>(data));
    bitmap->setPosition(5, 5);
    auto art = SvgArt::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <circle cx="10" cy="10" r="10" fill="#0000ff"/></svg>)");
    auto shape = screen.stage->addChild(make<Shape>());
    shape->graphics().drawSvg(art);
    shape->setPosition(50, 50);
    auto window = screen.stage->addChild(make<Sprite>());
    window->addChild(rect(0xFF0000, 0, 0, 40, 40));
    window->setPosition(50, 0);
    window->setScrollRect(geom::Rectangle{30, 30, 20, 20}); // shows 10 by 10 of red at its top-left
    screen.render();
    expectPixel(screen.at(12, 12), 0xFF00FF00);
    expectPixel(screen.at(31, 31), kWhite);
    expectPixel(screen.at(120, 120), 0xFF0000FF);
    expectPixel(screen.at(101, 1), 0xFFFF0000);
    expectPixel(screen.at(125, 30), kWhite);
    EXPECT_EQ(art->width(), 20);
}

TEST(Render, ChangesToAPictureShowWhereverItIsShown)
{
    Screen screen;
    auto data = make<BitmapData>(20, 20, false, 0xFF00FF00);
    screen.stage->addChild(make<Bitmap>(data))->setPosition(10, 10);
    auto filled = screen.stage->addChild(make<Shape>());
    filled->graphics().beginBitmapFill(data, std::nullopt, false);
    filled->graphics().drawRect(0, 0, 20, 20);
    filled->setPosition(60, 60);
    auto other = make<BitmapData>(20, 20, false, 0xFF0000FF);
    auto moved = screen.stage->addChild(make<Bitmap>(data));
    moved->setPosition(60, 10);
    moved->setBitmapData(other); // shows another picture from now on
    screen.render();

    data->fillRect({0, 0, 20, 20}, 0xFFFF0000);
    EXPECT_FALSE(screen.render().empty());
    expectPixel(screen.at(15, 15), 0xFFFF0000);
    expectPixel(screen.at(65, 65), 0xFFFF0000);
    expectPixel(screen.at(65, 15), 0xFF0000FF);
    EXPECT_EQ(largestDifference(screen.pixels, screen.everything()), 0);

    data->setPixel32(0, 0, 0xFF000000);
    screen.render();
    expectPixel(screen.at(10, 10), 0xFF000000);
    expectPixel(screen.at(60, 60), 0xFF000000);

    data->dispose();
    screen.render();
    expectPixel(screen.at(15, 15), kWhite);
    expectPixel(screen.at(65, 65), kWhite);
    EXPECT_EQ(largestDifference(screen.pixels, screen.everything()), 0);
}

TEST(Render, AStillFrameDrawsNoPixel)
{
    Screen screen;
    screen.stage->addChild(rect(0xFF0000, 10, 10, 30, 30));
    auto turning = screen.stage->addChild(rect(0x00FF00, -10, -10, 20, 20));
    turning->setPosition(70, 70);
    turning->setRotation(30);
    EXPECT_FALSE(screen.render().empty());
    screen.stage->hostEnterFrame();
    std::fill(screen.pixels.begin(), screen.pixels.end(), 0x12345678U);
    EXPECT_TRUE(screen.render().empty());
    EXPECT_TRUE(
        std::all_of(screen.pixels.begin(), screen.pixels.end(), [](std::uint32_t p) { return p == 0x12345678U; }));
    turning->setRotation(30); // the same value changes nothing
    EXPECT_TRUE(screen.render().empty());
}

TEST(Render, VectorArtIsDrawnAgainOnceAZoomStops)
{
    Screen screen;
    auto art = screen.stage->addChild(make<Shape>());
    art->graphics().beginFill(0x0000FF);
    for (int i = 0; i < 12; ++i) { // enough segments to be kept as a picture
        art->graphics().drawCircle(10 + i * 3, 10 + i * 2, 6);
    }
    screen.render();
    for (double scale : {1.1, 1.2, 1.3}) {
        art->setScaleX(scale);
        art->setScaleY(scale);
        EXPECT_FALSE(screen.render().empty());
    }
    // The zoom stopped: one more frame draws it sharp at its scale, then nothing changes.
    EXPECT_FALSE(screen.render().empty());
    EXPECT_TRUE(screen.render().empty());
    EXPECT_EQ(screen.pixels, screen.everything());
}

TEST(Render, ADrawingThatChangesEveryFrameComesToRestWhenItStops)
{
    Screen screen;
    auto art = screen.stage->addChild(make<Shape>());
    auto draw = [&](double radius) {
        art->graphics().clear();
        art->graphics().beginFill(0xFF0000);
        for (int i = 0; i < 12; ++i) {
            art->graphics().drawCircle(20 + i * 4, 20 + i * 3, radius);
        }
    };
    for (double radius : {5.0, 6.0, 7.0, 8.0}) {
        draw(radius);
        EXPECT_FALSE(screen.render().empty());
        ASSERT_LE(largestDifference(screen.pixels, screen.everything()), 0);
    }
    EXPECT_FALSE(screen.render().empty()); // drawn once more at rest
    EXPECT_TRUE(screen.render().empty());
    EXPECT_EQ(screen.pixels, screen.everything());
}

TEST(Render, AMovedObjectDamagesItsOldAndNewPlaceOnly)
{
    Screen screen;
    auto box = screen.stage->addChild(rect(0xFF0000, 0, 0, 10, 10));
    screen.stage->addChild(rect(0x0000FF, 80, 80, 10, 10));
    screen.render();
    box->setX(30);
    auto damage = screen.render();
    geom::Rectangle all;
    for (const auto& r : damage) {
        all = all.unite(r);
    }
    EXPECT_LE(all.right(), 42);
    EXPECT_LE(all.bottom(), 12);
    expectPixel(screen.at(5, 5), kWhite);
    expectPixel(screen.at(35, 5), 0xFFFF0000);
}

// Random changes, each frame drawn only where it changed, must give the pixels of drawing everything.
// A picture composed in a group of the damaged area samples scaled bitmaps from another origin, in
// fixed point, so the edges of such a group may round a few steps apart; a missed or misplaced redraw
// differs by far more.
TEST(Render, DrawingOnlyWhatChangedEqualsDrawingEverything)
{
    Screen screen(120, 90, 1.5);
    std::mt19937 random(20261229);
    auto between = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto data = make<BitmapData>(12, 8, true, 0x80FF8800);
    std::vector<Ref<DisplayObject>> objects;
    std::vector<Ref<Sprite>> groups{screen.stage->addChild(make<Sprite>()), screen.stage->addChild(make<Sprite>()),
        screen.stage->addChild(make<Sprite>()), screen.stage->addChild(make<Sprite>())};
    groups[3]->setCacheAsBitmap(true);
    groups[3]->setAlpha(0.8);
    groups[1]->setFilters({make<GlowFilter>(0x00FFFF, 1, 6, 6, 2, 1)});
    groups[2]->setBlendMode(BlendMode::Layer);
    groups[2]->setAlpha(0.6);
    groups[2]->setScrollRect(geom::Rectangle{-10, -10, 70, 50});
    auto mask = screen.stage->addChild(make<Shape>());
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(40, 30, 30);
    groups[0]->setMask(mask);
    for (int i = 0; i < 24; ++i) {
        Ref<DisplayObject> object;
        if (i % 3 == 0) {
            object = make<Bitmap>(data);
        } else {
            auto shape = make<Shape>();
            shape->graphics().beginFill(static_cast<std::uint32_t>(random()) & 0xFFFFFF, between(0.3, 1));
            if (i % 3 == 1) {
                shape->graphics().drawCircle(0, 0, between(3, 12));
            } else {
                shape->graphics().drawRect(-5, -5, between(5, 20), between(5, 20));
            }
            object = shape;
        }
        object->setPosition(between(0, 80), between(0, 60));
        groups[static_cast<std::size_t>(i % 4)]->addChild(object);
        objects.push_back(object);
    }
    for (int frame = 0; frame < 150; ++frame) {
        for (int change = pick(4); change >= 0; --change) {
            const Ref<DisplayObject>& o = objects[static_cast<std::size_t>(pick(static_cast<int>(objects.size())))];
            switch (pick(9)) {
            case 0:
                o->setPosition(between(-10, 90), between(-10, 70));
                break;
            case 1:
                o->setRotation(between(-180, 180));
                break;
            case 2:
                o->setAlpha(between(0, 1));
                break;
            case 3:
                o->setVisible(!o->visible());
                break;
            case 4:
                o->setScaleX(between(0.5, 2));
                break;
            case 5: {
                auto& g = groups[static_cast<std::size_t>(pick(4))];
                g->addChildAt(o, pick(g->numChildren() + 1));
                break;
            }
            case 6: {
                geom::ColorTransform ct;
                ct.redMultiplier = between(0, 1);
                ct.blueOffset = between(0, 100);
                o->setColorTransform(ct);
                break;
            }
            case 7:
                groups[static_cast<std::size_t>(pick(4))]->setPosition(between(-5, 5), between(-5, 5));
                break;
            default:
                mask->setPosition(between(-20, 20), between(-20, 20));
                break;
            }
        }
        screen.render();
        ASSERT_LE(largestDifference(screen.pixels, screen.everything()), kRoundingStep) << "frame " << frame;
    }
}

// Art with a filter, the way all our cut-paper art has its shadow, drawn flipped and turned: the
// vector library alone draws nothing flipped and fails on some turns, so art goes through a picture.
TEST(Render, FilteredArtDrawsFlippedTurnedAndSquashed)
{
    auto art = SvgArt::parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <defs><filter id="paper" x="-20%" y="-20%" width="150%" height="150%">
          <feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dx="1" dy="2" result="drop"/>
          <feMerge><feMergeNode in="drop"/><feMergeNode in="SourceGraphic"/></feMerge></filter></defs>
        <rect x="5" y="5" width="30" height="30" rx="6" fill="#ff0000" filter="url(#paper)"/></svg>)svg");
    struct Case {
        double scaleX;
        double scaleY;
        double rotation;
        bool draws;
    };
    for (const Case& c : {Case{1, 1, 0, true}, Case{-1, 1, 0, true}, Case{1, -1, 0, true}, Case{-1, 1, 37, true},
             Case{1, 1, 91, true}, Case{0.5, 0.0001, 13, false}, Case{0, 1, 0, false}}) {
        Screen screen;
        auto shape = screen.stage->addChild(make<Shape>());
        shape->graphics().drawSvg(art, geom::Matrix::translation(-20, -20));
        shape->setPosition(50, 50);
        shape->setScaleX(c.scaleX);
        shape->setScaleY(c.scaleY);
        shape->setRotation(c.rotation);
        screen.render();
        SCOPED_TRACE(testing::Message() << c.scaleX << "," << c.scaleY << " turned " << c.rotation);
        if (c.draws) {
            expectPixel(screen.at(50, 50), 0xFFFF0000);
        } else {
            expectPixel(screen.at(50, 40), kWhite);
        }
    }
}

// Art squashed flat draws nothing, and leaves everything drawn after it alone: other instances of the
// same art and other objects, whether it is flat from the start, shrinks to nothing, grows again from
// nothing, or lies flat while it turns.
TEST(Render, ArtFlattenedToNothingLeavesTheRestOfThePicture)
{
    auto art = SvgArt::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <rect x="0" y="0" width="20" height="20" fill="#0000ff"/></svg>)");
    struct Case {
        const char* name;
        double scaleX;
        double rotation;
        std::vector<double> scaleY; // the flattened instance's scale on each frame
    };
    for (const Case& c : {Case{"flat from the start", 1, 0, {0}}, Case{"shrinks to flat", 1, 0, {1, 0.5, 0}},
             Case{"grows from flat", 1, 0, {0, 0, 0.5}}, Case{"flat across", 0, 0, {1, 1}},
             Case{"flat and turned", 1, 30, {0, 0}}, Case{"shrinks flat while turned", 1, 30, {1, 0.5, 0}}}) {
        SCOPED_TRACE(c.name);
        Screen screen;
        auto flat = screen.stage->addChild(make<Shape>());
        flat->graphics().drawSvg(art);
        flat->setPosition(10, 10);
        flat->setScaleX(c.scaleX);
        flat->setRotation(c.rotation);
        auto other = screen.stage->addChild(make<Shape>());
        other->graphics().drawSvg(art);
        other->setPosition(60, 10);
        screen.stage->addChild(rect(0xFF0000, 60, 60, 20, 20));
        for (double scaleY : c.scaleY) {
            flat->setScaleY(scaleY);
            other->setX(other->x() == 60 ? 61 : 60); // in motion, so that it is drawn again
            screen.render();
            screen.stage->hostEnterFrame();
        }
        expectPixel(screen.at(70, 15), 0xFF0000FF);
        expectPixel(screen.at(70, 70), 0xFFFF0000);
        EXPECT_EQ(largestDifference(screen.pixels, screen.everything()), 0);
    }
}

// Art kept as a picture while it is small, a sliver or a dot about to pop up, is not stretched from that
// picture as it grows: it shows sharp and solid on every frame of the growth.
TEST(Render, ArtGrowingFromASliverIsDrawnSolid)
{
    auto art = SvgArt::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <rect x="0" y="0" width="40" height="40" fill="#0000ff"/></svg>)");
    struct Case {
        double scaleX;
        double scaleY;
    };
    for (const Case& start : {Case{1, 0.02}, Case{0.1, 0.1}}) {
        SCOPED_TRACE(testing::Message() << "from " << start.scaleX << "," << start.scaleY);
        Screen screen;
        auto shape = screen.stage->addChild(make<Shape>());
        shape->graphics().drawSvg(art);
        shape->setPosition(30, 30);
        shape->setScaleX(start.scaleX);
        shape->setScaleY(start.scaleY);
        screen.render(); // at rest: kept as a picture at this size
        screen.stage->hostEnterFrame();
        for (double scale : {0.5, 0.8, 1.0}) {
            shape->setScaleX(scale);
            shape->setScaleY(scale);
            screen.render();
            screen.stage->hostEnterFrame();
            SCOPED_TRACE(testing::Message() << "at " << scale);
            expectPixel(screen.at(32, 32), 0xFF0000FF);
            expectPixel(
                screen.at(30 + static_cast<int>(40 * scale) - 3, 30 + static_cast<int>(40 * scale) - 3), 0xFF0000FF);
        }
    }
}

// A tint shows its colour on every kind of content, whether it stands still (drawn through a kept picture)
// or turns (drawn anew each frame), faded or not; the same art shown plain beside it stays plain, and a
// changed tint shows at once.
TEST(Render, TintedContentDrawsTheTintedColour)
{
    auto small = SvgArt::parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
        <rect width="30" height="30" fill="#ff0000"/></svg>)");
    auto red = make<BitmapData>(4, 4, false, 0xFFFF0000);
    enum class Kind { Art, LargeArt, BitmapFill };
    auto draw = [&](Graphics& g, Kind kind) {
        if (kind == Kind::BitmapFill) {
            g.beginBitmapFill(red);
            g.drawRect(-15, -15, 30, 30);
            g.endFill();
        } else if (kind == Kind::Art) {
            g.drawSvg(small, geom::Matrix::translation(-15, -15));
        } else {
            // Too large for a picture of it to be kept, it is drawn directly; it covers the whole stage.
            g.drawSvg(small, geom::Matrix::scaling(200, 200).concat(geom::Matrix::translation(-3000, -3000)));
        }
    };
    struct Case {
        Kind kind;
        double rotation;
        double alpha;
    };
    for (const Case& c : {Case{Kind::Art, 0, 1}, Case{Kind::Art, 30, 1}, Case{Kind::Art, 0, 0.5},
             Case{Kind::Art, 30, 0.5}, Case{Kind::LargeArt, 0, 1}, Case{Kind::LargeArt, 30, 0.5},
             Case{Kind::BitmapFill, 0, 1}, Case{Kind::BitmapFill, 30, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " turned " << c.rotation << " alpha "
                                        << c.alpha);
        Screen screen;
        auto tinted = make<Shape>();
        auto plain = make<Shape>();
        screen.stage->addChild(c.kind == Kind::LargeArt ? tinted : plain);
        screen.stage->addChild(c.kind == Kind::LargeArt ? plain : tinted);
        draw(plain->graphics(), c.kind == Kind::LargeArt ? Kind::Art : c.kind);
        draw(tinted->graphics(), c.kind);
        plain->setPosition(25, 50);
        tinted->setPosition(75, 50);
        tinted->setAlpha(c.alpha);
        tinted->setColorTransform(tint(0x0000FF, 0.5));
        screen.render();
        // Turned after the first frame, it is in motion.
        for (double turn : {c.rotation / 2, c.rotation}) {
            plain->setRotation(turn);
            tinted->setRotation(turn);
            screen.render();
        }
        // Purple, faded over the white stage by the alpha.
        auto over = [&](int value) { return static_cast<std::uint32_t>(value * c.alpha + 255 * (1 - c.alpha)); };
        std::uint32_t purple = 0xFF000000 | over(128) << 16 | over(0) << 8 | over(128);
        expectPixel(screen.at(25, 50), 0xFFFF0000);
        expectPixel(screen.at(75, 50), purple);
        if (c.rotation == 0) {
            // The picture covers the whole content, to its edges.
            expectPixel(screen.at(61, 36), purple);
            expectPixel(screen.at(88, 63), purple);
        }
        tinted->setColorTransform(tint(0x00FF00, 1));
        screen.render();
        expectPixel(screen.at(75, 50), 0xFF000000 | over(0) << 16 | over(255) << 8 | over(0));
        expectPixel(screen.at(25, 50), 0xFFFF0000);
    }
}
