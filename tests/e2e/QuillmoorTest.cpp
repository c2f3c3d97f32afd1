// Quillmoor played through the drive tool's commands on the headless host, as a player would.

#include "QuillmoorSession.h"

#include "runtime/core/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using runtime::core::Value;

using QuillmoorTest = e2e::QuillmoorSession;

// Sends the driver text commands and reads its JSON answers, once along the path from the title to
// the first choice and once for commands it must refuse. The walk waits for a button by name
// before each click, and the number after the name bounds that wait. Refusals go to driver_
// directly, and the test reads ok itself.
TEST_F(QuillmoorTest, TheTitleLeadsThroughTheAfterAdvertScreenToTheFirstChoice)
{
    run("until playbutton 10000");
    Value title = run("tree")["tree"];
    EXPECT_EQ(node(title, "fails")["text"].toString(), "0");
    EXPECT_EQ(node(title, "unique")["text"].toString(), "0");
    EXPECT_EQ(node(title, "donutcount")["text"].toString(), "0");

    run("click playbutton");
    run("until afterAdBtn 5000");
    run("click afterAdBtn");
    run("until skip1 10000");
    run("click skip1");
    run("until nrg 2000");
    EXPECT_EQ(node(run("tree")["tree"], "Document")["label"].toString(), "MainMenu");
    EXPECT_EQ(run("stats")["errors"].toNumber(), 0);
}

TEST_F(QuillmoorTest, CommandsAnswerFailuresInJson)
{
    EXPECT_EQ(driver_->execute("jump"), R"({"ok":false,"error":"unknown command: jump"})");
    EXPECT_FALSE(driver_->run("click nothing/here")["ok"].toBoolean());
    for (const char* bad :
        {"wait soon", "wait -5", "wait 1e300", "wait 2.5", "frames -1", "frames 1e12", "until playbutton -5"}) {
        Value answer = driver_->run(bad);
        EXPECT_FALSE(answer["ok"].toBoolean()) << bad;
        EXPECT_FALSE(answer["error"].toString().empty()) << bad;
    }
    EXPECT_EQ(run("stats")["frames"].toNumber(), 0) << "a refused command runs no frame";
    // Kept after the frame count, since an until with a valid limit may run frames before it gives
    // up.
    EXPECT_FALSE(driver_->run("until again 100")["ok"].toBoolean());
}

} // namespace
