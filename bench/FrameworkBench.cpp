// The framework's per-frame and codec costs in one run: a frame pass over 1,000 registered frame
// callbacks, with the allocations it makes once running; and CSV and Base64 of 1 MB against 10 MB, whose
// time ratio stays near 10 while the growth is linear. Prints `name value unit`.
// Playing bitmap clips per frame join here once the bitmap clip class exists.

#include "runtime/core/Clock.h"
#include "runtime/core/Object.h"
#include "runtime/display/Stage.h"
#include "tkit/driver/EnterFrameDriver.h"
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

// Every allocation of the process passes here, so that a frame pass can show it makes none.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace runtime;

namespace {

constexpr int kCallbacks = 1000;
constexpr int kWarmFrames = 10;
constexpr int kFrames = 2000;
constexpr std::int64_t kFrameMs = 16;
constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kRounds = 3;
constexpr int kFieldsPerRecord = 8;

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
    print("frame_pass_empty", empty.micros, "us");
    print("frame_pass_empty_allocations", empty.allocations, "per_frame");
    print("frame_callbacks_1000_pass", full.micros, "us");
    print("frame_callbacks_1000_allocations", full.allocations, "per_frame");
    // What the 1,000 callbacks add to the runtime's dispatch: 0 once running.
    print("frame_callbacks_1000_added_allocations", full.allocations - empty.allocations, "per_frame");
}

// Records of fixed-width fields, separated by the carriage return the reader expects, to about `bytes`.
std::string csvText(std::size_t bytes)
{
    std::string text = "id,name,level,price,kind,color,note,flag\r";
    for (int row = 0; text.size() < bytes; ++row) {
        for (int field = 0; field < kFieldsPerRecord; ++field) {
            text += "f" + std::to_string(row % 1000) + "_" + std::to_string(field);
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
    csv();
    base64();
    return 0;
}
