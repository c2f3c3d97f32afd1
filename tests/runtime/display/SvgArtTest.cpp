#include "runtime/display/SvgArt.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace runtime;
using namespace runtime::display;

namespace {

constexpr int kSide = 100;
constexpr double kScale = 2;

// Art with soft edges and a gradient, so that a picture drawn otherwise would differ in many pixels.
std::string artText(int side)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) + "\" height=\"" +
        std::to_string(side) +
        "\"><defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f0a030\"/>"
        "<stop offset=\"1\" stop-color=\"#3050c0\"/></radialGradient></defs>"
        "<circle cx=\"20\" cy=\"20\" r=\"17.3\" fill=\"url(#g)\"/></svg>";
}

// The art drawn on a stage of its own at kScale device pixels per unit.
std::vector<std::uint32_t> drawn(const Ref<SvgArt>& art)
{
    auto stage = make<Stage>(kSide, kSide);
    stage->hostResize(kSide, kSide, 1);
    auto shape = stage->addChild(make<Shape>());
    shape->graphics().drawSvg(art);
    shape->setScaleX(kScale);
    shape->setScaleY(kScale);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSide) * kSide, 0);
    stage->hostRender(pixels.data(), kSide, kSide, kSide * 4);
    return pixels;
}

void deliver()
{
    core::MainQueue::instance().waitForJobs();
    core::MainQueue::instance().drain();
}

} // namespace

TEST(SvgArt, PreparedPictureArrivesBetweenFramesAndDrawsAsOneDrawnWhenShown)
{
    auto& queue = core::MainQueue::instance();
    auto art = SvgArt::parse(artText(40));
    art->prepare(kScale);
    art->prepare(kScale * 0.9); // the same step: under way already
    EXPECT_EQ(queue.jobsInFlight(), 1U);
    queue.waitForJobs();
    EXPECT_FALSE(art->hasPicture(kScale)) << "a worker's picture is kept only between frames";
    queue.drain();
    EXPECT_TRUE(art->hasPicture(kScale));
    EXPECT_FALSE(art->hasPicture(kScale * 2));
    EXPECT_EQ(drawn(art), drawn(SvgArt::parse(artText(40))));

    // Art too large to keep as a picture is drawn directly when shown: nothing to prepare.
    SvgArt::parse(artText(40))->prepare(SvgArt::kMaxPicturePixels);
    EXPECT_EQ(queue.jobsInFlight(), 0U);
}

TEST(SvgArt, AFrameThatNeedsAPictureStillUnderWayTakesItFromTheWorker)
{
    auto& queue = core::MainQueue::instance();
    std::vector<Ref<SvgArt>> arts;
    for (std::size_t i = 0; i <= SvgArt::kPreparedAtOnce; ++i) {
        arts.push_back(SvgArt::parse(artText(40)));
        arts.back()->prepare(kScale);
    }
    // A worker counts as free again only once the game thread has its picture, so however quickly the
    // running ones end, the last one is not started: their pictures are all that arrives meanwhile.
    queue.waitForJobs();
    EXPECT_EQ(queue.pending(), SvgArt::kPreparedAtOnce) << "the last one waits for a free worker";
    std::vector<std::uint32_t> expected = drawn(SvgArt::parse(artText(40)));
    for (const auto& art : arts) {
        EXPECT_EQ(drawn(art), expected); // the finished ones taken from their workers, the waiting one drawn here
        EXPECT_TRUE(art->hasPicture(kScale));
    }
    deliver();
    deliver(); // the late arrivals find their pictures kept already
    for (const auto& art : arts) {
        EXPECT_EQ(drawn(art), expected);
    }
    EXPECT_EQ(queue.jobsInFlight(), 0U);
}

TEST(SvgArt, PictureOfAnotherScaleStandingInDuringAZoomIsNotKeptOnceItStops)
{
    // Large enough that its picture at the new scale is drawn on a worker while the old one stands in.
    auto art = SvgArt::parse(artText(600));
    auto stage = make<Stage>(kSide, kSide);
    stage->hostResize(kSide, kSide, 1);
    auto shape = stage->addChild(make<Shape>());
    shape->graphics().drawSvg(art);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSide) * kSide, 0);
    auto render = [&] { stage->hostRender(pixels.data(), kSide, kSide, kSide * 4); };
    render();
    shape->setScaleX(kScale);
    shape->setScaleY(kScale);
    render(); // the zoom's frame
    render(); // it stands still, and its own picture is still on a worker
    ASSERT_FALSE(art->hasPicture(kScale));
    deliver();
    render();
    EXPECT_EQ(pixels, drawn(SvgArt::parse(artText(600))));
}
