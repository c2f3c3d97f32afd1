// Every failure the device portal can be made to report: each reaches the stage once, on the operation
// it concerns, and the same operation succeeds after it.

#include "PortalTestSupport.h"

#include "portal/PortalCode.h"
#include "portal/device/Fault.h"

#include <functional>

using namespace portaltest;
using portal::device::Fault;

// Adds nothing to PortalFixture; the name groups these tests.
class FaultTest : public PortalFixture {};

// Runs each operation twice, with the fault armed before the first run only. The second run
// therefore shows that the fault was used up and left nothing behind.
TEST_F(FaultTest, EachFaultIsReportedOnceByTheOperationItConcerns)
{
    // Saving and opening the slots need an account, so one is logged in before the table runs.
    logIn("Lina");
    const Value entries = runtime::core::json::parse(R"([{"rId":"charm","score":1,"extra":{"name":"A"}}])");
    struct Case {
        Fault fault;
        std::function<void()> operation;
        std::string_view failure;
        std::string_view success;
    };
    // The operations capture by reference, so entries must outlive this table. RankingFailed
    // appears twice because both submitting and fetching report it.
    const std::vector<Case> cases{
        {Fault::ReadFailed, [&] { portal->showSaveSlots("t", "{}"); }, PortalEvent::NET_GET_ERROR, ""},
        {Fault::OpenTwice, [&] { portal->showSaveSlots("t", "{}"); }, PortalEvent::MULTIPLE_ERROR, ""},
        {Fault::AccountRefused, [&] { portal->showSaveSlots("t", "{}"); }, PortalEvent::GET_DATA_EXCEP, ""},
        {Fault::SaveFailed, [&] { portal->saveToSlot("t", "{}", false, 1); }, PortalEvent::NET_SAVE_ERROR,
            PortalEvent::SAVE_USER_DATA},
        {Fault::RankingFailed, [&] { portal->submitScores(1, entries); }, PortalEvent::RANK_LIST_ERROR,
            PortalEvent::RANK_LIST_SUCCESS},
        {Fault::RankingFailed, [&] { portal->fetchRanking("charm", 10, 1); }, PortalEvent::RANK_LIST_ERROR,
            PortalEvent::RANK_LIST_SUCCESS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.failure));
        portal->failNext(c.fault);
        c.operation();
        // answer() also expects exactly one event in the frame, so a failure reported twice is
        // caught here.
        EXPECT_EQ(answer().type, c.failure);
        c.operation();
        // The save-slot window opens instead of answering.
        auto after = answers();
        // An empty success type stands for no event at all; an unexpected one would show its type
        // here.
        EXPECT_EQ(after.empty() ? "" : after.front().type, c.success);
    }
    portal->failNext(Fault::AccountRefused);
    portal->showSaveSlots("t", "{}");
    // The reason travels in different fields: a refused account gives a status in ret, a failed
    // ranking a code in data.
    EXPECT_EQ(answer().ret["status"], Value(DevicePortal::kAccountRefused));
    portal->failNext(Fault::RankingFailed);
    portal->fetchRanking("charm", 10, 1);
    EXPECT_EQ(answer().data["code"], Value(portal::PortalCode::UNAVAILABLE));
}

TEST_F(FaultTest, SigningOutIsHeardOnTheStageAndEndsTheAccountWithItsSlots)
{
    logIn("Lina");
    portal->showSaveSlots("t", "{}");
    ASSERT_NE(portal->slotPanel(), nullptr);
    portal->signOut();
    // Checked before a frame runs, so the slot window has to go inside signOut() itself, while the
    // event is heard in the next frame.
    EXPECT_EQ(portal->slotPanel(), nullptr);
    EXPECT_EQ(answer().type, PortalEvent::USER_LOGIN_OUT);
    // No fault is armed here; the save fails because no account is left.
    portal->saveToSlot("t", "{}", false, 0);
    EXPECT_EQ(answer().type, PortalEvent::NET_SAVE_ERROR);
}
