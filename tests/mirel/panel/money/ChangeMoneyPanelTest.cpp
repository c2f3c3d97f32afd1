// The coin exchange: its amounts, which stop at the largest 32-bit value and never wrap round, and the
// screen over a small skin: the field read back as it is typed, both refusals, the exchange with its
// announcement, save and message, and close.

#include "mirel/panel/start/StartFixture.h"

#include "mirel/Game.h"
#include "mirel/element/MasterVo.h"
#include "mirel/panel/money/ChangeMoneyPanel.h"
#include "mirel/panel/money/CoinExchange.h"
#include "runtime/display/Keyboard.h"
#include "tkit/utils/broadcast/GlobalBroadcast.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace {

using common::center::PopCenter;
using mirel::Game;
using mirel::panel::money::ChangeMoneyPanel;
using mirel::panel::money::CoinExchange;
using runtime::core::make;
using runtime::core::Ref;

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

TEST(CoinExchange, AnAmountIsReadAsTypedAndStopsAtTheLargest32BitValue)
{
    // Leading zeros are skipped and a negative text gives 0. The last two rows pass the limit in
    // different ways: one by a single unit, the other with more digits than 64 bits can hold, so
    // reading into a wider integer alone would not be enough.
    const struct {
        const char* text;
        std::int32_t amount;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"007", 7},
        {"-5", 0},
        {"2147483647", kLargest},
        {"2147483648", kLargest},
        {"99999999999999999999999", kLargest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoinExchange::readAmount(c.text), c.amount) << '"' << c.text << '"';
    }
}

// Gives each test a new record to exchange on, without any screen; the arithmetic is checked here
// and its display further down.
class Exchange : public mirel_test::PlayerRecordFixture {
protected:
    void SetUp() override
    {
        build();
        master = newRecord();
    }
    Ref<mirel::element::MasterVo> master;
};

TEST_F(Exchange, RefusalsLeaveTheRecordAndAnExchangeMovesBothCoins)
{
    // Each row reads: coins, premium coins, amount, rate, then the outcome, the credit and both
    // balances after. In the row near the top the credit still reports 100 though only 10 fit. In
    // the last row the product itself passes the limit, so the credit stops there as well.
    const struct {
        std::int32_t coins, premium, amount;
        double rate;
        CoinExchange::Outcome outcome;
        std::int32_t credited, coinsAfter, premiumAfter;
    } cases[] = {
        {500, 10, 0, 100, CoinExchange::Outcome::NotPositive, 0, 500, 10},
        {500, 10, 11, 100, CoinExchange::Outcome::NotEnough, 0, 500, 10},
        // Exactly what the player holds.
        {500, 10, 10, 100, CoinExchange::Outcome::Done, 1000, 1500, 0},
        // A fraction of a coin is cut off the credit.
        {500, 10, 3, 2.5, CoinExchange::Outcome::Done, 7, 507, 7},
        // Coins near the top stop there, where the sum would wrap round to a debt.
        {kLargest - 10, 10, 1, 100, CoinExchange::Outcome::Done, 100, kLargest, 9},
        {0, kLargest, kLargest, 100, CoinExchange::Outcome::Done, kLargest, kLargest, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " at " << c.rate);
        // One record serves all rows, so both balances are set again each time and no row depends
        // on the one before.
        master->setMoney1(c.coins);
        master->setMoney2(c.premium);
        // Starts at 0 for each row, which is also what a refusal has to leave in it.
        std::int32_t credited = 0;
        EXPECT_EQ(CoinExchange::exchange(*master, c.amount, c.rate, credited), c.outcome);
        EXPECT_EQ(credited, c.credited);
        EXPECT_EQ(master->money1(), c.coinsAfter);
        EXPECT_EQ(master->money2(), c.premiumAfter);
    }
}

// Holds just the children these tests touch. The names must match those the panel binds, and
// text_num has to be an input field or the typed keys would not reach it.
constexpr const char* kSkin = R"(clip ui.ChangeMoneyPanelUI frames 1
  shape rect=0,0,400,300 fill=#ffffff
  text text_num input 10,10,200,30 ""
  text text_money2 dynamic 10,50,200,30 ""
  text text_money dynamic 10,90,200,30 ""
  place t.Button as btn_yes at 10,150
  place t.Button as btn_close at 200,150
)";

// Counts how often the role change is broadcast, so tests can tell a single announcement from none
// or several.
struct Heard : runtime::core::Object {
    int count = 0;
    void heard() { ++count; }
};

class ChangeMoneyPanelTest : public starttest::StartFixture {
protected:
    ChangeMoneyPanelTest()
    {
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkin, "money.clip", {});
        // The listener can use roleChanges here although it is declared at the end of the class:
        // member initializers run before the constructor's body.
        tkit::utils::broadcast::GlobalBroadcast::addEventListener(
            Game::ROLE_INFO_CHANGE, {roleChanges.get(), &Heard::heard});
    }
    // A new game's record with these premium coins, and the exchange over it at the rate.
    Ref<ChangeMoneyPanel> open(std::int32_t premium, const std::string& rate = "100")
    {
        std::string& settings = sheets.sheets["setting2"];
        // The rate is spliced in as text before the sheet's last closing brace. The leading comma
        // requires that the object already has an entry, and the sheet has to be complete before
        // build() is called.
        settings.insert(settings.rfind('}'), R"(, "money_money2": )" + rate);
        build();
        const auto master = make<mirel::element::MasterVo>();
        master->init();
        master->setMoney2(premium);
        // The record becomes the game's current one before the panel is made, so the panel and
        // player() work on the same object. After init() it holds 500 ordinary coins, the number
        // the tests below count from.
        Game::getIns()->master = master;
        const auto panel = make<ChangeMoneyPanel>();
        PopCenter::POP(panel);
        settle();
        return panel;
    }
    // Empties the field as the player does, down to the "0" it then shows, and types.
    void retype(const ChangeMoneyPanel& panel, const std::string& text)
    {
        clickOn(*panel.ui->text_num);
        // Backspace deletes before the caret, so the caret must stand at the end for the whole
        // text to go.
        host->pressKey(runtime::display::Keyboard::END);
        // The length is taken once, at the start. An emptied field shows "0" again, so a loop that
        // waited for an empty text would never end. What is typed next joins that "0", which the
        // panel then drops as a leading zero.
        for (std::size_t n = panel.ui->text_num->text().size(); n > 0; --n) {
            host->pressKey(runtime::display::Keyboard::BACKSPACE);
        }
        host->type(text);
    }
    // Joins the field, the premium coins and the preview into one text, so that a single
    // comparison covers all three.
    static std::string shown(const ChangeMoneyPanel& panel)
    {
        return panel.ui->text_num->text() + " | " + panel.ui->text_money2->text() + " | " +
            panel.ui->text_money->text();
    }
    static mirel::element::MasterVo& player() { return *Game::currentMaster(); }

    Ref<Heard> roleChanges = make<Heard>();
};

TEST_F(ChangeMoneyPanelTest, TheFieldIsReadBackAsItIsTypedAndThePreviewFollows)
{
    const auto panel = open(10);
    EXPECT_EQ(shown(*panel), "1 | 1M币 | 100金币") << "it opens on one premium coin";

    // Each row is typed over the result of the one before. Letters and the minus sign inside
    // "1a2-b" fall away and leave 12, which at the rate of 100 previews 1200.
    const struct {
        const char* typed;
        const char* shows;
    } cases[] = {
        {"", "0 | 0M币 | 0金币"},
        {"0012", "12 | 12M币 | 1200金币"},
        {"1a2-b", "12 | 12M币 | 1200金币"},
        // The preview stops with the amount; the premium coins refuse it anyway.
        {"99999999999", "2147483647 | 2147483647M币 | 2147483647金币"},
    };
    for (const auto& c : cases) {
        retype(*panel, c.typed);
        EXPECT_EQ(shown(*panel), c.shows) << '"' << c.typed << '"';
    }
}

TEST_F(ChangeMoneyPanelTest, BothRefusalsTellThePlayerAndLeaveTheFieldAndTheRecord)
{
    const auto panel = open(10);
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"", "请输入大于0的整数"}, {"11", "M币不足！"}};
    // An empty field counts as 0 and is refused as not positive; 11 is one more than the 10
    // premium coins held.
    for (const auto& c : cases) {
        retype(*panel, c.typed);
        // Taken before the click, so the comparison below shows that the refusal itself did not
        // rewrite the field.
        const std::string before = shown(*panel);
        clickOn(*panel->ui->btn_yes);
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        // Gives the message time to go. Otherwise the next row would find two messages where it
        // expects just its own.
        host->advance(3000);
        EXPECT_EQ(shown(*panel), before);
        EXPECT_EQ(player().money1(), 500);
        EXPECT_EQ(player().money2(), 10);
        EXPECT_EQ(stacked<ChangeMoneyPanel>(), 1) << "the exchange stays open";
    }
    EXPECT_EQ(roleChanges->count, 0);
    EXPECT_TRUE(tkit::utils::Saver::getAuto("master").isNothing()) << "nothing was saved";
}

TEST_F(ChangeMoneyPanelTest, AllThePremiumCoinsAtAFractionalRateAreExchangedAnnouncedSavedAndTheScreenLeaves)
{
    // 3 premium coins at 2.5 make 7.5. The preview shows that product, while the credit is cut to
    // 7 and brings the coins from 500 to 507.
    const auto panel = open(3, "2.5");
    retype(*panel, "3");
    EXPECT_EQ(shown(*panel), "3 | 3M币 | 7.5金币") << "the preview is the exact product";
    clickOn(*panel->ui->btn_yes);

    EXPECT_EQ(panel->addNum, 7) << "the credit is cut";
    EXPECT_EQ(player().money1(), 507);
    EXPECT_EQ(player().money2(), 0);
    EXPECT_EQ(roleChanges->count, 1);
    const auto saved = tkit::utils::Saver::getAuto("master");
    ASSERT_TRUE(saved.isObject());
    // The saved amount is stored with the record's random key added, so the key is taken off
    // before comparing.
    EXPECT_EQ(saved["r_money1"].toNumber() - saved["randomkey"].toNumber(), 507);
    const auto shownMessages = messages();
    // Searches the messages instead of comparing the whole list, so others may be up at the same
    // time.
    EXPECT_NE(std::find(shownMessages.begin(), shownMessages.end(), "获得了 7金币"), shownMessages.end());
    settle();
    EXPECT_EQ(stacked<ChangeMoneyPanel>(), 0);
    // The test's own reference keeps the panel alive after it has left, which is why its parent
    // can still be read.
    EXPECT_EQ(panel->parent(), nullptr) << "it was disposed";
}

TEST_F(ChangeMoneyPanelTest, CloseLeavesWithNothingChanged)
{
    const auto panel = open(10);
    // Types an amount the player could afford, so that closing, and not a refusal, is what keeps
    // the coins unchanged.
    retype(*panel, "5");
    clickOn(*panel->ui->btn_close);
    settle();
    EXPECT_EQ(stacked<ChangeMoneyPanel>(), 0);
    EXPECT_EQ(player().money1(), 500);
    EXPECT_EQ(player().money2(), 10);
    EXPECT_EQ(roleChanges->count, 0);
}

// The game's own skin: every child the screen binds is there.
class ExchangeGameSkin : public starttest::StartFixture {
protected:
    ExchangeGameSkin()
    {
        const std::filesystem::path content = MIREL_CONTENT;
        // Reads the real clips in place of the small skin above, so a child renamed or dropped
        // there would show up in this test.
        for (const char* clip : {"controls.clip", "money.clip"}) {
            runtime::clip::ClipReader::readFile(*runtime::clip::Library::shared(), content / "skins" / clip, content);
        }
        std::string& settings = sheets.sheets["setting2"];
        settings.insert(settings.rfind('}'), R"(, "money_money2": 100)");
        build();
        const auto master = make<mirel::element::MasterVo>();
        master->init();
        Game::getIns()->master = master;
    }
};

TEST_F(ExchangeGameSkin, TheExchangeBindsItsWholeSkin)
{
    const auto panel = make<ChangeMoneyPanel>();
    PopCenter::POP(panel);
    settle();
    const auto& ui = *panel->ui;
    // The field must arrive from the skin as an input one. The texts that follow show that the
    // panel has written to its children: one premium coin at the rate of 100 previews 100.
    EXPECT_EQ(ui.text_num->type(), runtime::text::TextField::Type::Input);
    EXPECT_EQ(ui.text_num->text(), "1");
    EXPECT_EQ(ui.text_money->text(), "100金币");
}

} // namespace
