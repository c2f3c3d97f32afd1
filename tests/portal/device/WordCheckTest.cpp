// The device portal's word check: the tools service starts on its own events, reads the word list, and
// finds a listed word anywhere in a name whatever its case or the blanks in it.

#include "PortalTestSupport.h"

#include "portal/PortalCode.h"
#include "portal/device/Fault.h"
#include "portal/device/WordList.h"

using namespace portaltest;
using portal::PortalCode;
using portal::device::Fault;
using portal::device::WordList;

TEST(WordList, FindsAListedWordAnywhereInANameAnyCaseAndBlanksSkipped)
{
    // The third entry is only blanks. Since blanks are skipped, it could shrink to an empty word
    // that is found in every name; the cases that expect no find rule that out.
    const WordList words({"bad", "坏蛋", "  "});
    struct Case {
        const char* name;
        const char* found;
    };
    // The result is the word as listed, not as typed: "SoBADly" gives "bad". A space, a tab and
    // the wide ideographic space are all skipped, so "b a\td" reads as "bad", while "ba" is too
    // short to match.
    for (const Case& c : {Case{"Lina", ""}, Case{"bad", "bad"}, Case{"SoBADly", "bad"}, Case{"b a\td", "bad"},
             Case{"小坏　蛋", "坏蛋"}, Case{"   ", ""}, Case{"", ""}, Case{"ba", ""}}) {
        EXPECT_EQ(words.find(c.name), c.found) << c.name;
    }
}

TEST(WordList, AListThatIsMissingOrNotAListOfTextsNamesItsFile)
{
    // The process id in the folder name keeps test runs at the same time out of each other's
    // files.
    const auto folder = std::filesystem::temp_directory_path() / ("words-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // One text is not JSON, one is an object in place of a list, and one is a list with a number
    // in it.
    for (const char* text : {"not json", R"({"bad":1})", R"(["bad", 3])"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // read() opens the file.
        std::ofstream(folder / "words.json") << text;
        try {
            WordList::read(folder / "words.json");
            ADD_FAILURE() << "read " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("words.json"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(WordList::read(folder / "missing.json"), std::runtime_error);
    std::filesystem::remove_all(folder);
}

TEST(WordList, TheShippedListReadsAndCatchesItsOwnWords)
{
    const auto words = WordList::read(std::filesystem::path(MIREL_CONTENT) / "portal/words.json");
    EXPECT_EQ(words.find("林小美"), "");
    // Only the fact of a find is checked, not which word matched, so the shipped list can change
    // its entries without breaking this.
    EXPECT_NE(words.find("我是管理员"), "");
}

class WordCheckTest : public PortalFixture {};

TEST_F(WordCheckTest, TheServiceStartsThenAnswersEachWordOnItself)
{
    auto tools = portal->tools();
    EXPECT_EQ(portal->tools(), tools) << "one service";
    // Checking a word before the service has started is a caller's error and throws; it is not
    // answered with an event.
    EXPECT_THROW(tools->checkWords("Lina"), std::logic_error);
    tools->start();
    // start() returns before the service is ready. ready() turns true by the time INIT_SERVICE is
    // heard, so a caller has to wait for that event.
    EXPECT_FALSE(tools->ready()) << "ready only with its answer";
    EXPECT_EQ(answer().type, "tools:" + std::string(PortalEvent::INIT_SERVICE));
    EXPECT_TRUE(tools->ready());

    // Two checks are sent without waiting in between, and their answers come back in the order of
    // the calls.
    tools->checkWords("Lina");
    tools->checkWords("Bad Girl");
    auto got = answers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, "tools:" + std::string(PortalEvent::BAD_WORDS_CHECKED));
    // The event carries its result as JSON text, which has to be parsed before its code and word
    // can be read.
    const Value clean = runtime::core::json::parse(got[0].data.toString());
    EXPECT_EQ(clean["code"], Value(PortalCode::OK));
    EXPECT_EQ(clean["word"], Value("Lina"));
    EXPECT_EQ(runtime::core::json::parse(got[1].data.toString())["code"], Value(PortalCode::BANNED_WORD));
}

TEST_F(WordCheckTest, AServiceThatCannotStartSaysSoAndCanBeStartedAgain)
{
    auto tools = portal->tools();
    // The fault holds for one start only, so the second start on the same service succeeds.
    portal->failNext(Fault::ToolsFailed);
    tools->start();
    EXPECT_EQ(answer().type, "tools:" + std::string(PortalEvent::CHECK_BAD_WORDS_ERROR));
    EXPECT_FALSE(tools->ready());
    tools->start();
    EXPECT_EQ(answer().type, "tools:" + std::string(PortalEvent::INIT_SERVICE));

    // A word list that is not there stops the start.
    std::filesystem::remove(folder / "words.json");
    // The file is removed before this portal's service starts, since the list is read at the
    // start.
    auto elsewhere = newPortal()->tools();
    elsewhere->addEventListener(PortalEvent::CHECK_BAD_WORDS_ERROR, [this](runtime::core::Event&) {
        // The event is put into the fixture's own list under a label, so answer() can pick it up
        // like the others.
        heard.push_back({"missing list", {}, {}});
    });
    elsewhere->start();
    EXPECT_EQ(answer().type, "missing list");
}
