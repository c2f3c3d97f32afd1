// What a frame of Quillmoor's heaviest cartoon, the chase, costs as the game plays it: the playheads move
// and the changed part of the stage is drawn, frame by frame through the whole timeline (its fail shots
// and the bold ending included, as no code stops it here). Prints the median frame, the 95th percentile,
// and the median of the heaviest second, `name value unit`. The content is the built game's, beside the
// program, or the folder given as the first argument, read whole as the game reads it; a symbol named
// after it measures another scene the same way.

#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace runtime;
namespace fs = std::filesystem;

namespace {

constexpr int kStageWidth = 960;
constexpr int kStageHeight = 540;
constexpr int kSecond = 30;
constexpr const char* kScene = "escape.ChaseScene_628";
constexpr const char* kGameFile = "quillmoor.clip";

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

    int frames = scene->totalFrames();
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(frames));
    for (int frame = 1; frame <= frames; ++frame) {
        auto start = std::chrono::steady_clock::now();
        stage->hostEnterFrame();
        stage->hostRender(pixels.data(), kStageWidth, kStageHeight, kStageWidth * 4);
        costs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double heaviest = 0;
    for (std::size_t from = 0; from + kSecond <= costs.size(); from += kSecond) {
        heaviest = std::max(heaviest,
            median({costs.begin() + static_cast<std::ptrdiff_t>(from),
                costs.begin() + static_cast<std::ptrdiff_t>(from + kSecond)}));
    }
    print(symbol + ".frame_median", median(costs), "ms");
    print(symbol + ".frame_p95", percentile(costs, 0.95), "ms");
    print(symbol + ".heaviest_second_median", heaviest, "ms");
    return 0;
}
