// drive GAME [game options] [--seed N] [--now 'YYYY-MM-DD hh:mm:ss']: plays a game on the headless host
// by commands read one per line, each answered by one line of JSON. It ends with its input.

#include "Driver.h"
#include "Games.h"

#include "runtime/audio/Mixer.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Convert.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr int kUsageError = 2;

// "YYYY-MM-DD hh:mm:ss" in local time, as seconds since 1970.
std::optional<double> readDate(const std::string& text)
{
    std::tm parts{};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
            &parts.tm_min, &parts.tm_sec, &rest) != 6) {
        return std::nullopt;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_isdst = -1;
    std::time_t seconds = std::mktime(&parts);
    if (seconds == -1) {
        return std::nullopt;
    }
    return static_cast<double>(seconds);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || drive::findGame(argv[1]) == nullptr) {
        std::cerr << "usage: drive GAME [options] [--seed N] [--now 'YYYY-MM-DD hh:mm:ss'], GAME one of:";
        for (const auto& game : drive::games()) {
            std::cerr << ' ' << game.name;
        }
        std::cerr << '\n';
        return kUsageError;
    }
    const runtime::host::Game& game = *drive::findGame(argv[1]);
    runtime::core::Clock::useVirtual();

    runtime::host::Options options(game.name, game.version);
    bool badDate = false;
    options.addOption("--seed", "Seed of the random source", [](const std::string& value) {
        runtime::core::Random::global().seed(static_cast<std::uint64_t>(runtime::core::convert::toNumber(value)));
    });
    options.addOption("--now", "The date and time the game starts at", [&badDate](const std::string& value) {
        if (auto seconds = readDate(value)) {
            runtime::core::Clock::setWallStart(*seconds);
        } else {
            badDate = true;
        }
    });
    if (auto exitCode = game.prepare(options, argc - 1, argv + 1)) {
        return *exitCode;
    }
    if (badDate) {
        std::cerr << "drive: --now takes 'YYYY-MM-DD hh:mm:ss'\n";
        return kUsageError;
    }

    auto stage = game.makeStage();
    runtime::host::headless::HeadlessHost host(stage);
    host.loop().guard("start", [&] { game.start(stage, options); });
    drive::Driver driver(host);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) {
            continue;
        }
        std::cout << driver.execute(line) << std::endl; // flushed: whoever drives waits for each answer
    }
    // The game ends with its input: the loads still running on the workers are delivered and the sounds
    // stop, so that a sound still loading, which holds whatever waits for it, does not outlive the game.
    runtime::core::MainQueue::instance().settle();
    runtime::audio::Mixer::instance().stopAll();
    return 0;
}
