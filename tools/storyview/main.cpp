// storyview: plays a story script of a game's content with the real story engine, for its writer.
//
//   storyview --content DIR SCRIPT                       a window: mouse and Space go on, Escape skips, R restarts
//   storyview --content DIR SCRIPT --out F.png --at MS,MS,...
//                                                        no window: a contact sheet of the stage at those times
//
// DIR is a built content folder (bin/content/mirel), SCRIPT a script's name in its file list. Without a
// window the clock is virtual and every click wait is clicked through a fixed pause after it begins, so a
// run repeats exactly.

#include "StoryPlayer.h"

#include "SheetImage.h"

#include "runtime/audio/Mixer.h"
#include "runtime/clip/Values.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/host/window/WindowHost.h"
#include "runtime/io/Paths.h"
#include "runtime/text/TextField.h"
#include "tkit/utils/json/Json.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using runtime::core::Ref;

namespace {

// The stage when the project gives no size: Mirel's.
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;
// Mirel's frame rate, so that typing and fades step as they do in the game.
constexpr double kFrameRate = 60;
// Around the stage when the window is not of its proportions: the darkest plum of the story pictures.
constexpr std::uint32_t kSurround = 0x160b14;
// How long a reader takes at a click wait before the contact sheet's run clicks on.
constexpr std::int64_t kClickPauseMs = 1000;
// How long the loads of the project, the script and its files may take on the virtual clock.
constexpr int kMaxLoadFrames = 3000;
constexpr int kUsageError = 2;

// The stage size the project declares.
std::pair<int, int> stageSize(const fs::path& content)
{
    std::ifstream in(content / storyview::StoryPlayer::kProjectSrc, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const runtime::core::Value project = tkit::utils::json::Json::decode(text.str());
        const int width = static_cast<int>(project["stageWidht"].toNumber());
        const int height = static_cast<int>(project["stageHeight"].toNumber());
        if (width > 0 && height > 0) {
            return {width, height};
        }
    } catch (const std::exception&) {
        // The engine names what is wrong with the project when it starts.
    }
    return {kStageWidth, kStageHeight};
}

int inWindow(const Ref<runtime::display::Stage>& stage, const Ref<storyview::StoryPlayer>& player)
{
    runtime::host::window::WindowHost host(stage, "storyview: " + player->script());
    if (!host.open()) {
        return runtime::host::window::WindowHost::kNoDisplay;
    }
    bool opened = false;
    host.loop().guard("start", [&] { opened = player->open(); });
    const int status = opened ? host.run() : 1;
    // A sound still playing holds its channel and the channel it: end them before the stage goes.
    runtime::audio::Mixer::instance().stopAll();
    return status;
}

int contactSheet(const Ref<runtime::display::Stage>& stage, const Ref<storyview::StoryPlayer>& player,
    std::vector<std::int64_t> times, const std::string& out, int columns)
{
    using runtime::core::Clock;
    using State = storyview::StoryPlayer::State;
    Clock::useVirtual();
    runtime::audio::Mixer::instance().useSilent();
    runtime::host::headless::HeadlessHost host(stage);
    if (!player->open()) {
        return 1;
    }
    for (int frame = 0;
         frame < kMaxLoadFrames && (player->state() == State::Loading || player->state() == State::Preparing);
         ++frame) {
        host.frames(1);
    }
    if (player->state() != State::Playing && player->state() != State::Complete) {
        std::cerr << "storyview: " << player->script() << " does not play (the lines above say why)\n";
        return 1;
    }

    std::sort(times.begin(), times.end());
    const auto frameMs = static_cast<std::int64_t>(1000 / kFrameRate);
    // When the click wait now on began; kNoWait while none is.
    constexpr std::int64_t kNoWait = -1;
    std::int64_t clickWaitSince = kNoWait;
    std::vector<clipview::Shot> shots;
    for (std::int64_t at : times) {
        const std::int64_t target = player->startedAt() + at;
        while (Clock::now() < target) {
            host.advance(std::min(frameMs, target - Clock::now()));
            if (!player->waitsForClick()) {
                clickWaitSince = kNoWait;
            } else if (clickWaitSince == kNoWait) {
                clickWaitSince = Clock::now();
            } else if (Clock::now() - clickWaitSince >= kClickPauseMs) {
                clickWaitSince = kNoWait;
                host.click(stage->stageWidth() / 2.0, stage->stageHeight() / 2.0);
            }
        }
        clipview::Shot shot{host.pixelWidth(), host.pixelHeight(), host.pixels(), fmt::format("{} ms", at)};
        shots.push_back(std::move(shot));
    }
    // The sheet may end mid-story, with music playing: a playing sound and its channel hold each other.
    runtime::audio::Mixer::instance().stopAll();
    if (!clipview::SheetImage::write(clipview::SheetImage::sheet(shots, columns), out)) {
        std::cerr << "storyview: cannot write " << out << "\n";
        return 1;
    }
    std::cout << out << ": " << shots.size() << " shot" << (shots.size() == 1 ? "" : "s") << " of " << player->script()
              << (player->state() == State::Complete ? ", the story complete by the last\n" : "\n");
    return host.errors() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Plays a story script with the story engine, in a window or as a contact sheet."};
    std::string content;
    std::string script;
    std::string out;
    std::string at;
    std::string lang = "zh-CN";
    int columns = 0;
    bool verbose = false;
    std::vector<std::string> sets;
    app.add_option("--content", content, "the built content folder of the game")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("script", script, "the script's name in the story file list")->required();
    auto* outOption = app.add_option("--out", out, "write a contact sheet (PNG) instead of opening a window");
    auto* atOption = app.add_option("--at", at, "the sheet's times, milliseconds from the story's start: 0,1500,4000");
    app.add_option("--columns", columns, "columns of the sheet (default: as square as it comes)");
    app.add_option("--lang", lang, "the language the texts are laid out in");
    app.add_option("--set", sets,
        "a variable the story reads, NAME=VALUE: --set nvzhuName=苏晓 (repeatable; the heroine is 林小满 and the "
        "sprite 顶顶 unless set)");
    app.add_flag("--verbose", verbose, "the engine's debug lines too");
    outOption->needs(atOption);
    atOption->needs(outOption);
    CLI11_PARSE(app, argc, argv);

    std::vector<std::int64_t> times;
    if (!at.empty()) {
        auto numbers = runtime::clip::Values::numbers(at);
        if (!numbers || numbers->empty() ||
            std::any_of(numbers->begin(), numbers->end(), [](double ms) { return ms < 0; })) {
            std::cerr << "storyview: --at is a list of milliseconds, 0,1500,4000\n";
            return kUsageError;
        }
        for (double ms : *numbers) {
            times.push_back(static_cast<std::int64_t>(ms));
        }
    }

    storyview::StoryPlayer::Settings settings;
    for (const std::string& set : sets) {
        const std::size_t equals = set.find('=');
        if (equals == 0 || equals == std::string::npos) {
            std::cerr << "storyview: --set is NAME=VALUE, not " << set << "\n";
            return kUsageError;
        }
        settings.emplace_back(set.substr(0, equals), set.substr(equals + 1));
    }

    const fs::path folder = fs::absolute(content).lexically_normal();
    runtime::core::Log::setVerbose(verbose);
    runtime::io::Paths::setContentRoot(folder);
    runtime::text::TextField::setLanguage(lang);
    const auto [width, height] = stageSize(folder);
    auto stage = runtime::core::make<runtime::display::Stage>(width, height);
    stage->setFrameRate(kFrameRate);
    stage->setColor(kSurround);
    auto player = runtime::core::make<storyview::StoryPlayer>(stage, folder, script, std::move(settings));
    return out.empty() ? inWindow(stage, player) : contactSheet(stage, player, times, out, columns);
}
