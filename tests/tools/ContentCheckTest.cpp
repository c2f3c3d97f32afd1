#include "ContentCheck.h"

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
