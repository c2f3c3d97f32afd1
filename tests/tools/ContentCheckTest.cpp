#include "ContentCheck.h"

#include "runtime/clip/MovieClip.h"
#include "runtime/clip/Symbol.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A content folder of its own, with the files a case writes into it.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("contentcheck-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        write("art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
            <g id="dot"><circle cx="10" cy="10" r="5" fill="#336699"/></g></svg>)");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
    std::vector<std::string> check()
    {
        contentcheck::ContentCheck check(folder_);
        return check.run();
    }

    fs::path folder_;
};

TEST_F(ContentCheckTest, HealthyContentPassesAndEveryFrameIsBuilt)
{
    write("a.clip",
        "clip t.Blink frames 3\n  label 2 open\n  art \"art.svg#dot\" 2-3\n"
        "sprite t.Holder\n  place t.Blink frame=open\n");
    contentcheck::ContentCheck good(folder_);
    EXPECT_TRUE(good.run().empty());
    EXPECT_EQ(good.symbols(), 2);
    EXPECT_EQ(good.frames(), 4) << "three frames of the clip and the sprite's one";
}

TEST_F(ContentCheckTest, EachBrokenNameIsOneFaultWithItsLine)
{
    write("a.clip",
        "clip t.Blink frames 3\n  label 2 open\n"
        "sprite t.Holder\n  art \"art.svg#ring\"\n  place t.Blink frame=shut\n");
    write("b.clip", "include \"a.clip\"\nsound t.Beep \"beep.mp3\"\n");
    write("c.clip",
        "include \"a.clip\"\nbitmap t.Ring \"art.svg#ring\"\n"
        "clip t.Shot frames 9\n  place t.Holder as who\n    key 3 do=t.Blink frame=open\n"
        "    key 5 frame=wide\n");
    std::vector<std::string> faults = check();
    EXPECT_EQ(faults,
        (std::vector<std::string>{"b.clip:2: no file 'beep.mp3'", "a.clip:4: no art 'art.svg#ring'",
            "a.clip:5: 't.Blink' has no label 'shut'", "c.clip:2: no art 'art.svg#ring'",
            "c.clip:6: 't.Blink' has no label 'wide'"}));
}

} // namespace

TEST_F(ContentCheckTest, WhatTheScriptsUseMustStandOnTheirFrames)
{
    using Need = contentcheck::ContentCheck::Need;
    write("a.clip",
        "button t.Button\n  up\n    art \"art.svg#dot\"\n"
        "clip t.Doc frames 5\n  label 2 menu\n  place t.Scene as scene 3\n"
        "clip t.Scene frames 10\n  label 4 again\n  place t.Button as go 5-6\n  text fails dynamic 0,0,9,9 \"0\"\n"
        "  place t.Member as member 6-\n"
        "clip t.Member frames 2\n");
    // Needs as if the scene's script attached `go` on frames 5 and 7, and so on.
    auto needsOf = [](const runtime::display::DisplayObject& object) {
        std::vector<Need> needs;
        if (dynamic_cast<const runtime::clip::MovieClip*>(&object) == nullptr) {
            return needs;
        }
        auto clip = static_cast<const runtime::clip::MovieClip&>(object).symbol()->name;
        if (clip == "t.Scene") {
            needs = {{Need::Of::Child, 5, "go"}, {Need::Of::Child, 7, "go"}, {Need::Of::Child, 9, "fails"},
                {Need::Of::Label, 0, "again"}, {Need::Of::Label, 0, "nowhere"}, {Need::Of::DocumentLabel, 0, "menu"},
                {Need::Of::DocumentLabel, 0, "title"}};
        } else if (clip == "t.Member") {
            needs = {{Need::Of::EnclosingLabel, 0, "again"}, {Need::Of::EnclosingLabel, 0, "d1"}};
        }
        return needs;
    };
    contentcheck::ContentCheck check(folder_);
    check.learn(needsOf, "t.Doc");
    std::vector<std::string> faults = check.run();
    std::vector<std::string> expected = {
        "a.clip:7: 't.Scene' has no 'go' on frame 7, where its script uses it",
        "a.clip:7: 't.Scene' has no label 'nowhere' that its script plays",
        "a.clip:7: 't.Scene' plays 'title' of 't.Doc', which has no such label",
        "a.clip:12: 't.Member' plays 'd1' of 't.Scene', which has no such label",
    };
    std::sort(faults.begin(), faults.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected);
}
