/*
 * Checks how the figure changes clothes: which garment ends up on which layer, in what order
 * requests are placed, which events are sent, and what flashes. dressOn() starts the loads and
 * returns; the placement follows once the pictures have arrived, so tests use wear(), or dressOn()
 * and then loadAll(), before they look at the result. A take-off acts within the call. After a
 * change worn() reads the layer map and also checks that it agrees with the parts on display. The
 * expected outfits follow from the conflict, switch and flash columns of the fixture's setting
 * sheet.
 */
#include "mirel/view/PoseMan.h"

#include "mirel/data/SheetError.h"
#include "mirel/view/FigureFixture.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/GlowFilter.h"
#include "tkit/net/LoaderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace mirel_test {
namespace {

using mirel::view::ClothLayer;
using mirel::view::PoseMan;
using ::testing::ElementsAre;
using tkit::display::BitFactory;

// The same garments that the fixture names to buildBase(). They are what comes back when a layer
// is uncovered, and they cannot be taken off.
const Ids kBase = {kHair, kBody, kUnderwear, kSlip, kSlippers};

class Figure : public FigureTest {
protected:
    // A new figure in the base garments, in place of the fixture's.
    void restart()
    {
        // Disposed while still referenced, so the old figure and its parts are gone from the stage
        // before the new one is shown.
        figure->dispose();
        figure = make<PoseMan>();
        host->stage()->addChild(figure);
        figure->buildBase(kBase);
        wear(kBase);
        log->events.clear();
        // Attached after the base garments are on, so their placement is not in the record.
        log->attach(figure);
    }
    // Hands over the events since the last call and starts a new record; calling it without using
    // the result simply drops what came before.
    std::vector<std::string> heard()
    {
        std::vector<std::string> events = std::move(log->events);
        // A moved-from vector is in an unspecified state, so it is emptied explicitly.
        log->events.clear();
        return events;
    }
    // Refers into the layer map and throws for an empty layer. Look the part up again after a
    // change of clothes, or copy the Ref to keep it.
    const Ref<ClothLayer>& on(double layer) const { return figure->layers.at(layer); }
    bool traced(const std::string& text) const
    {
        return std::any_of(lines.lines.begin(), lines.lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    loadertest::LineCatcher lines;
};

TEST_F(Figure, EachLayerHoldsOneGarmentAndAGarmentIsShownWholeOrNotAtAll)
{
    struct Case {
        const char* what;
        std::vector<Ids> requests;
        Worn changes; // against the base garments; 0 empties a layer
    };
    // Changes are measured against the base outfit, so what was put on and taken off again is not
    // listed: after the dress and then the blouse only 70 differs, with the slip back on 40. The
    // hood needs 110, and since the hair is shown whole or not at all, its back on 10 goes too. In
    // the last row the slip's conflict with 80 is not applied, so slip and dress are worn
    // together.
    const Case cases[] = {
        {"a garment on a free layer", {{kCoat}}, {{90, kCoat}}},
        {"a top and trousers beside the slip", {{kBlouse}, {kTrousers}}, {{70, kBlouse}, {60, kTrousers}}},
        {"a dress empties the top, the trousers and the slip", {{kBlouse, kTrousers}, {kDress}},
            {{80, kDress}, {40, 0}}},
        {"a top takes the dress off and the slip comes back", {{kDress}, {kBlouse}}, {{70, kBlouse}}},
        {"of two garments in one request the later one wins", {{kDress, kBlouse}}, {{70, kBlouse}}},
        {"boots replace the base slippers", {{kBoots}}, {{50, kBoots}}},
        {"a hairstyle replaces both parts of the base hair", {{kBraids}}, {{110, kBraids}, {10, kBraids}}},
        {"a hood takes the whole hair off, its back too", {{kHoodCoat}}, {{90, kHoodCoat}, {110, kHoodCoat}, {10, 0}}},
        {"a hairstyle takes the whole hooded coat off", {{kHoodCoat}, {kBraids}}, {{110, kBraids}, {10, kBraids}}},
        {"a garment worn again is shown once, whole", {{kBraids}, {kBraids}}, {{110, kBraids}, {10, kBraids}}},
        {"a base garment put on applies no conflicts", {{kDress}, {kSlip}}, {{80, kDress}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Outfits carry over between requests, so each row needs a figure of its own.
        restart();
        for (const Ids& request : c.requests) {
            wear(request);
        }
        EXPECT_EQ(worn(), with(baseOnly(), c.changes));
    }
}

TEST_F(Figure, PicturesArriveAfterTheCallAndEveryRequestFetchesThemAgain)
{
    wear(kBase);
    heard();
    // Not wear(), which would run the frames and hide the state between the request and its
    // placement.
    figure->dressOn({kCoat});
    EXPECT_FALSE(figure->layers.contains(90)) << "placed once its picture is loaded";
    EXPECT_TRUE(heard().empty());
    loadAll();
    const Ref<ClothLayer>& coat = on(90);
    ASSERT_TRUE(coat->img && coat->img->bitmap());
    EXPECT_EQ(coat->img->bitmap()->bitmapData(), BitFactory::bitmapdataData.at("dress/coat.png"))
        << "the part shows the cached picture of its path, not a copy";
    EXPECT_TRUE(coat->img->bitmap()->smoothing());
    EXPECT_EQ(coat->img->x(), 148);
    EXPECT_EQ(coat->img->y(), 148);
    EXPECT_EQ(pixel(150, 150), colourOf(kCoat));

    // The path is already cached at 40 wide, so a width of 60 can come only from reading the file
    // again.
    picture("dress/coat.png", 60, 30, colourOf(kCoat));
    wear({kCoat});
    EXPECT_EQ(on(90)->img->width(), 60) << "the changed file is fetched again";
}

TEST_F(Figure, GarmentsChosenInQuickSuccessionAreAllPutOnInOrder)
{
    wear(kBase);
    heard();
    // The first request has the most files to fetch, the last the fewest; each is placed in its turn.
    figure->dressOn({kDress, kCoat, kBraids});
    figure->dressOn({kBlouse}, true);
    // Its picture does not exist, so the request is dropped as a whole, and the trousers queued
    // behind it must still be placed.
    figure->dressOn({kLost});
    figure->dressOn({kTrousers});
    // A request made while a placement sends its events waits for its own pictures.
    bool asked = false;
    figure->addEventListener(runtime::core::Event::COMPLETE, [&](runtime::core::Event&) {
        // Layer 60 is filled by the last of the four requests, so the boots are asked for after
        // all of them. The flag is needed because later placements send this event too, with the
        // trousers still on.
        if (!asked && figure->layers.contains(60)) {
            asked = true;
            figure->dressOn({kBoots});
            // Even inside the handler the new request has changed nothing yet.
            EXPECT_EQ(figure->layers.at(50)->cloth->id, kSlippers);
        }
    });
    EXPECT_EQ(worn(), baseOnly());
    loadAll();
    EXPECT_TRUE(asked);
    // The blouse took off the dress of the first request but left its coat and braids, and the
    // slip came back, so 40 does not appear among the changes.
    EXPECT_EQ(worn(),
        with(baseOnly(), {{90, kCoat}, {110, kBraids}, {10, kBraids}, {70, kBlouse}, {60, kTrousers}, {50, kBoots}}));
    EXPECT_TRUE(traced("资源dress/lost.png加载失败!"));
    // One placement for the first request, two for each later one, whose restoration of the slip
    // sends its own; none for the request that failed.
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "complete"), 7);
}

TEST_F(Figure, EveryPlacementAndTakeOffIsAnnouncedAndARestorationFirst)
{
    wear(kBase);
    heard();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> events;
    };
    const std::vector<std::string> pair = {"complete", "poserChange"};
    const std::vector<std::string> restoredPair = {"complete", "poserChange", "complete", "poserChange"};
    // The steps share one figure and build on each other, so their order matters: the coat put on
    // in the fifth is still expected in the last. A placement sends both events, a take-off just
    // poserChange, and a restoration's pair comes before either.
    const Step steps[] = {
        {"an empty request", [&] { wear({}); }, {}},
        {"a dress: nothing is uncovered", [&] { wear({kDress}); }, pair},
        {"a base garment refuses to come off", [&] { figure->dressOff(kSlippers); }, {}},
        {"the dress off: the slip is back within the take-off",
            [&] {
                // Checked without running any frames: the slip's picture is cached, so it is back
                // before dressOff() returns.
                figure->dressOff(kDress);
                EXPECT_EQ(worn(), baseOnly());
            },
            {"complete", "poserChange", "poserChange"}},
        {"a coat: the slip, whose row empties, is placed again", [&] { wear({kCoat}); }, restoredPair},
        {"boots in place of the slippers", [&] { wear({kBoots}); }, restoredPair},
        {"the boots off: the slippers are back within the take-off",
            [&] {
                figure->dressOff(kBoots);
                EXPECT_EQ(worn(), with(baseOnly(), {{90, kCoat}}));
            },
            {"complete", "poserChange", "poserChange"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(heard(), step.events);
    }
    EXPECT_TRUE(traced("40,60,70 冲突部分")) << "the dress's conflicts are traced";
}

TEST_F(Figure, APictureThatFailsOnlyInARestorationShowsTheRedCross)
{
    wear(kBase);
    wear({kBraids});
    // Both sources have to go: with the cache entry left, the restoration would find the picture
    // without the file.
    BitFactory::removeBitmapDataMapping("dress/hair/back.png");
    std::filesystem::remove(root / "dress/hair/back.png");
    // A request of its own with a missing picture is dropped, but here the hair must come back, so
    // the part is placed with a mark in place of its picture.
    figure->dressOff(kBraids);
    loadAll();
    EXPECT_EQ(worn(), baseOnly()) << "the placement completes";
    const Ref<ClothLayer>& back = on(10);
    ASSERT_TRUE(back->img->errorText);
    EXPECT_EQ(back->img->errorText->text(), "×");
    EXPECT_TRUE(on(110)->img->bitmap()) << "the cached front shows";
}

TEST_F(Figure, OnlyRequestsThatAskFlashAndOnlyTheirPartsOnFlashingRows)
{
    // The dress's row plays this clip when it flashes, so the library needs it before the first
    // request that asks.
    runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(),
        "clip lizitexiaoz frames 12\n  shape rect=-5,-5,10,10 fill=#ffff00\n", "particle.clip", root);
    wear(kBase);
    // The flash lowers the colour multipliers towards white, so 0 means untouched and 1 fully
    // white.
    auto whiteness = [&](double layer) { return 1 - on(layer)->colorTransform().redMultiplier; };
    auto glows = [&](double layer) {
        const auto& filters = on(layer)->filters();
        return std::any_of(filters.begin(), filters.end(),
            [](const auto& filter) { return std::dynamic_pointer_cast<runtime::display::GlowFilter>(filter); });
    };

    wear({kBlouse, kCoat}, true);
    host->advance(180);
    EXPECT_GT(whiteness(70), 0.5) << "the top's row flashes";
    EXPECT_TRUE(glows(70));
    EXPECT_EQ(whiteness(90), 0) << "the coat's row does not";
    EXPECT_EQ(whiteness(40), 0) << "a restored base garment never flashes";
    // The blouse's row has flashShow 1, a flash alone; the dress's row has 2, which adds one child
    // for the particles.
    EXPECT_EQ(figure->numChildren(), static_cast<int>(figure->layers.size())) << "no particles on this row";
    host->advance(400);
    EXPECT_EQ(whiteness(70), 0);
    EXPECT_FALSE(glows(70));

    wear({kTrousers});
    host->advance(250);
    EXPECT_EQ(whiteness(60), 0) << "a request that did not ask";

    wear({kDress}, true);
    ASSERT_EQ(figure->numChildren(), static_cast<int>(figure->layers.size()) + 1);
    auto particle = std::dynamic_pointer_cast<runtime::clip::MovieClip>(figure->getChildAt(figure->numChildren() - 1));
    ASSERT_TRUE(particle) << "the particles play above the parts";
    // The centre of the dress's rectangle: 150 + 200 / 2 = 250 across and 148 + 306 / 2 = 301
    // down.
    EXPECT_EQ(particle->x(), 250);
    EXPECT_EQ(particle->y(), 301);
    host->advance(180);
    EXPECT_GT(whiteness(80), 0.5);
    host->advance(500);
    EXPECT_EQ(particle->parent(), nullptr) << "taken away after one run";
}

TEST_F(Figure, ASwitchedTopTucksUnderTheTrousersUntilItIsWornAgain)
{
    wear(kBase);
    wear({kBlouse, kTrousers});
    // A point where both pictures lie: the blouse covers 150 to 190 both ways, the trousers 160 to
    // 200 across and 170 to 210 down. Its colour therefore tells which is on top.
    const int x = 170;
    const int y = 180;
    EXPECT_EQ(pixel(x, y), colourOf(kBlouse));
    on(70)->swit = true;
    // Switched, the blouse sorts at 55 instead of 70, below the trousers at 60. Its key in the
    // layer map stays 70, so conflicts and worn() are not affected.
    figure->sort();
    EXPECT_EQ(pixel(x, y), colourOf(kTrousers));
    EXPECT_EQ(worn(), with(baseOnly(), {{70, kBlouse}, {60, kTrousers}})) << "the same layers, another depth";
    on(70)->swit = false;
    figure->sort();
    EXPECT_EQ(pixel(x, y), colourOf(kBlouse));

    on(70)->swit = true;
    on(50)->swit = true; // slippers over the trousers' depth
    // No sort() is called here, as the placement stacks the parts itself. The new blouse is back
    // at 70, while the slippers, which were not asked for, keep their switch and sort at 65, above
    // the trousers.
    wear({kBlouse});
    EXPECT_FALSE(on(70)->swit) << "a new placement starts unswitched";
    EXPECT_EQ(pixel(x, y), colourOf(kBlouse));
    EXPECT_GT(figure->getChildIndex(*on(50)), figure->getChildIndex(*on(60)));
}

TEST_F(Figure, ResetLeavesTheBaseGarmentsAlone)
{
    wear(kBase);
    wear({kHoodCoat, kBoots, kBlouse});
    EXPECT_TRUE(figure->hasDress(kHoodCoat));
    EXPECT_TRUE(figure->hasDress(kBoots));
    // The hair's first part is on 110, and hasDress() goes by that layer.
    EXPECT_FALSE(figure->hasDress(kHair)) << "its main layer holds the hood";
    EXPECT_FALSE(figure->hasDress(kDress));
    figure->resetDress();
    loadAll();
    EXPECT_EQ(worn(), baseOnly());
    EXPECT_TRUE(figure->hasDress(kHair));
}

TEST_F(Figure, ADisposedFigureLeavesThePicturesCachedAndPlacesNothingMore)
{
    wear(kBase);
    // A copy, not a reference into the map: it keeps the part alive after dispose() has emptied
    // the layers.
    const Ref<ClothLayer> body = on(20);
    figure->dressOn({kCoat});
    // The coat's load is still under way. It is left to finish and its picture is cached, but
    // there is no figure to place it on.
    figure->dispose();
    loadAll();
    EXPECT_TRUE(figure->layers.empty());
    EXPECT_EQ(figure->numChildren(), 0);
    EXPECT_EQ(body->parent(), nullptr);
    EXPECT_TRUE(BitFactory::hasBitmapData("dress/body.png"));
    EXPECT_TRUE(BitFactory::hasBitmapData("dress/coat.png"));
}

TEST_F(Figure, AGarmentWithoutARowIsRefusedAtOnce)
{
    wear(kBase);
    // The unknown garment comes second, so the coat before it shows that the whole request is
    // checked before any of it is taken.
    EXPECT_THROW(figure->dressOn({kCoat, 99}), mirel::data::SheetError);
    loadAll();
    EXPECT_EQ(worn(), baseOnly()) << "nothing of the request is placed";
    // Requests are placed in turn, so a refused one that had kept its turn would block this one
    // for good.
    wear({kCoat});
    EXPECT_EQ(figure->layers.at(90)->cloth->id, kCoat) << "later requests are not held up";
}

} // namespace
} // namespace mirel_test
