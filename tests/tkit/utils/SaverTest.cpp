/*
 * Saves and reads values through Saver against a real folder on disk, and checks the files as well
 * as the values. An area is one file, found by site name and path; the automatic area is the one
 * whose name setGlobalSite chose, and it has to be chosen before saveAuto can write. That name is
 * static state shared by the tests, so each test that uses the automatic area sets it first.
 */
#include "tkit/utils/Saver.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/Json.h"
#include "runtime/io/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using runtime::core::Value;
using runtime::io::Storage;
using tkit::utils::Saver;

namespace {

// Gives each test an empty data folder and removes the whole tree afterwards.
class SaverTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs that go on at the same time apart, and remove_all clears what
        // a broken-off run may have left.
        root = fs::temp_directory_path() / ("saver-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // The folder lies two levels below root, so a name that climbs one or two levels would
        // still land inside root, where the walk over the tree finds it.
        data = root / "deep" / "data";
        fs::create_directories(data);
        Storage::setDataFolder(data);
    }
    void TearDown() override { fs::remove_all(root); }

    // What the area holds on disk, as a later run would read it.
    Value onDisk(std::string_view site) const
    {
        std::ifstream in(data / Storage::fileNameOf(site, "/"));
        std::stringstream text;
        text << in.rdbuf();
        return runtime::core::json::parse(text.str());
    }

    fs::path root;
    fs::path data;
};

// Gives the JSON text of a value, so that a whole structure can be compared at once.
std::string text(const Value& value) { return runtime::core::json::stringify(value); }

} // namespace

TEST_F(SaverTest, TheAutomaticAreaKeepsValuesOnDiskAndRemoveAutoClearsItWhole)
{
    Saver::setGlobalSite("mirel_save");
    EXPECT_TRUE(Saver::getAuto("bgm").isNull());
    Saver::saveAuto("bgm", false);
    // A stored false must stay distinct from a missing key, which reads as null.
    EXPECT_EQ(Saver::getAuto("bgm"), Value(false));
    // There is no flush call in between, so the save itself must have written the file.
    EXPECT_EQ(onDisk("mirel_save")["bgm"], Value(false));

    for (const char* key : {"master", "playop", "update11", "effect"}) {
        Saver::saveAuto(key, runtime::core::json::parse(R"({"a":[1,"二"]})"));
    }
    Saver::saveAuto("playop", true);
    EXPECT_EQ(Saver::getAuto("playop"), Value(true));
    EXPECT_EQ(text(Saver::getAuto("master")), R"({"a":[1,"二"]})");

    // Only one key is passed, yet all five values go and the file with them.
    Saver::removeAuto("master");
    for (const char* key : {"master", "playop", "update11", "bgm", "effect"}) {
        EXPECT_TRUE(Saver::getAuto(key).isNull()) << key;
    }
    EXPECT_FALSE(fs::exists(data / Storage::fileNameOf("mirel_save", "/")));
}

TEST_F(SaverTest, ValuesAreCopiesAndAreasAreApart)
{
    Value record = runtime::core::json::parse(R"({"n":1})");
    Saver::save("one", "k", record);
    // Neither a change to the caller's object after the save nor one to a value that get returned
    // may reach the stored data.
    record["n"] = 2;
    EXPECT_EQ(text(Saver::get("one", "k")), R"({"n":1})");
    Saver::get("one", "k")["n"] = 3;
    EXPECT_EQ(text(Saver::get("one", "k")), R"({"n":1})");

    Saver::save("two", "k", "other");
    Saver::save("one", "j", Value(nullptr));
    Saver::remove("two");
    EXPECT_TRUE(Saver::get("two", "k").isNull());
    EXPECT_EQ(text(Saver::get("one", "k")), R"({"n":1})");
    // A stored null can't be told from a missing key when it is read.
    EXPECT_TRUE(Saver::get("one", "j").isNull());
}

TEST_F(SaverTest, TheAreaNameComesFromTheVariableUnlessOneIsGiven)
{
    Saver::setGlobalSite();
    EXPECT_FALSE(Saver::GLOBAL_SITE.has_value());
    EXPECT_TRUE(common::center::ParaCenter::hasValue("setting"));
    EXPECT_FALSE(common::center::ParaCenter::hasValue("setting.autoSaveName"));
    // Without an area name a read gives null, but a write throws, so data isn't dropped in
    // silence.
    EXPECT_TRUE(Saver::getAuto("bgm").isNull());
    EXPECT_THROW(Saver::saveAuto("bgm", true), std::logic_error);

    common::center::ParaCenter::setValue("setting.autoSaveName", "from_config", false);
    Saver::setGlobalSite();
    Saver::saveAuto("bgm", true);
    EXPECT_EQ(Saver::get("from_config", "bgm"), Value(true));
    Saver::setGlobalSite("x");
    EXPECT_EQ(*Saver::GLOBAL_SITE, "x");
    // bgm was saved under from_config, so the area named x doesn't have it.
    EXPECT_TRUE(Saver::getAuto("bgm").isNull());
}

TEST_F(SaverTest, NoNameOrPathLeadsOutOfTheDataFolder)
{
    const std::pair<const char*, const char*> areas[] = {{"../escape", "/"}, {"..", "/"}, {"../../../tmp/x", "/"},
        {"/etc/passwd", "/"}, {"a/b", "/"}, {"a", "../.."}, {"a", "/../../up"}, {"%2e%2e", "/"}, {".hidden", "/"},
        {"a\\..\\b", "/"}, {"a", "/b/c"}, {"名字", "/"}};
    // The areas are numbered 0 to 11 and read back only after all are written, so two names that
    // shared a file would show up as a wrong number.
    int n = 0;
    for (const auto& [site, path] : areas) {
        Saver::save(site, "k", n++, path);
    }
    n = 0;
    for (const auto& [site, path] : areas) {
        EXPECT_EQ(Saver::get(site, "k", path), Value(n++)) << site << " " << path;
    }
    // Nothing was made anywhere but as plain files right inside the data folder.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path() == root / "deep" || entry.path() == data) {
            continue;
        }
        EXPECT_EQ(entry.path().parent_path(), data) << entry.path();
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    }
}

TEST_F(SaverTest, AnAreaThatCannotBeOpenedReadsAsNullButFailsAWrite)
{
    EXPECT_TRUE(Saver::get("", "k").isNull());
    EXPECT_THROW(Saver::save("", "k", 1), std::invalid_argument);
    // The temporary stream is closed at the end of this statement, so the damaged text is on disk
    // before the area is opened.
    std::ofstream(data / Storage::fileNameOf("broken", "/")) << "{not json";
    EXPECT_TRUE(Saver::get("broken", "k").isNull());
}
