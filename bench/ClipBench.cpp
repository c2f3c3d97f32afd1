// The cost of a jump on a timeline of 5,278 frames against one of 10 with the same children on each
// frame, in one run: a jump finds spans and keys by binary search, so the ratio stays near 1 whatever
// the length. Prints `name value unit`.

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Stage.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace runtime;

namespace {

constexpr int kShortFrames = 10;
constexpr int kLongFrames = 5278;
// Children live in blocks of frames; each block has its own children, with keys at both ends.
constexpr int kBlockFrames = 5;
constexpr int kChildrenPerBlock = 10;
constexpr int kJumps = 20000;
constexpr int kRounds = 5;

std::string timeline(const std::string& name, int frames)
{
    std::string text = fmt::format("clip {} frames {}\n", name, frames);
    for (int block = 1; block + kBlockFrames - 1 <= frames; block += kBlockFrames) {
        int last = block + kBlockFrames - 1;
        for (int c = 0; c < kChildrenPerBlock; ++c) {
            text += fmt::format("  place b.Box {}-{} at {},{}\n", block, last, c * 10, block % 100);
            text += fmt::format("    key {} x={} alpha=1\n", block, c * 10);
            text += fmt::format("    key {} x={} alpha=0.5 ease=inOut\n", last, c * 10 + 50);
        }
    }
    return text;
}

// Microseconds per jump between two frames, best of a few rounds.
double jumpMicros(clip::MovieClip& clip, int from, int to)
{
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kJumps; ++i) {
            clip.gotoAndStop(i % 2 == 0 ? to : from);
        }
        double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kJumps;
        best = std::min(best, us);
    }
    return best;
}

void print(const std::string& name, double value, const char* unit)
{
    std::printf("%s %.4f %s\n", name.c_str(), value, unit);
}

} // namespace

int main()
{
    auto stage = core::make<display::Stage>(960, 540);
    auto library = core::make<clip::Library>();
    std::string text = "sprite b.Box\n  shape rect=0,0,8,8 fill=#336699\n" + timeline("b.Short", kShortFrames) +
        timeline("b.Long", kLongFrames);
    clip::ClipReader::readText(*library, text, "bench.clip", std::filesystem::temp_directory_path());
    auto shortClip = core::cast<clip::MovieClip>(library->create("b.Short"));
    auto longClip = core::cast<clip::MovieClip>(library->create("b.Long"));
    stage->addChild(shortClip);
    stage->addChild(longClip);

    // Within one block the children stay and only their keys are read again; across blocks every child
    // of the frame is made anew. Both clips do the same work per jump: only the length differs.
    int middle = (kLongFrames / 2 / kBlockFrames) * kBlockFrames + 1;
    double shortKeep = jumpMicros(*shortClip, 2, 4);
    double longKeep = jumpMicros(*longClip, middle + 1, middle + 3);
    double shortBuild = jumpMicros(*shortClip, 2, 2 + kBlockFrames);
    double longBuild = jumpMicros(*longClip, middle + 1, middle + 1 + kBlockFrames);
    double longFar = jumpMicros(*longClip, 2, kLongFrames - kBlockFrames + 2);

    print("clip_jump_keep_10_us", shortKeep, "us");
    print("clip_jump_keep_5278_us", longKeep, "us");
    print("clip_jump_keep_ratio", longKeep / shortKeep, "ratio");
    print("clip_jump_build_10_us", shortBuild, "us");
    print("clip_jump_build_5278_us", longBuild, "us");
    print("clip_jump_build_ratio", longBuild / shortBuild, "ratio");
    // From one end of the long timeline to the other costs what a jump to the next block does.
    print("clip_jump_far_ratio", longFar / longBuild, "ratio");
    return 0;
}
