/*
 * Runs the loader centre against real small files named in a configuration written by each test.
 * Checks placed before settle() see a load in flight, with its progress line or callbacks in
 * place; those after it see the finished state. The fixture's two files have fixed sizes, from
 * which the expected percentages follow. Calls counts what the centre reports back.
 */
#include "common/center/LoaderCenter.h"

#include "common/SysSetting.h"
#include "common/driver/StageDriver.h"
#include "common/manager/ConfigManager.h"
#include "common/manager/RM.h"
#include "common/system/AppLayer.h"
#include "runtime/core/XmlElement.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/io/TransferFixture.h"

using common::center::LoaderCenter;
using common::manager::ConfigManager;
using common::manager::RM;
using runtime::core::make;
using runtime::core::Ref;

namespace {

class LoadCentre : public testing_support::TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        common::driver::StageDriver::startup(make<runtime::display::Stage>(800, 600));
        // The sizes matter: 100 and 300 bytes are the 400 that the progress texts below are
        // computed from.
        writeFile(content / "a.txt", std::string(100, 'a'));
        writeFile(content / "b.txt", std::string(300, 'b'));
    }
    // Wraps the given resource elements in one root element, so a test writes only the entries it
    // needs.
    static void configure(const std::string& resources)
    {
        ConfigManager::getInstance()->setup(runtime::core::XmlElement::parse("<config>" + resources + "</config>"));
    }
};

// Must be a runtime object held by a Ref, since receivers are passed as an object and a member
// function.
class Calls : public runtime::core::Object {
public:
    int done = 0;
    int progressed = 0;
    int failed = 0;
    void complete() { ++done; }
    void progress() { ++progressed; }
    void error(runtime::io::ErrorEvent&) { ++failed; }
};

} // namespace

TEST_F(LoadCentre, TheStartSetShowsItsProgressLineOnTheTipLayerUntilItCompletes)
{
    configure(R"(<resource src="a.txt" loadwhenstart="1"/><resource src="b.txt" loadwhenstart="1"/>
        <resource src="c.txt" team="later"/>)");
    auto center = LoaderCenter::getInstance();
    auto calls = make<Calls>();
    auto loader = center->loadWhenStart({calls.get(), &Calls::complete});
    EXPECT_EQ(center->rloader, loader);
    // This Ref keeps the field alive after completion, when the centre clears textf, so that its
    // last text can still be read.
    Ref<runtime::text::TextField> line = center->textf;
    ASSERT_TRUE(line);
    const auto& tips = common::system::AppLayer::app()->LAYER_TIP;
    EXPECT_EQ(line->parent(), tips.get());
    EXPECT_TRUE(line->visible());
    EXPECT_DOUBLE_EQ(line->width(), 450);
    EXPECT_DOUBLE_EQ(line->height(), 100);
    // On the 800 by 600 stage the line stands at x = 175 and y = 270, which is the centre moved
    // down by 20.
    EXPECT_DOUBLE_EQ(line->x(), (800 - 450) / 2.0);
    EXPECT_DOUBLE_EQ(line->y(), (600 - 100) / 2.0 + 20);
    EXPECT_FALSE(line->selectable());
    EXPECT_FALSE(line->multiline());
    EXPECT_EQ(line->defaultTextFormat().font, "Arial");
    EXPECT_EQ(line->defaultTextFormat().size, 14);
    EXPECT_EQ(line->defaultTextFormat().align, runtime::text::TextAlign::Center);
    EXPECT_EQ(line->textColor(), 0xFFFFFFU);
    ASSERT_EQ(line->filters().size(), 1U);
    auto glow = std::dynamic_pointer_cast<runtime::display::GlowFilter>(line->filters()[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0x333333U);
    EXPECT_DOUBLE_EQ(glow->blurX, 2);
    EXPECT_DOUBLE_EQ(glow->strength, 7);
    settle();

    EXPECT_EQ(calls->done, 1);
    // The last report came while the second of two files arrived, with the real sizes in.
    EXPECT_EQ(line->text(), "Loading...1/2 (100.00%)");
    // Completion takes the line off its layer and drops the centre's references and callbacks, so
    // nothing of this load stays for the next.
    EXPECT_EQ(line->parent(), nullptr);
    EXPECT_FALSE(center->textf);
    EXPECT_FALSE(center->infoContainer);
    EXPECT_TRUE(center->onComplete.empty());
    // The text is found under the file's name without its extension. "c" belongs only to a team,
    // so the start set must not touch it, and that it has no file does no harm.
    EXPECT_EQ(*RM::TXT->getTxt("b"), std::string(300, 'b'));
    EXPECT_FALSE(RM::TXT->hasResource("c"));
}

// A failed start set leaves the line where it was, unlike a completed one, so the last progress
// stays readable.
TEST_F(LoadCentre, TheProgressLineShowsTwoDecimalsAndStaysWhenTheStartSetFails)
{
    common::SysSetting::maxRetry = 0;
    configure(R"(<resource src="a.txt" loadwhenstart="1"/><resource src="b.txt" loadwhenstart="1"/>
        <resource src="missing.txt" size="400b" loadwhenstart="1"/>)");
    auto center = LoaderCenter::getInstance();
    auto calls = make<Calls>();
    auto box = make<runtime::display::Sprite>();
    // The null progress callback selects the built-in line. The box takes the place of the tip
    // layer as its parent, and showLoading only decides whether the line is visible, not whether
    // it exists.
    center->loadWhenStart(
        {calls.get(), &Calls::complete}, nullptr, {calls.get(), &Calls::error}, box, /*showLoading=*/false);
    ASSERT_TRUE(center->textf);
    EXPECT_EQ(center->textf->parent(), box.get());
    EXPECT_FALSE(center->textf->visible());
    settle();

    // Failure and completion exclude each other: the one missing file gives one error call and no
    // completion, though the other two arrived.
    EXPECT_EQ(calls->failed, 1);
    EXPECT_EQ(calls->done, 0);
    // 400 of 800 bytes: the missing file still counts with its configured size.
    ASSERT_TRUE(center->textf);
    EXPECT_EQ(center->textf->text(), "Loading...1/3 (50.00%)");
    EXPECT_EQ(center->textf->parent(), box.get());
}

TEST_F(LoadCentre, AProgressCallbackOfItsOwnTakesThePlaceOfTheLine)
{
    configure(R"(<resource src="a.txt" loadwhenstart="1" team="t"/>)");
    auto center = LoaderCenter::getInstance();
    auto calls = make<Calls>();
    center->loadWhenStart({calls.get(), &Calls::complete}, {calls.get(), &Calls::progress});
    // Tested before settle(), because a finished load would have cleared textf anyway.
    EXPECT_FALSE(center->textf);
    settle();
    EXPECT_EQ(calls->done, 1);
    // Only a lower bound, as the number of reports depends on how the data arrives.
    EXPECT_GE(calls->progressed, 1);
    EXPECT_EQ(common::system::AppLayer::app()->LAYER_TIP->numChildren(), 0);

    // Every load has a loader of its own; a team already loaded completes before loadTeam returns.
    auto again = make<Calls>();
    auto first = center->loadTeam("t", {again.get(), &Calls::complete});
    EXPECT_EQ(again->done, 1);
    // An empty list has nothing to wait for, so it completes within the call, as the loaded team
    // did.
    auto second = center->load({}, {again.get(), &Calls::complete});
    EXPECT_EQ(again->done, 2);
    EXPECT_NE(first, second);
    EXPECT_NE(first, center->rloader);
}

TEST_F(LoadCentre, EveryLoadKeepsItsCompletionReceiverAliveUntilItRuns)
{
    configure(R"(<resource src="a.txt" loadwhenstart="1"/><resource src="b.txt" team="u"/>)");
    // Counts into a number that outlives it.
    class Tally : public runtime::core::Object {
    public:
        // The count lies outside the object because the test gives up its own reference and could
        // not read a member afterwards.
        explicit Tally(int& count)
            : count_(count)
        {
        }
        void complete() { ++count_; }

    private:
        int& count_;
    };
    int done = 0;
    auto center = LoaderCenter::getInstance();
    auto start = make<Tally>(done);
    auto team = make<Tally>(done);
    center->loadWhenStart({start.get(), &Tally::complete});
    center->loadTeam("u", {team.get(), &Tally::complete});
    // From here on only the loads hold the receivers.
    start.reset();
    team.reset();
    settle();
    // One call from the start set and one from the team; a receiver released too early would leave
    // a call out or run on a dead object.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(center->onComplete.empty());
}
