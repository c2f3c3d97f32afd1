// The framework's per-frame and codec costs in one run: a frame pass over 1,000 registered frame
// callbacks and one over 1,000 playing bitmap clips, each with the allocations it makes once running;
// and CSV and Base64 of 1 MB against 10 MB, whose time ratio stays near 10 while the growth is linear.
// The clips are set against bare bitmaps that change their picture as often, so that what the runtime
// allocates for a new picture stands apart from what the clips add. A frame of a gliding slider list of
// 100 data is set against one of 100,000: only the pages near the window exist, so the ratio stays near 1.
// Prints `name value unit`.

#include "common/view/FF.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Object.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "tkit/display/BitClip.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/struct/BitFrame.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/ui/controls/QoSliderList.h"
#include "tkit/utils/core/Registration.h"
#include "tkit/utils/crypto/Base64.h"
#include "tkit/utils/csv/Csv.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<std::uint64_t> allocations{0};

} // namespace

// Every allocation of the process passes here, so that a frame pass can show it makes none. The pair is
// kept out of line: inlined, the compiler sees malloc meet operator delete, or free meet operator new, and
// takes it for a mismatched release.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace runtime;

namespace {

constexpr int kCallbacks = 1000;
constexpr int kClips = 1000;
constexpr int kClipFrames = 4;
constexpr int kClipFrameSize = 8;
constexpr int kWarmFrames = 10;
constexpr int kFrames = 2000;
constexpr std::int64_t kFrameMs = 16;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kRounds = 3;
constexpr int kFieldsPerRecord = 8;
// A column window of 400 over items 40 apart, 10 to a page: a page is as long as the window.
constexpr double kWindowLength = 400;
constexpr double kItemSpace = 40;
constexpr int kItemsPerPage = 10;
// A fling from the start, thrown again every 60 frames: each glide crosses into a third page and the
// throw back returns it to the pool, as a user flicking through the first pages would.
constexpr double kFlingSpeed = 30;
constexpr int kFramesPerFling = 60;

class Ticker : public core::Object {
public:
    void tick() { ++ticks; }
    std::uint64_t ticks = 0;
};

void print(const std::string& name, double value, const char* unit)
{
    std::printf("%s %.4f %s\n", name.c_str(), value, unit);
}

// The best time of a few rounds of `work`, each after a fresh untimed `setup`.
template <class Setup, class Work>
double bestMillis(Setup setup, Work work)
{
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        setup();
        auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Both sizes' figures and their ratio.
void printGrowth(const std::string& name, const double (&millis)[2])
{
    print(name + "_1mb", millis[0], "ms");
    print(name + "_10mb", millis[1], "ms");
    print(name + "_10mb_over_1mb", millis[1] / millis[0], "ratio");
}

struct PassCost {
    double micros;
    double allocations;
};

// Time and allocations per frame pass, once warm.
template <class Pass>
PassCost measurePasses(Pass pass)
{
    for (int i = 0; i < kWarmFrames; ++i) {
        pass();
    }
    const std::uint64_t before = allocations.load();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        pass();
    }
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    return {micros / kFrames, static_cast<double>(allocations.load() - before) / kFrames};
}

void frameCallbacks()
{
    core::Clock::useVirtual();
    auto stage = core::make<display::Stage>(960, 540);
    auto driver = tkit::driver::EnterFrameDriver::getInstance();
    auto pass = [&] {
        core::Clock::advance(kFrameMs);
        stage->hostEnterFrame();
    };
    // The runtime's own frame dispatch, with the driver listening and nothing registered.
    const PassCost empty = measurePasses(pass);
    std::vector<core::Ref<Ticker>> tickers;
    for (int i = 0; i < kCallbacks; ++i) {
        tickers.push_back(core::make<Ticker>());
        driver->regist({tickers.back().get(), &Ticker::tick});
    }
    const PassCost full = measurePasses(pass);
    if (tickers.front()->ticks != kWarmFrames + kFrames) {
        std::fprintf(
            stderr, "frame callbacks ran %llu times\n", static_cast<unsigned long long>(tickers.front()->ticks));
    }
    for (const auto& ticker : tickers) {
        driver->remove({ticker.get(), &Ticker::tick});
    }
    print("frame_pass_empty", empty.micros, "us");
    print("frame_pass_empty_allocations", empty.allocations, "per_frame");
    print("frame_callbacks_1000_pass", full.micros, "us");
    print("frame_callbacks_1000_allocations", full.allocations, "per_frame");
    // What the 1,000 callbacks add to the runtime's dispatch: 0 once running.
    print("frame_callbacks_1000_added_allocations", full.allocations - empty.allocations, "per_frame");
}

// A sequence of frames that each show a bitmap of their own, cached under `name`, as a library clip's
// would be.
std::vector<core::Ref<display::BitmapData>> cacheSequence(const char* name)
{
    std::vector<core::Ref<display::BitmapData>> pictures;
    auto collector = core::make<tkit::display::structs::FrameCollector>(kClipFrames);
    for (int i = 0; i < kClipFrames; ++i) {
        pictures.push_back(core::make<display::BitmapData>(kClipFrameSize, kClipFrameSize));
        collector->set(i, core::make<tkit::display::structs::BitFrame>(pictures.back(), i, i));
    }
    tkit::display::BitFactory::mappingFrameCollector(name, collector);
    return pictures;
}

void bitmapClips()
{
    core::Clock::useVirtual();
    auto stage = core::make<display::Stage>(960, 540);
    auto pass = [&] {
        core::Clock::advance(kFrameMs);
        stage->hostEnterFrame();
    };
    const std::vector<core::Ref<display::BitmapData>> pictures = cacheSequence("bench.Spin");

    // The runtime alone: 1,000 bitmaps on the stage, each shown the next picture on every pass, as a
    // clip's frame step does.
    std::vector<core::Ref<display::Bitmap>> bitmaps;
    for (int i = 0; i < kClips; ++i) {
        bitmaps.push_back(stage->addChild(core::make<display::Bitmap>(pictures[0])));
    }
    std::size_t shown = 0;
    const PassCost swaps = measurePasses([&] {
        ++shown;
        for (const auto& bitmap : bitmaps) {
            bitmap->setBitmapData(pictures[shown % pictures.size()]);
        }
        pass();
    });
    for (const auto& bitmap : bitmaps) {
        stage->removeChild(*bitmap);
    }
    bitmaps.clear();

    std::vector<core::Ref<tkit::display::BitClip>> clips;
    for (int i = 0; i < kClips; ++i) {
        clips.push_back(stage->addChild(common::view::FF::getBMC("bench.Spin")));
    }
    const PassCost playing = measurePasses(pass);
    const int expected = 1 + (kWarmFrames + kFrames) % kClipFrames;
    if (clips.front()->currentFrame() != expected) {
        std::fprintf(stderr, "a bitmap clip shows frame %d, not %d\n", clips.front()->currentFrame(), expected);
    }
    print("bitmap_set_data_1000_pass", swaps.micros, "us");
    print("bitmap_set_data_1000_allocations", swaps.allocations, "per_frame");
    print("bitmap_clips_1000_pass", playing.micros, "us");
    print("bitmap_clips_1000_allocations", playing.allocations, "per_frame");
    // What the clips add to the runtime's own cost of showing new pictures: 0 once running.
    print("bitmap_clips_1000_added_allocations", playing.allocations - swaps.allocations, "per_frame");
}

// A slider list of `count` numbers in a column window at the stage's origin.
core::Ref<tkit::ui::controls::QoSliderList> sliderList(display::Stage& stage, int count)
{
    auto skin = core::make<display::Sprite>();
    auto window = core::make<display::Shape>();
    window->setName("mc_mask");
    window->graphics().beginFill(0);
    window->graphics().drawRect(0, 0, kWindowLength / 2, kWindowLength);
    window->graphics().endFill();
    skin->addChild(window);
    auto list = core::make<tkit::ui::controls::QoSliderList>(skin);
    stage.addChild(list);
    list->setList("net.tesmo.tkit.ui.controls.QoSliderListItem", kItemsPerPage, false, kItemSpace);
    core::Array data;
    data.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        data.emplace_back(i);
    }
    list->setDatas(core::Value(std::move(data)));
    return list;
}

void sliderListGlide()
{
    core::Clock::useVirtual();
    tkit::utils::core::registerFrameworkClasses();
    auto stage = core::make<display::Stage>(960, 540);
    const int counts[2] = {100, 100000};
    PassCost costs[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto list = sliderList(*stage, counts[i]);
        int frame = 0;
        costs[i] = measurePasses([&] {
            if (frame++ % kFramesPerFling == 0) {
                list->setProcess_value(0);
                list->rollSpeed = -kFlingSpeed;
            }
            core::Clock::advance(kFrameMs);
            stage->hostEnterFrame();
        });
        if (list->curPages.empty() || list->process_value() <= 0) {
            std::fprintf(stderr, "the slider list of %d data does not glide\n", counts[i]);
        }
        list->dispose();
    }
    print("slider_list_glide_100_pass", costs[0].micros, "us");
    print("slider_list_glide_100_allocations", costs[0].allocations, "per_frame");
    print("slider_list_glide_100000_pass", costs[1].micros, "us");
    print("slider_list_glide_100000_allocations", costs[1].allocations, "per_frame");
    print("slider_list_glide_100000_over_100", costs[1].micros / costs[0].micros, "ratio");
}

// Records of fixed-width fields, separated by the carriage return the reader expects, to about `bytes`.
std::string csvText(std::size_t bytes)
{
    std::string text = "id,name,level,price,kind,color,note,flag\r";
    for (int row = 0; text.size() < bytes; ++row) {
        for (int field = 0; field < kFieldsPerRecord; ++field) {
            text += 'f';
            text += std::to_string(row % 1000);
            text += '_';
            text += std::to_string(field);
            text += field + 1 < kFieldsPerRecord ? "," : "\r";
        }
    }
    return text;
}

void csv()
{
    using tkit::utils::csv::Csv;
    double decode[2] = {};
    double encode[2] = {};
    const std::size_t sizes[2] = {kMegabyte, 10 * kMegabyte};
    for (int i = 0; i < 2; ++i) {
        const std::string text = csvText(sizes[i]);
        core::Ref<Csv> reader;
        decode[i] = bestMillis(
            [&] {
                reader = core::make<Csv>();
                reader->setData(text);
            },
            [&] { reader->decode(); });
        const Csv::Records records = std::get<Csv::Records>(reader->data());
        const Csv::Record header = reader->header();
        core::Ref<Csv> writer;
        // Encoding replaces the records by the text, so each round starts from a fresh copy.
        encode[i] = bestMillis(
            [&] {
                writer = core::make<Csv>();
                writer->setHeader(header);
                writer->setData(records);
            },
            [&] { writer->encode(); });
    }
    printGrowth("csv_decode", decode);
    printGrowth("csv_encode", encode);
}

void base64()
{
    double encode[2] = {};
    double decode[2] = {};
    const std::size_t sizes[2] = {kMegabyte, 10 * kMegabyte};
    for (int i = 0; i < 2; ++i) {
        std::vector<std::uint8_t> bytes(sizes[i]);
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            bytes[b] = static_cast<std::uint8_t>((b * 131 + 7) & 0xFF);
        }
        std::string text;
        encode[i] = bestMillis([] {}, [&] { text = tkit::utils::crypto::Base64::encodeBytes(bytes); });
        decode[i] = bestMillis([] {}, [&] { tkit::utils::crypto::Base64::Decode(text); });
    }
    printGrowth("base64_encode", encode);
    printGrowth("base64_decode", decode);
}

} // namespace

int main()
{
    frameCallbacks();
    // Before the clips, which go on playing on the frame driver once their figures are taken.
    sliderListGlide();
    bitmapClips();
    csv();
    base64();
    return 0;
}
