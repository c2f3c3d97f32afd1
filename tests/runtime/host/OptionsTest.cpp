/*
 * Feeds command lines to Options and checks what is stored, printed and returned. The helper
 * registers two options of a game's own next to the shared ones, parses at once in its constructor
 * and keeps the result and both output streams for the test to look at. Parsing and applying are
 * separate steps: only apply hands the values on to Application and Paths.
 */
#include "runtime/host/Options.h"
#include "runtime/host/Application.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using runtime::host::Application;
using runtime::host::Options;

namespace {

// Runs a command line through fresh options with a game's own --set.
struct CommandLine {
    explicit CommandLine(std::vector<std::string> words)
    {
        // The handlers hold a pointer to this object, so it has to stay where it was built and
        // must not be copied or moved.
        options.addOption("--set", "A game setting KEY=VALUE", [this](const std::string& v) {
            if (v.find('=') == std::string::npos) {
                // The parser turns this exception into a usage error with a message, just like a
                // mistake it finds itself.
                throw std::invalid_argument("--set takes KEY=VALUE");
            }
            sets.push_back(v);
        });
        options.addFlag("--windowed", "No full screen", [this] { windowed = true; });
        // As in main, the first entry is the program's name and not an option.
        std::vector<const char*> argv{"mirel"};
        for (const std::string& word : words) {
            argv.push_back(word.c_str());
        }
        result = options.parse(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    Options options{"mirel", "1.2.3"};
    std::ostringstream out;
    std::ostringstream err;
    // Empty means that the program should go on; a value is the exit code to end with at once.
    std::optional<int> result;
    std::vector<std::string> sets;
    bool windowed = false;
};

} // namespace

TEST(Options, SharedOptionsAndTheGamesOwnAreRead)
{
    CommandLine run({"--data-dir", "/tmp/saves", "--os", "Windows 10", "--lang", "zh-TW", "--verbose", "--set", "a=1",
        "--set", "b=2", "--windowed", "extra"});
    EXPECT_FALSE(run.result.has_value());
    EXPECT_EQ(run.options.dataDir(), "/tmp/saves");
    EXPECT_EQ(run.options.os(), "Windows 10");
    EXPECT_EQ(run.options.lang(), "zh-TW");
    EXPECT_TRUE(run.options.verbose());
    EXPECT_EQ(run.sets, (std::vector<std::string>{"a=1", "b=2"}));
    EXPECT_TRUE(run.windowed);
    EXPECT_EQ(run.options.arguments(), (std::vector<std::string>{"extra"}));
    EXPECT_TRUE(run.err.str().empty());

    run.options.apply();
    EXPECT_EQ(Application::instance().osName(), "Windows 10");
    EXPECT_EQ(Application::instance().language(), "zh-TW");
    EXPECT_EQ(runtime::io::Paths::dataFolder(), "/tmp/saves");

    CommandLine plain({});
    plain.options.apply();
    // Without a data folder on the command line, the default one ends in the program's name.
    EXPECT_EQ(runtime::io::Paths::dataFolder().filename(), "mirel");
}

TEST(Options, VersionAndHelpEndAtOnceWithoutError)
{
    CommandLine version({"--version"});
    EXPECT_EQ(version.result, 0);
    EXPECT_EQ(version.out.str(), "mirel 1.2.3\n");

    CommandLine help({"--help"});
    EXPECT_EQ(help.result, 0);
    for (const char* listed : {"--data-dir", "--os", "--lang", "--verbose", "--version", "--set", "--windowed"}) {
        EXPECT_NE(help.out.str().find(listed), std::string::npos) << listed;
    }
}

TEST(Options, MistakesGiveOneLineAndAUsageExit)
{
    // An unknown option, two options without their value, and a value that the game's own handler
    // refuses.
    for (const auto& words :
        std::vector<std::vector<std::string>>{{"--bogus"}, {"--lang"}, {"--set"}, {"--set", "nokey"}}) {
        CommandLine run(words);
        SCOPED_TRACE(words.front());
        EXPECT_EQ(run.result, Options::kUsageError);
        std::string message = run.err.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(message.rfind("mirel: ", 0), 0U) << message;
        EXPECT_TRUE(run.sets.empty());
    }
    // The valid setting stands before the mistake and is still not passed on, so the handlers have
    // to wait until the whole line has been read.
    CommandLine unknown({"--set", "a=1", "--bogus"});
    EXPECT_NE(unknown.err.str().find("--bogus"), std::string::npos);
    EXPECT_TRUE(unknown.sets.empty()); // nothing is applied from a command line that failed
}
