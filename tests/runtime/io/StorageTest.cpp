/*
 * Checks that saved areas survive interrupted writes, damaged files and awkward names. A file
 * system that fails at a chosen call stands in for a full disk or a killed process, and the
 * results are then read back through the real one. An area lives in one JSON file with the state
 * before it in a ".prev" copy, and most tests compare these two with the values held in memory.
 * The data folder and the file system are static settings, so the fixture sets a new folder for
 * each test and resets the file system afterwards.
 */
#include "runtime/io/Storage.h"
#include "runtime/core/Json.h"
#include "runtime/io/AreaFile.h"
#include "runtime/io/StorageError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

using namespace runtime;
namespace fs = std::filesystem;

namespace {

// Fails the n-th mutating call (counting from 1). Failing leaves that one call undone; dying leaves it
// and every later call undone, as when the process is killed there.
class FailingFileSystem : public io::FileSystem {
public:
    // With failAt 3, Fail lets calls 1, 2, 4 and later ones through, while Die lets through only 1
    // and 2.
    enum class Mode { Fail, Die };

    FailingFileSystem(int failAt, Mode mode)
        : failAt_(failAt)
        , mode_(mode)
    {
    }

    // Counts failed calls too. With failAt 0 in Fail mode no call ever matches, which makes the
    // object a pure counter.
    int calls = 0;

    // Like the other overrides, it returns 0 or an errno value and calls step() exactly once, so a
    // given number means the same operation in each run with the same start.
    int makeFolders(const fs::path& folder) override { return step() ? FileSystem::makeFolders(folder) : EIO; }
    int openForWrite(const fs::path& file, int& fd) override
    {
        return step() ? FileSystem::openForWrite(file, fd) : ENOSPC;
    }
    int write(int fd, std::string_view bytes) override
    {
        if (step()) {
            return FileSystem::write(fd, bytes);
        }
        FileSystem::write(fd, bytes.substr(0, bytes.size() / 2)); // a short write, as a full disk gives
        return ENOSPC;
    }
    int sync(int fd) override { return step() ? FileSystem::sync(fd) : EIO; }
    int close(int fd) override
    {
        // The step is counted first, but the real close happens regardless, or the many failing
        // runs would leak descriptors.
        bool go = step();
        FileSystem::close(fd); // the descriptor goes either way
        return go ? 0 : EIO;
    }
    int syncFolder(const fs::path& folder) override { return step() ? FileSystem::syncFolder(folder) : EIO; }
    int rename(const fs::path& from, const fs::path& to) override
    {
        return step() ? FileSystem::rename(from, to) : EROFS;
    }
    // EPERM is what Linux reports where a file system has no hard links.
    int link(const fs::path& from, const fs::path& to) override { return step() ? FileSystem::link(from, to) : EPERM; }
    int remove(const fs::path& file) override { return step() ? FileSystem::remove(file) : EROFS; }

private:
    bool step()
    {
        ++calls;
        if (mode_ == Mode::Die) {
            return calls < failAt_;
        }
        return calls != failAt_;
    }

    int failAt_;
    Mode mode_;
};

// The version number tells which write a file read back came from.
core::Value record(int version)
{
    core::Value value = core::Value::object();
    value["version"] = version;
    value["name"] = "Mirel";
    return value;
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() /
            ("storage-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        io::Storage::setDataFolder(folder);
    }
    void TearDown() override
    {
        // The setting is static, so a failing file system left behind by an aborted test would
        // reach the next one.
        io::Storage::setFileSystem(nullptr);
        fs::remove_all(folder);
    }

    // Writes straight to the file, past AreaFile, to plant damage without making a previous copy.
    static void writeText(const fs::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string readText(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Walks subfolders too, so a file that lands in one shows up with a '/' in its name. Sorted,
    // because directory order is not defined.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            names.push_back(fs::relative(entry.path(), folder).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

} // namespace

TEST_F(StorageTest, AWriteCutAtAnyStepLeavesTheOldStateOrTheNew)
{
    const std::string olderText = core::json::stringify(record(0));
    const std::string oldText = core::json::stringify(record(1));
    const std::string newText = core::json::stringify(record(2));
    const fs::path file = folder / "area.json";

    // Count the calls of a whole write, with a previous copy already there.
    FailingFileSystem counter(0, FailingFileSystem::Mode::Fail);
    // Two writes leave both the file and its previous copy, so the counted write also goes through
    // the step that drops the old copy.
    io::AreaFile(file).write(oldText);
    io::AreaFile(file).write(oldText);
    io::AreaFile(file, counter).write(newText);
    const int steps = counter.calls;
    ASSERT_GE(steps, 7) << "folder, open, write, sync, close, drop the old copy, link, rename, sync the folder";

    for (auto mode : {FailingFileSystem::Mode::Fail, FailingFileSystem::Mode::Die}) {
        for (int failAt = 1; failAt <= steps; ++failAt) {
            SCOPED_TRACE(
                (mode == FailingFileSystem::Mode::Fail ? "failing call " : "dying at call ") + std::to_string(failAt));
            // Each run changes the folder, so the start is rebuilt: version 0 as the previous copy
            // and version 1 as the current one.
            fs::remove_all(folder);
            io::AreaFile(file).write(olderText); // the previous copy, so that falling back to it shows
            io::AreaFile(file).write(oldText);

            FailingFileSystem failing(failAt, mode);
            bool threw = false;
            try {
                io::AreaFile(file, failing).write(newText);
            } catch (const io::StorageError&) {
                threw = true;
            }
            // After a death all later calls fail too, so the write has to throw. A single failure
            // may be survived if the write can do without that call.
            EXPECT_TRUE(threw || mode == FailingFileSystem::Mode::Fail) << "a write that died reported success";

            // Reads with the real file system, as a new process would after a crash. Version 0
            // would mean that the current state was lost and the older copy served instead.
            core::Value stored = io::AreaFile(file).read();
            double version = stored["version"].toNumber();
            EXPECT_TRUE(version == 1 || version == 2) << core::json::stringify(stored);
            if (!threw) {
                EXPECT_EQ(version, 2) << "success means the new state";
            }
            // A write that fails before its rename must not change anything a later reader sees.
            if (threw && mode == FailingFileSystem::Mode::Fail && version == 1) {
                // Compares the file itself, since read() could hide a lost file behind the
                // previous copy. A failure with version 2 stored is left out: there the rename had
                // already happened.
                EXPECT_EQ(readText(file), oldText);
            }

            // And the next good write goes through from whatever was left.
            io::AreaFile(file).write(core::json::stringify(record(3)));
            EXPECT_EQ(io::AreaFile(file).read()["version"], core::Value(3));
        }
    }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndThePreviousCopyServes)
{
    // Two of these are valid JSON but not objects, and they count as damage just like the empty,
    // unreadable and truncated ones.
    const std::string damages[] = {"", "not json", "[1,2]", "\"text\"", R"({"version": 2, "na)"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        fs::remove_all(folder);
        const fs::path file = folder / "area.json";
        io::AreaFile(file).write(core::json::stringify(record(1)));
        io::AreaFile(file).write(core::json::stringify(record(2)));
        writeText(file, damage);

        // The fallback gives version 1, the state before the last write. The read also moves the
        // damaged file away, so the next write cannot destroy it.
        EXPECT_EQ(io::AreaFile(file).read()["version"], core::Value(1));
        EXPECT_FALSE(fs::exists(file));
        auto names = files();
        auto aside = std::find_if(
            names.begin(), names.end(), [](const std::string& n) { return n.find(".damaged-") != std::string::npos; });
        ASSERT_NE(aside, names.end()) << "the damaged file is kept";
        EXPECT_EQ(readText(folder / *aside), damage);
    }
    // Both damaged: an empty area, both kept aside.
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeText(folder / "area.json", "{");
    writeText(folder / "area.json.prev", "{");
    // With no usable copy left, the result is an empty object and not an exception.
    core::Value empty = io::AreaFile(folder / "area.json").read();
    EXPECT_TRUE(empty.isObject());
    EXPECT_EQ(empty.size(), 0U);
    EXPECT_EQ(files().size(), 2U);
}

TEST_F(StorageTest, AreasKeepTheirValuesOnDisk)
{
    auto area = io::Storage::getLocal("Quillmoor");
    // A missing path equals "/", and both calls return the same object, so two users of an area
    // see each other's changes.
    EXPECT_EQ(area, io::Storage::getLocal("Quillmoor", "/")) << "one object per area";
    EXPECT_NE(area, io::Storage::getLocal("Quillmoor", "/other"));
    EXPECT_EQ(area->data().size(), 0U);

    // This value shares its content with the area, so the edits below reach flush without being
    // put back.
    core::Value data = area->data();
    data["totalfails"] = 3;
    data["bgm"] = false;
    data["list"] = core::json::parse(R"([1,"two",{"three":null}])");
    EXPECT_EQ(area->flush(), "flushed");
    EXPECT_EQ(area->size(), core::json::stringify(area->data()).size());

    core::Value stored = io::AreaFile(folder / "Quillmoor.json").read();
    EXPECT_EQ(core::json::stringify(stored), core::json::stringify(area->data()));

    // The second flush stores 4 and turns the file holding 3 into the previous copy.
    data["totalfails"] = 4;
    area->flush();
    EXPECT_EQ(io::AreaFile(folder / "Quillmoor.json.prev").read()["totalfails"], core::Value(3))
        << "the last state is the previous copy";
}

TEST_F(StorageTest, AFailedFlushThrowsAndKeepsTheStoredArea)
{
    auto area = io::Storage::getLocal("save");
    core::Value data = area->data();
    data["coins"] = 10;
    area->flush();

    data["coins"] = 20;
    // Dying at the first call means that nothing of the new state reaches the disk.
    io::Storage::setFileSystem(std::make_shared<FailingFileSystem>(1, FailingFileSystem::Mode::Die));
    EXPECT_THROW(area->flush(), io::StorageError);
    io::Storage::setFileSystem(nullptr);
    // Reads the file directly, because the open area would answer from memory with 20.
    EXPECT_EQ(io::AreaFile(area->file()).read()["coins"], core::Value(10));
    EXPECT_EQ(area->data()["coins"], core::Value(20)) << "the open area keeps its values for the next flush";
    area->flush();
    EXPECT_EQ(io::AreaFile(area->file()).read()["coins"], core::Value(20));

    EXPECT_THROW(area->flush(std::numeric_limits<std::size_t>::max()), io::StorageError) << "no disk is that large";
}

TEST_F(StorageTest, ClearEmptiesTheAreaAndDeletesBothCopies)
{
    auto area = io::Storage::getLocal("game");
    auto other = io::Storage::getLocal("other");
    core::Value data = area->data();
    data["master"] = "record";
    data["playop"] = true;
    area->flush();
    // The first flush only creates the file; it takes a second one to make the previous copy that
    // clear must also delete.
    area->flush();
    other->data().asObject().set("kept", 1);
    other->flush();
    ASSERT_TRUE(fs::exists(folder / "game.json.prev"));

    io::Storage::setFileSystem(std::make_shared<FailingFileSystem>(1, FailingFileSystem::Mode::Die));
    // The values have to outlive the failed deletion, so memory may be emptied only after the
    // files are gone.
    EXPECT_THROW(area->clear(), io::StorageError);
    io::Storage::setFileSystem(nullptr);
    EXPECT_EQ(area->data()["master"], core::Value("record")) << "a clear that failed changes nothing";
    EXPECT_EQ(io::AreaFile(folder / "game.json").read()["master"], core::Value("record"));

    area->clear();
    EXPECT_EQ(area->data().size(), 0U);
    // A previous copy left behind would bring the cleared values back through the fallback in
    // read().
    EXPECT_EQ(files(), std::vector<std::string>{"other.json"});
    EXPECT_EQ(io::AreaFile(folder / "game.json").read().size(), 0U);
}

TEST_F(StorageTest, UnsafeNamesStayInsideTheFolder)
{
    // Besides names that try to leave the folder, the list has pairs that a simple escaping would
    // merge: "a/b" beside "a%2Fb", and "x" in the path "/a" beside the plain name "a~x".
    const std::pair<std::string, std::string> areas[] = {
        {"../escape", ""},
        {"/etc/passwd", ""},
        {"a/b", ""},
        {"..", ""},
        {".", ""},
        {".hidden", ""},
        {"a%2Fb", ""},
        {"~", ""},
        {"\xE5\x90\x8D", ""},
        {"a\\b", ""},
        {"x", "../../up"},
        {"x", "/a/b/"},
        {"x", "/a"},
        {"a~x", ""},
        {"x.json", ""},
    };
    std::vector<std::string> names;
    for (const auto& [name, path] : areas) {
        auto area = io::Storage::getLocal(name, path);
        area->data().asObject().set("n", name);
        area->flush();
        std::string file = io::Storage::fileNameOf(name, path);
        EXPECT_EQ(area->file(), folder / file) << name;
        EXPECT_EQ(file.find('/'), std::string::npos) << name;
        // No leading dot rules out hidden files as well as "." and "..".
        EXPECT_NE(file.front(), '.') << name;
        names.push_back(file);
    }
    // Sorting puts equal names side by side, where adjacent_find detects them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "different areas, different files";
    for (const std::string& entry : files()) {
        EXPECT_EQ(entry.find('/'), std::string::npos) << "only plain files in the folder: " << entry;
    }
    // Slashes at either end of the path do not count, so both spellings name one area.
    EXPECT_EQ(io::Storage::fileNameOf("x", "/a/b/"), io::Storage::fileNameOf("x", "a/b"));
    EXPECT_THROW(io::Storage::getLocal(""), std::invalid_argument);
    // 300 bytes exceed the 255 that Linux file systems commonly allow for one file name.
    EXPECT_THROW(io::Storage::getLocal(std::string(300, 'n')), std::invalid_argument);
}

TEST_F(StorageTest, TheDataFolderFollowsTheXdgRule)
{
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    // An absolute XDG_DATA_HOME is used as it stands. The relative one set next is ignored, as the
    // XDG rule demands, and the folder falls back to .local/share under HOME.
    io::Storage::setGame("mirel");
    EXPECT_EQ(io::Storage::dataFolder(), fs::path("/xdg/data/mirel"));
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", "/home/player", 1);
    io::Storage::setGame("quillmoor");
    EXPECT_EQ(io::Storage::dataFolder(), fs::path("/home/player/.local/share/quillmoor"));
    // The game's name has to remain a single folder name: taken literally, "../x" would resolve to
    // a folder beside share, not inside it.
    io::Storage::setGame("../x");
    EXPECT_EQ(io::Storage::dataFolder().parent_path(), fs::path("/home/player/.local/share"));

    io::Storage::setDataFolder("");
    EXPECT_THROW(io::Storage::getLocal("any"), io::StorageError) << "no folder set";
}
