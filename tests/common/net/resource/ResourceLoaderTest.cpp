/*
 * Loads lists of ResourceVo records through ResourceLoader and checks order, stores, byte figures,
 * retries, stopping and faults. The fixture collects the log, since the start and completion lines
 * show what was really fetched, and Watcher records the callbacks. A load begins in start(),
 * settle() carries the transfers through, and the results are read from the records, the RM stores
 * and the loader's own counters. Configured records are shared with ConfigManager, so what one
 * load does to them is seen by the next.
 */
#include "common/net/resource/ResourceLoader.h"

#include "common/SysSetting.h"
#include "common/manager/ConfigManager.h"
#include "common/manager/DM.h"
#include "common/manager/RM.h"
#include "runtime/core/XmlElement.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/display/BitFactory.h"
#include "tkit/net/LoaderTestSupport.h"

#include <algorithm>

using common::manager::ConfigManager;
using common::manager::RM;
using common::net::resource::ResourceLoader;
using common::net::resource::ResourceVo;
using loadertest::LineCatcher;
using runtime::core::make;
using runtime::core::Ref;
using testing_support::LoopbackHttpServer;

namespace {

// A real PNG file of a 2 by 2 stage, as the headless host writes it.
void writePicture(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    runtime::host::headless::HeadlessHost host(make<runtime::display::Stage>(2, 2));
    host.frames(1);
    ASSERT_TRUE(host.shot(file.string()));
}

class ResourceLoading : public testing_support::TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        previous = runtime::core::Log::setSink(
            [this](runtime::core::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override
    {
        // The base tears down first, while its log lines still go to the collector. The old sink
        // must then return, because the lambda holds a pointer to this fixture and would outlive
        // it.
        TransferTest::TearDown();
        runtime::core::Log::setSink(previous);
    }

    static void configure(const std::string& resources)
    {
        ConfigManager::getInstance()->setup(runtime::core::XmlElement::parse("<config>" + resources + "</config>"));
    }
    static Ref<ResourceVo> configured(const std::string& id) { return ConfigManager::getInstance()->getResource(id); }
    int linesStartingWith(const std::string& start) const
    {
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); }));
    }

    std::vector<std::string> lines;
    runtime::core::Log::Sink previous;
};

// Writes down the list's figures at every callback.
class Watcher : public runtime::core::Object {
public:
    Ref<ResourceLoader> loader;
    std::vector<std::string> calls;
    std::vector<std::int32_t> filesLoadedAtProgress;

    void start(const ResourceLoader::ResourceList& list)
    {
        // The member is set before load() is called, because an empty or already loaded list
        // completes inside that call and progress() reads the loader through it.
        loader = make<ResourceLoader>();
        loader->load(list, {this, &Watcher::complete}, {this, &Watcher::progress}, {this, &Watcher::error});
    }
    void complete() { calls.push_back("complete"); }
    void progress()
    {
        calls.push_back("progress");
        filesLoadedAtProgress.push_back(loader->filesLoaded());
    }
    void error(runtime::io::ErrorEvent& event) { calls.push_back("error " + event.type()); }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

} // namespace

TEST_F(ResourceLoading, ATeamLoadsFileByFileInListOrderAndEachLandsInItsStore)
{
    LoopbackHttpServer server;
    const std::string json = R"({"title":"衣橱"})";
    server.route("/clothes.json", LoopbackHttpServer::Response::page(json));
    writeFile(content / "data" / "story.txt", "第一章");
    writePicture(content / "data" / "card" / "0_1.png");
    writeFile(content / "data" / "blob", "\x01\x02\x03");
    // Rows end in a bare carriage return. The three lines give two entries in the table, and
    // DM::get("sheet", 1) finds the one that reads 1,甲.
    writeFile(content / "data" / "sheet.csv", "id,name\r-,-\r1,甲\r");
    // Five records belong to the team and other.txt does not, so it must stay unloaded. The ids
    // "named" and "table" sit on records with no type or an empty one; these end up as "blob" and
    // "sheet", from their paths, while "clothes", which names a type, keeps its id.
    configure(R"(<resource src="data/story.txt" team="second" size="1kb"/>
        <resource src=")" +
        server.url("/clothes.json") + R"(" id="clothes" type="json" team="second"/>
        <resource src="data/card/0_1.png" team="second"/>
        <resource src="data/blob" id="named" team="second"/>
        <resource src="data/sheet.csv" id="table" type="" team="second"/>
        <resource src="data/other.txt" team="first"/>)");

    auto watcher = make<Watcher>();
    watcher->start(ConfigManager::getInstance()->getResourceTeam("second"));
    EXPECT_TRUE(watcher->calls.empty()) << "files arrive between frames";
    EXPECT_EQ(watcher->loader->filesTotal(), 5);
    settle();

    ASSERT_EQ(watcher->count("complete"), 1);
    EXPECT_EQ(watcher->calls.back(), "complete");
    EXPECT_EQ(watcher->count("error ioError"), 0);
    EXPECT_GE(watcher->count("progress"), 5);
    // While the k-th file comes, k - 1 are done; the figures only grow.
    EXPECT_TRUE(std::is_sorted(watcher->filesLoadedAtProgress.begin(), watcher->filesLoadedAtProgress.end()));
    EXPECT_EQ(watcher->filesLoadedAtProgress.front(), 0);
    EXPECT_EQ(watcher->filesLoadedAtProgress.back(), 4);
    EXPECT_EQ(watcher->loader->filesLoaded(), 5);
    // These two describe the file in transfer and are back at 0 once none is; the allBytes figures
    // below cover the whole list.
    EXPECT_EQ(watcher->loader->bytesLoaded(), 0);
    EXPECT_EQ(watcher->loader->bytesTotal(), 0);

    // The fetch order, and one completion line per file.
    std::vector<std::string> starts;
    // The number ending each start line is the record's zero-based place in the list.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(starts),
        [](const std::string& line) { return line.starts_with("[ResourceLoader]"); });
    EXPECT_EQ(starts,
        (std::vector<std::string>{"[ResourceLoader]data/story.txt 0",
            "[ResourceLoader]" + server.url("/clothes.json") + " 1", "[ResourceLoader]data/card/0_1.png 2",
            "[ResourceLoader]data/blob 3", "[ResourceLoader]data/sheet.csv 4"}));
    EXPECT_EQ(linesStartingWith("【加载完毕】"), 5);

    // Every record is loaded, measured and in its store; the one without a type got its id from its path.
    EXPECT_EQ(*RM::TXT->getTxt("story"), "第一章");
    EXPECT_EQ(RM::TXT->getJson("clothes")["title"].asString(), "衣橱");
    EXPECT_TRUE(tkit::display::BitFactory::hasBitmapData("0_1"));
    EXPECT_EQ(RM::PIC->getPIC("0_1")->bitmapData()->width(), 2);
    EXPECT_FALSE(configured("named") || configured("table"));
    ASSERT_TRUE(RM::BYTE->getBytes("blob"));
    EXPECT_EQ(RM::BYTE->getBytes("blob")->length(), 3U);
    EXPECT_EQ(RM::CSV->getCSV("sheet")->arr.size(), 2U);
    EXPECT_EQ(common::manager::DM::get("sheet", 1)["name"].asString(), "甲") << "its table is ready too";
    // Three characters of three UTF-8 bytes each make 9.
    EXPECT_EQ(configured("story")->size, 9) << "the configured 1 kb gives way to the real size";
    EXPECT_EQ(configured("clothes")->size, static_cast<std::int32_t>(json.size()));
    EXPECT_EQ(watcher->loader->allBytesTotal(), watcher->loader->allBytesLoaded());
    EXPECT_DOUBLE_EQ(watcher->loader->loadedPercent(), 1.0);
    EXPECT_FALSE(configured("other")->loaded());

    // Loaded for every later lookup: the same team again fetches nothing and completes inside load.
    lines.clear();
    auto again = make<Watcher>();
    again->start(ConfigManager::getInstance()->getResourceTeam("second"));
    EXPECT_EQ(again->calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(linesStartingWith("【加载完毕】"), 0);
    // Skipped records still log their start line and count as finished, so 5 here stands beside 0
    // completion lines above and 5 loaded files below.
    EXPECT_EQ(linesStartingWith("[ResourceLoader]"), 5);
    EXPECT_EQ(again->loader->filesLoaded(), 5);
    EXPECT_EQ(again->loader->allBytesLoaded(), watcher->loader->allBytesLoaded());

    // Removing the team's resources empties the stores and unloads the shared records.
    watcher->loader->removeAllResource();
    EXPECT_FALSE(RM::TXT->hasResource("story"));
    EXPECT_FALSE(tkit::display::BitFactory::hasBitmapData("0_1"));
    EXPECT_FALSE(configured("story")->loaded());
}

TEST_F(ResourceLoading, AnEmptyListCompletesInsideLoadWithoutProgress)
{
    // Before the configuration was read there are no records.
    auto watcher = make<Watcher>();
    watcher->start(ConfigManager::getInstance()->getResourceTeam("second"));
    EXPECT_EQ(watcher->calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(watcher->loader->filesLoaded(), 0);
    EXPECT_EQ(watcher->loader->filesTotal(), 0);
    // With no bytes to divide by, the answer is 0.0 and not the NaN of 0 / 0.
    EXPECT_DOUBLE_EQ(watcher->loader->loadedPercent(), 0.0);
    EXPECT_TRUE(watcher->loader->onComplete().empty()) << "the callbacks are dropped";

    // Without a completion callback the others are dropped as well.
    auto quiet = make<ResourceLoader>();
    quiet->load(
        ResourceLoader::ResourceList{}, nullptr, {watcher.get(), &Watcher::progress}, {watcher.get(), &Watcher::error});
    EXPECT_TRUE(quiet->onProgress().empty() && quiet->onError().empty());
}

TEST_F(ResourceLoading, UnknownSizesCountNothingAndAZeroTotalIsZeroPercent)
{
    // Records loaded already are counted as they are skipped, so the figures can be read at once.
    struct Case {
        // sizes and failed run side by side, one entry per record; -1 is an unknown size.
        std::vector<std::int32_t> sizes;
        std::vector<bool> failed;
        std::uint32_t total;
        std::uint32_t loaded;
        double percent;
    };
    // In the second case -1 and 0 add nothing, and 100 / 100 gives 1.0. In the third the failed
    // 300 is missing from the total but still counted as loaded, since the record holds data: 300
    // + 100 = 400 over 100 gives 4.0. In the last, 2147483647 + 1 comes to -2147483648, which
    // reads as 2147483648 unsigned.
    const std::vector<Case> cases = {
        {{-1, -1, -1}, {false, false, false}, 0, 0, 0.0},
        {{-1, 100, 0}, {false, false, false}, 100, 100, 1.0},
        // A failed record leaves the total, and the percent is not clamped.
        {{300, 100, -1}, {true, false, false}, 100, 400, 4.0},
        // Summed as a signed 32-bit number and read as unsigned.
        {{2147483647, 1}, {false, false}, 2147483648U, 2147483648U, 1.0},
    };
    for (const Case& c : cases) {
        ResourceLoader::ResourceList list;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            auto record = make<ResourceVo>("data/f" + std::to_string(i) + ".txt");
            // Setting a value marks the record as loaded, so load() fetches nothing and
            // data/f0.txt and the rest need not exist.
            record->setData(runtime::core::Value("loaded"));
            record->size = c.sizes[i];
            record->setFailed(c.failed[i]);
            list.push_back(record);
        }
        auto loader = make<ResourceLoader>();
        loader->load(list);
        EXPECT_EQ(loader->allBytesTotal(), c.total) << c.sizes.size();
        EXPECT_EQ(loader->allBytesLoaded(), c.loaded);
        EXPECT_DOUBLE_EQ(loader->loadedPercent(), c.percent);
    }

    // Files without configured sizes: 0 until the first progress report, then the real figures.
    writeFile(content / "a.txt", std::string(1000, 'a'));
    writeFile(content / "b.txt", std::string(3000, 'b'));
    auto watcher = make<Watcher>();
    watcher->start({make<ResourceVo>("a.txt"), make<ResourceVo>("b.txt")});
    // Both sizes are still -1, so nothing is known yet; the transfers replace them with 1000 and
    // 3000, which makes the 4000 below.
    EXPECT_EQ(watcher->loader->allBytesTotal(), 0U);
    EXPECT_DOUBLE_EQ(watcher->loader->loadedPercent(), 0.0);
    settle();
    EXPECT_EQ(watcher->count("complete"), 1);
    EXPECT_EQ(watcher->loader->allBytesTotal(), 4000U);
    EXPECT_DOUBLE_EQ(watcher->loader->loadedPercent(), 1.0);
}

TEST_F(ResourceLoading, AFileThatKeepsFailingIsTriedFourTimesThenEndsItsList)
{
    // The counts below rest on this: one first try and three retries make four attempts.
    ASSERT_EQ(common::SysSetting::maxRetry, 3);
    writeFile(content / "after.txt", "never fetched");
    auto missing = make<ResourceVo>("missing.txt");
    auto after = make<ResourceVo>("after.txt");
    auto watcher = make<Watcher>();
    watcher->start({missing, after});
    settle();

    // The failures that lead to a retry are not reported; the receiver hears of the last one, and
    // a list that ended in an error does not complete.
    EXPECT_EQ(watcher->calls, std::vector<std::string>{"error ioError"});
    // One line of this kind comes from each attempt. The list adds its own after each: three that
    // number the coming retry and one, without a number, when it gives up.
    EXPECT_EQ(linesStartingWith("加载missing.txt出错!:"), 4);
    std::vector<std::string> failures;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(failures),
        [](const std::string& line) { return line.starts_with("资源"); });
    EXPECT_EQ(failures,
        (std::vector<std::string>{"资源missing.txt加载失败！重试: 1", "资源missing.txt加载失败！重试: 2",
            "资源missing.txt加载失败！重试: 3", "资源missing.txt加载失败!"}));
    // The fourth failure does not raise it, so it stays at the limit.
    EXPECT_EQ(missing->retryCount, 3);
    EXPECT_FALSE(after->loaded());
    EXPECT_EQ(linesStartingWith("[ResourceLoader]after.txt"), 0);
    EXPECT_EQ(watcher->loader->filesLoaded(), 0);
    EXPECT_EQ(watcher->loader->bytesTotal(), 0);
    EXPECT_TRUE(watcher->loader->onError().empty());

    // The count belongs to the record: a later load gives up at its first failure.
    lines.clear();
    auto later = make<Watcher>();
    // retryCount is still 3 here, so there is no retry left: one attempt, one error.
    later->start({missing});
    settle();
    EXPECT_EQ(later->calls, std::vector<std::string>{"error ioError"});
    EXPECT_EQ(linesStartingWith("加载missing.txt出错!:"), 1);
    EXPECT_EQ(linesStartingWith("资源missing.txt加载失败！重试"), 0);
}

TEST_F(ResourceLoading, AStoppedListSaysNothingMore)
{
    LoopbackHttpServer server;
    // The delay keeps the response back until after stopLoad() below, so the stop meets a transfer
    // that is under way.
    server.route("/slow.txt", LoopbackHttpServer::Response::page("late").stalled(300));
    auto slow = make<ResourceVo>(server.url("/slow.txt"));
    slow->type = "txt";
    auto watcher = make<Watcher>();
    watcher->loader = make<ResourceLoader>();
    // start() puts a new loader in this one's place, so the idle stop cannot affect the run that
    // follows.
    watcher->loader->stopLoad(); // before the start: nothing to stop
    watcher->start({slow});
    watcher->loader->stopLoad();
    settle();
    EXPECT_TRUE(watcher->calls.empty());
    EXPECT_FALSE(slow->loaded());
    EXPECT_FALSE(RM::getInstance()->getMng(slow->type)->hasResource("slow"));

    // After the end of a list, too.
    auto done = make<Watcher>();
    done->start({});
    done->loader->stopLoad();
    EXPECT_EQ(done->calls, std::vector<std::string>{"complete"});
}

TEST_F(ResourceLoading, ADisplayFileLandsInItsStoreAndOneTypedAsAPictureEndsTheList)
{
    writeFile(content / "ui" / "skin.clip", "sprite skin.Box\n  shape rect=0,0,10,10 fill=#ffeecc\n");
    writeFile(content / "ui" / "wrong.clip", "sprite wrong.Box\n  shape rect=0,0,1,1 fill=#000000\n");
    writeFile(content / "after.txt", "never fetched");
    auto skin = make<ResourceVo>("ui/skin.clip");
    // The path would give the type "clip", which is loaded as plain bytes; "swf" chooses the
    // display loader.
    skin->type = "swf";
    auto first = make<Watcher>();
    first->start({skin});
    settle();
    EXPECT_EQ(first->count("complete"), 1);
    EXPECT_TRUE(RM::SWF->getSWF("skin"));

    // The store's set-up fault reaches the caller of the step; the list says nothing and goes no further.
    auto wrong = make<ResourceVo>("ui/wrong.clip");
    // Type "png" also goes through the display loader, so the sprite file arrives, and the fault
    // comes up when the picture store sets it up.
    wrong->type = "png";
    auto after = make<ResourceVo>("after.txt");
    auto second = make<Watcher>();
    second->start({wrong, after});
    EXPECT_THROW(settle(), std::logic_error);
    // A second round shows that nothing was left queued: no callback and no after.txt.
    settle();
    EXPECT_EQ(second->count("complete") + second->count("error ioError"), 0);
    // The store keeps the entry even though its set-up threw.
    EXPECT_TRUE(RM::PIC->hasResource("wrong"));
    EXPECT_FALSE(after->loaded());
    EXPECT_EQ(second->loader->bytesTotal(), 0);
    // The callbacks stay but no longer own their receiver.
    ASSERT_FALSE(second->loader->onComplete().empty());
    // The watcher owns the loader, and the loader's callbacks point back at the watcher. Were they
    // owning, this ring would keep both alive after reset() and the weak pointer would not expire.
    std::weak_ptr<Watcher> gone = second;
    second.reset();
    EXPECT_TRUE(gone.expired());
}
