#pragma once
// The command line both games share: --data-dir, --os, --lang, --verbose, --version and --help, and the
// options a game adds of its own. A mistake gives one line and a non-zero exit.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace runtime::host {

class Options {
public:
    // The exit code of a command line that could not be read.
    static constexpr int kUsageError = 2;

    Options(std::string program, std::string version);

    // A game's own option taking a value, such as "--set" with KEY=VALUE; it may be given several times, and
    // `onValue` hears each value in order once the whole command line has been read. It refuses a value by
    // throwing std::invalid_argument, whose text is the line told.
    void addOption(std::string name, std::string description, std::function<void(const std::string&)> onValue);
    // A game's own switch; `onSet` runs once the whole command line has been read.
    void addFlag(std::string name, std::string description, std::function<void()> onSet);

    // Reads the command line. Nothing when the program is to run; the exit code when it is to end at once
    // (0 after --help or --version, kUsageError after a mistake, which is told on `err` in one line).
    std::optional<int> parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
    std::optional<int> parse(int argc, const char* const* argv);

    // What was given; empty when not given.
    const std::string& dataDir() const { return dataDir_; }
    const std::string& os() const { return os_; }
    const std::string& lang() const { return lang_; }
    bool verbose() const { return verbose_; }
    // The words after the options, handed to the game when it is launched.
    const std::vector<std::string>& arguments() const { return arguments_; }

    // Hands --os, --lang and --verbose to the application and the log, and --data-dir to the storage
    // (without it, saved data goes to the program's folder in the user's data folder).
    void apply() const;

private:
    struct Extra {
        std::string name;
        std::string description;
        std::function<void(const std::string&)> onValue;
        std::function<void()> onSet;
    };

    std::string program_;
    std::string version_;
    std::vector<Extra> extras_;
    std::string dataDir_;
    std::string os_;
    std::string lang_;
    bool verbose_ = false;
    std::vector<std::string> arguments_;
};

} // namespace runtime::host
