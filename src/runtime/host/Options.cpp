/*
 * Collects the options a game registers, parses them together with the shared ones, and then
 * passes the outcome on. The order is register, parse, apply: parse() fills the fields and runs
 * the game's callbacks, while apply() changes the log, the storage and the application. Parsing
 * reports mistakes through its return value and the given streams.
 */
#include "runtime/host/Options.h"

#include "runtime/core/Log.h"
#include "runtime/host/Application.h"
#include "runtime/io/Storage.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <stdexcept>

namespace runtime::host {

Options::Options(std::string program, std::string version)
    : program_(std::move(program))
    , version_(std::move(version))
{
}

void Options::addOption(std::string name, std::string description, std::function<void(const std::string&)> onValue)
{
    // One of the two callbacks stays null, and parse() tells a valued option from a switch by
    // that.
    extras_.push_back({std::move(name), std::move(description), std::move(onValue), nullptr});
}

void Options::addFlag(std::string name, std::string description, std::function<void()> onSet)
{
    extras_.push_back({std::move(name), std::move(description), nullptr, std::move(onSet)});
}

std::optional<int> Options::parse(int argc, const char* const* argv) { return parse(argc, argv, std::cout, std::cerr); }

std::optional<int> Options::parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    CLI::App app{program_, program_};
    bool version = false;
    app.add_option("--data-dir", dataDir_, "Folder for saved data")->type_name("DIR");
    app.add_option("--os", os_, "Operating-system name the game is told")->type_name("NAME");
    app.add_option("--lang", lang_, "Language code the game is told, such as en or zh-CN")->type_name("CODE");
    app.add_flag("--verbose", verbose_, "Print debug lines");
    app.add_flag("--version", version, "Print the version and exit");
    // Sized once before the loop, because the parser keeps references to the elements until it
    // runs; growing the vector later would leave them dangling.
    std::vector<std::vector<std::string>> values(extras_.size());
    std::vector<bool> set(extras_.size(), false);
    for (std::size_t i = 0; i < extras_.size(); ++i) {
        const Extra& extra = extras_[i];
        if (extra.onValue) {
            // take_all keeps every value when the option is repeated, where the callback is to
            // hear each one.
            app.add_option(extra.name, values[i], extra.description)->type_name("VALUE")->take_all();
        } else {
            // The index is captured by value, as the loop variable has moved on by the time the
            // parser calls this.
            app.add_flag_callback(
                extra.name, [&set, i] { set[i] = true; }, extra.description);
        }
    }
    // A positional option, so it takes the words that belong to no named option.
    app.add_option("arguments", arguments_, "Words handed to the game");

    // Help and unexpected arguments are both kinds of ParseError, so their handlers must stand
    // before the general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ExtrasError& e) {
        // The library's text lists what it did not expect after a colon.
        std::string what = e.what();
        // Skips the colon and the space: a text ending in ": --foo" is told as "--foo". A text
        // without a colon is told whole.
        std::size_t colon = what.find(": ");
        err << program_ << ": unknown option " << (colon == std::string::npos ? what : what.substr(colon + 2))
            << " (see --help)\n";
        return kUsageError;
    } catch (const CLI::ParseError& e) {
        err << program_ << ": " << e.what() << " (see --help)\n";
        return kUsageError;
    }
    // Looked at only after a successful parse, so --version beside an unknown option still ends
    // with the usage error.
    if (version) {
        out << program_ << ' ' << version_ << '\n';
        return 0;
    }
    try {
        // Callbacks wait until the whole line has parsed, so a syntax mistake triggers none of
        // them. They run in the order of registration, not of the command line; only the repeated
        // values of one option keep their typed order. When one refuses a value, those before it
        // have already taken effect.
        for (std::size_t i = 0; i < extras_.size(); ++i) {
            if (extras_[i].onValue) {
                for (const std::string& value : values[i]) {
                    extras_[i].onValue(value);
                }
            } else if (set[i]) {
                extras_[i].onSet();
            }
        }
    } catch (const std::invalid_argument& e) {
        err << program_ << ": " << e.what() << " (see --help)\n";
        return kUsageError;
    }
    return std::nullopt;
}

void Options::apply() const
{
    core::Log::setVerbose(verbose_);
    if (dataDir_.empty()) {
        io::Storage::setGame(program_);
    } else {
        io::Storage::setDataFolder(dataDir_);
    }
    Application& application = Application::instance();
    // Left alone when not given, so the names found from the system stay in force.
    if (!os_.empty()) {
        application.setOsName(os_);
    }
    if (!lang_.empty()) {
        application.setLanguage(lang_);
    }
}

} // namespace runtime::host
