// What a frame of Quillmoor's heaviest cartoon, the chase, costs as the game plays it: the playheads move
// and the changed part of the stage is drawn, frame by frame through the whole timeline (its fail shots
// and the bold ending included, as no code stops it here). Prints the median frame, the 95th percentile,
// the median of the heaviest second, and how many frames took longer than a thirtieth of a second (each
// one a frame the player misses), `name value unit`. The content is the built game's, beside the
// program, or the folder given as the first argument, read whole as the game reads it; a symbol named
// after it measures another scene the same way. Then the hero alone, breathing before a ground that pans
// a pixel a frame (as the chase's camera keeps the whole stage changing), plain and tinted as the chase
// toasts him: a tint must cost about what the plain character does. Between frames the results of the
// workers are delivered as a window's loop delivers them: while work is in flight the loop idles out the
// rest of the frame's thirtieth of a second, and that idle time is not counted.

#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/MainQueue.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/ColorTransform.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace runtime;
namespace fs = std::filesystem;

namespace {

constexpr int kStageWidth = 960;
constexpr int kStageHeight = 540;
constexpr int kSecond = 30;
constexpr std::chrono::duration<double, std::milli> kFrameInterval{1000.0 / kSecond};
constexpr std::chrono::milliseconds kIdleStep{1};
constexpr const char* kScene = "escape.ChaseScene_628";
constexpr const char* kGameFile = "quillmoor.clip";
constexpr const char* kCharacter = "cast.Hedgehog.idle";
// The toasted brown of the chase, and how far towards it.
constexpr std::uint32_t kToasted = 0x6f3924;
constexpr double kToastedAmount = 0.55;
constexpr int kCharacterLoops = 4;
constexpr std::uint32_t kGround = 0x7a8a5c;

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double percentile(std::vector<double> values, double part)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(part * static_cast<double>(values.size() - 1));
    return values[at];
}

void print(const std::string& name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name.c_str(), value, unit);
}

geom::ColorTransform tintOf(std::uint32_t rgb, double amount)
{
    geom::ColorTransform color;
    color.redMultiplier = color.greenMultiplier = color.blueMultiplier = 1 - amount;
    color.redOffset = static_cast<double>((rgb >> 16U) & 0xFFU) * amount;
    color.greenOffset = static_cast<double>((rgb >> 8U) & 0xFFU) * amount;
    color.blueOffset = static_cast<double>(rgb & 0xFFU) * amount;
    return color;
}

// Until the frame's interval is over, waits while workers have work in flight, as a window's loop sleeps
// until its next frame.
void idleOut(std::chrono::steady_clock::time_point frameStart)
{
    core::MainQueue& queue = core::MainQueue::instance();
    while (queue.jobsInFlight() > 0 && std::chrono::steady_clock::now() - frameStart < kFrameInterval) {
        std::this_thread::sleep_for(kIdleStep);
    }
}

// Each frame of a scene: what the workers finished is delivered, the playheads move and the changed part
// of the stage is drawn.
std::vector<double> playFrames(display::Stage& stage, int frames, std::vector<std::uint32_t>& pixels,
    const std::function<void(int)>& beforeFrame = {})
{
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(frames));
    for (int frame = 1; frame <= frames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        core::MainQueue::instance().drain();
        if (beforeFrame) {
            beforeFrame(frame);
        }
        stage.hostEnterFrame();
        stage.hostRender(pixels.data(), kStageWidth, kStageHeight, kStageWidth * 4);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        idleOut(start);
    }
    return costs;
}

// The median frame of the character breathing in the middle of a panning ground, under a colour transform.
double characterFrame(clip::Library& library, const geom::ColorTransform& color)
{
    auto character = core::cast<clip::MovieClip>(library.create(kCharacter));
    if (!character) {
        return 0;
    }
    auto stage = core::make<display::Stage>(kStageWidth, kStageHeight);
    stage->hostResize(kStageWidth, kStageHeight, 1);
    auto camera = core::make<display::Sprite>();
    auto ground = core::make<display::Shape>();
    ground->graphics().beginFill(kGround);
    ground->graphics().drawRect(-1, 0, kStageWidth + 2, kStageHeight);
    ground->graphics().endFill();
    camera->addChild(ground);
    character->setX(kStageWidth / 2.0);
    character->setY(kStageHeight * 0.75);
    character->setColorTransform(color);
    camera->addChild(character);
    stage->addChild(camera);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStageWidth) * kStageHeight, 0);
    return median(playFrames(
        *stage, character->totalFrames() * kCharacterLoops, pixels, [&](int frame) { camera->setX(frame % 2); }));
}

} // namespace

int main(int argc, char** argv)
{
    fs::path content = argc > 1 ? fs::path(argv[1]) : fs::path(argv[0]).parent_path() / "content" / "quillmoor";
    content = fs::weakly_canonical(content);
    std::string symbol = argc > 2 ? argv[2] : kScene;
    auto library = core::make<clip::Library>(content);
    try {
        clip::ClipReader::readFile(*library, content / kGameFile, content);
    } catch (const clip::ClipError& error) {
        std::fprintf(stderr, "bench_scene: %s\n", error.what());
        return 1;
    }
    auto scene = core::cast<clip::MovieClip>(library->create(symbol));
    if (!scene) {
        std::fprintf(stderr, "bench_scene: no %s in %s\n", symbol.c_str(), content.string().c_str());
        return 1;
    }
    auto stage = core::make<display::Stage>(kStageWidth, kStageHeight);
    stage->hostResize(kStageWidth, kStageHeight, 1);
    stage->addChild(scene);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStageWidth) * kStageHeight, 0);

    std::vector<double> costs = playFrames(*stage, scene->totalFrames(), pixels);

    double heaviest = 0;
    for (std::size_t from = 0; from + kSecond <= costs.size(); from += kSecond) {
        heaviest = std::max(heaviest,
            median({costs.begin() + static_cast<std::ptrdiff_t>(from),
                costs.begin() + static_cast<std::ptrdiff_t>(from + kSecond)}));
    }
    auto late = std::count_if(costs.begin(), costs.end(), [](double cost) { return cost > kFrameInterval.count(); });
    print(symbol + ".frame_median", median(costs), "ms");
    print(symbol + ".frame_p95", percentile(costs, 0.95), "ms");
    print(symbol + ".heaviest_second_median", heaviest, "ms");
    print(symbol + ".frames_over_interval", static_cast<double>(late), "frames");

    double plain = characterFrame(*library, {});
    double tinted = characterFrame(*library, tintOf(kToasted, kToastedAmount));
    print(std::string(kCharacter) + ".frame_median", plain, "ms");
    print(std::string(kCharacter) + ".tinted_frame_median", tinted, "ms");
    print(std::string(kCharacter) + ".tinted_over_plain", plain > 0 ? tinted / plain : 0, "x");
    return 0;
}
