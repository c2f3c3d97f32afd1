/*
 * Loads files from a fresh folder and pages from a loopback server, and checks both what a loader
 * holds at the end and the run of events on the way. A test attaches an EventLog, calls load() and
 * then settle(), which lets the job end and runs its deliveries on the test's own thread; log and
 * loader are read after that. The last test does the same with the bare fetch() call and its two
 * callbacks.
 */
#include "runtime/io/URLLoader.h"
#include "runtime/io/Fetch.h"

#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"

#include <thread>

using namespace runtime;
using testing_support::EventLog;
using testing_support::LoopbackHttpServer;
using Response = LoopbackHttpServer::Response;

namespace {

class URLLoaderTest : public testing_support::TransferTest {
protected:
    // Starts a load with a fresh log attached; asserts that nothing was sent inside load().
    core::Ref<EventLog> start(const core::Ref<io::URLLoader>& loader, const io::URLRequest& request)
    {
        auto log = core::make<EventLog>();
        // The log has to listen before load(), or an event sent inside load() would go unseen by
        // the check below.
        log->attach(*loader);
        loader->load(request);
        // The message is built only when the check fails, so front() is not reached while the list
        // is empty.
        EXPECT_TRUE(log->lines.empty()) << "an event inside load(): " << log->lines.front();
        return log;
    }
};

// Byte i is 'a' + i % 26, so byte 27 is 'b' and a piece that is lost or out of place usually
// shifts the letters, which a run of equal bytes would hide.
std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>('a' + i % 26);
    }
    return bytes;
}

} // namespace

TEST_F(URLLoaderTest, ALocalFileOpensProgressesAndCompletesOnce)
{
    const std::string contents = pattern(300 * 1024); // several pieces
    // Request paths start at the content root, so this data folder is a plain subfolder there and
    // not the fixture's own data folder.
    writeFile(content / "data" / "big.txt", contents);
    for (io::DataFormat format : {io::DataFormat::Text, io::DataFormat::Binary}) {
        auto loader = core::make<io::URLLoader>();
        loader->setDataFormat(format);
        auto log = start(loader, "data/big.txt");
        settle();

        // Stops here with fewer than three lines: front() and the index size() - 2 below need
        // them.
        ASSERT_GE(log->lines.size(), 3U);
        EXPECT_EQ(log->lines.front(), "open");
        EXPECT_EQ(log->endings(), std::vector<std::string>{"complete"});
        EXPECT_EQ(log->lines.back(), "complete");
        const std::string total = std::to_string(contents.size());
        EXPECT_EQ(log->lines[log->lines.size() - 2], "progress " + total + "/" + total);
        EXPECT_EQ(loader->bytesLoaded(), contents.size());
        if (format == io::DataFormat::Text) {
            EXPECT_EQ(loader->text(), contents);
        } else {
            ASSERT_TRUE(loader->bytes());
            EXPECT_EQ(loader->bytes()->toString(), contents);
        }
    }
}

TEST_F(URLLoaderTest, FailuresEndInOneErrorEvent)
{
    LoopbackHttpServer server;
    server.route("/cut", Response::page("only half").cut());
    server.route("/slow", Response::page("late").stalled(3000));
    std::filesystem::create_directories(content / "folder");
    // The page stalls for 3000 ms and the request gives up after 200, so the time-out comes first
    // by a wide margin.
    io::URLRequest slow = server.url("/slow");
    slow.timeoutMs = 200;
    server.route("/long", Response::page(std::string(4096, 'x')));
    io::URLRequest capped = server.url("/long");
    capped.maxBytes = 1000;

    struct Case {
        io::URLRequest request;
        std::string why;
    };
    const Case cases[] = {
        {"missing.txt", "a missing file"},
        {"folder", "a folder"},
        {server.url("/nothing-here"), "HTTP 404"},
        {"http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/x", "a refused connection"},
        {server.url("/cut"), "a body cut short"},
        {slow, "a time-out"},
        {capped, "an answer longer than the request allows"},
    };
    for (const Case& c : cases) {
        auto loader = core::make<io::URLLoader>();
        auto log = start(loader, c.request);
        settle();
        // An ASSERT leaves the whole test, so the rows after a failing one do not run; it guards
        // front() on the next line.
        ASSERT_EQ(log->endings().size(), 1U) << c.why;
        EXPECT_TRUE(log->endings().front().starts_with("ioError: ")) << c.why << ": " << log->endings().front();
        EXPECT_FALSE(loader->loading()) << c.why;
        // Part of a body may have arrived, as with /cut, yet none of it may show as data.
        EXPECT_TRUE(loader->data().isUndefined()) << c.why;
    }
}

TEST_F(URLLoaderTest, HttpGetFollowsRedirectsAndReportsTheStatus)
{
    LoopbackHttpServer server;
    const std::string xml = "<ids><kids><admob><banner>b1</banner></admob></kids></ids>";
    server.route("/old", Response::redirect("/AdIDs/AdIDs.xml"));
    server.route("/AdIDs/AdIDs.xml", Response::page(xml));
    server.route("/missing", Response::page("gone", 404));

    auto loader = core::make<io::URLLoader>();
    auto log = start(loader, server.url("/old"));
    settle();
    EXPECT_EQ(loader->text(), xml);
    // The status checked is that of the page the redirect leads to; its body is 58 bytes, so the
    // log must also hold progress 58/58.
    EXPECT_TRUE(log->has("httpStatus 200"));
    const std::string total = std::to_string(xml.size());
    EXPECT_TRUE(log->has("progress " + total + "/" + total));
    EXPECT_EQ(log->endings(), std::vector<std::string>{"complete"});
    EXPECT_EQ(log->lines.back(), "complete");

    auto failing = core::make<io::URLLoader>();
    auto failed = start(failing, server.url("/missing"));
    settle();
    EXPECT_TRUE(failed->has("httpStatus 404"));
    ASSERT_EQ(failed->endings().size(), 1U);
    EXPECT_NE(failed->endings().front().find("404"), std::string::npos);
}

TEST_F(URLLoaderTest, HttpPostSendsItsBody)
{
    LoopbackHttpServer server;
    server.route("/echo", Response::echoing());
    io::URLRequest request = server.url("/echo");
    request.method = io::URLRequest::Method::Post;
    request.data = "name=mirel&score=3";

    auto loader = core::make<io::URLLoader>();
    start(loader, request);
    settle();
    EXPECT_EQ(loader->text(), "POST name=mirel&score=3");
}

TEST_F(URLLoaderTest, PathsOutsideTheContentFolderAreRefused)
{
    writeFile(root / "secret.txt", "secret");
    writeFile(content / "inside.txt", "inside");
    writeFile(data / "saved.txt", "saved");
    // Both links lie inside the content folder and lead out of it, so a check of the path's text
    // alone would let link.txt and up/secret.txt through.
    std::filesystem::create_symlink(root / "secret.txt", content / "link.txt");
    std::filesystem::create_directory_symlink(root, content / "up");

    // The last two rows are refused for another reason than their place: one names a foreign host
    // for a file that is inside, the other a scheme that is neither file nor http.
    const std::string refused[] = {
        "../secret.txt",
        "sub/../../secret.txt",
        "link.txt",
        "up/secret.txt",
        (root / "secret.txt").string(),
        "file://" + (root / "secret.txt").string(),
        "file://" + (content / ".." / "secret.txt").string(),
        "file://otherhost" + (content / "inside.txt").string(),
        "ftp://127.0.0.1/inside.txt",
    };
    for (const std::string& path : refused) {
        auto loader = core::make<io::URLLoader>();
        auto log = start(loader, path);
        settle();
        ASSERT_EQ(log->endings().size(), 1U) << path;
        EXPECT_TRUE(log->endings().front().starts_with("securityError")) << path << ": " << log->endings().front();
    }

    // No folder named sub exists here, so sub/.. has to be folded away before the file is opened.
    // The data folder may be read as well, through a file URL.
    const std::pair<std::string, std::string> allowed[] = {
        {"inside.txt?v=3", "inside"},
        {"./sub/../inside.txt", "inside"},
        {(content / "inside.txt").string(), "inside"},
        {"file://" + (data / "saved.txt").string(), "saved"},
        {"file://localhost" + (content / "inside.txt").string(), "inside"},
    };
    for (const auto& [path, text] : allowed) {
        auto loader = core::make<io::URLLoader>();
        auto log = start(loader, path);
        settle();
        EXPECT_EQ(log->endings(), std::vector<std::string>{"complete"}) << path;
        EXPECT_EQ(loader->text(), text) << path;
    }
}

TEST_F(URLLoaderTest, CloseStopsEveryFurtherEvent)
{
    LoopbackHttpServer server;
    server.route("/slow", Response::page("late").stalled(300));
    writeFile(content / "a.txt", "a");

    auto loader = core::make<io::URLLoader>();
    auto log = start(loader, server.url("/slow"));
    loader->close();
    EXPECT_FALSE(loader->loading());
    // Gives the closed load its chance to deliver late; without this the empty log would prove
    // little.
    settle();
    EXPECT_TRUE(log->lines.empty());

    loader->load("a.txt");
    loader->load("a.txt"); // a second load closes the first
    settle();
    EXPECT_EQ(log->endings(), std::vector<std::string>{"complete"});
    EXPECT_EQ(loader->text(), "a");

    // Closed by its own listeners, on open and on the first progress.
    for (std::string_view type : {core::Event::OPEN, io::ProgressEvent::PROGRESS}) {
        auto closing = core::make<io::URLLoader>();
        // A raw pointer, because a Ref captured in the loader's own listener would keep the loader
        // alive through itself.
        io::URLLoader* raw = closing.get();
        closing->addEventListener(type, [raw](core::Event&) { raw->close(); });
        auto heard = start(closing, "a.txt");
        settle();
        // Closing on open leaves one line, closing on progress two: open, then the progress line.
        ASSERT_EQ(heard->lines.size(), type == core::Event::OPEN ? 1U : 2U) << type;
        EXPECT_TRUE(heard->lines.back().starts_with(type)) << "nothing after the closing event";
    }
}

TEST_F(URLLoaderTest, ARunningLoadOwnsItsListenersUntilItEnds)
{
    writeFile(content / "a.txt", "first");
    writeFile(content / "b.txt", "second");
    std::vector<std::string> heard;

    struct Chain : core::Object {
        std::vector<std::string>* heard = nullptr;
        void onComplete(core::Event& event)
        {
            auto* loader = dynamic_cast<io::URLLoader*>(event.target());
            heard->push_back(loader->text());
            // Without this test each completion would start another load and settle() would have
            // no end.
            if (heard->size() == 1) {
                loader->load("b.txt"); // the next load, from inside the last event of this one
            }
        }
    };
    core::WeakRef<io::URLLoader> weakLoader;
    core::WeakRef<Chain> weakChain;
    {
        auto loader = core::make<io::URLLoader>();
        auto chain = core::make<Chain>();
        chain->heard = &heard;
        loader->addEventListener(core::Event::COMPLETE, {chain.get(), &Chain::onComplete});
        loader->load("a.txt");
        weakLoader = loader;
        weakChain = chain;
    } // nobody keeps the loader or the listener
    EXPECT_FALSE(weakChain.expired()) << "the running load keeps its listener";
    // Runs both loads: the second is started by a delivery, and settle() carries on with it.
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(weakLoader.expired()) << "an ended load lets go";
    EXPECT_TRUE(weakChain.expired());
}

TEST_F(URLLoaderTest, FetchDeliversOnTheGameThreadOnlyUnlessCancelled)
{
    writeFile(content / "a.bin", pattern(1000));
    const auto gameThread = std::this_thread::get_id();
    int done = 0;
    std::uint64_t lastLoaded = 0;
    // The callbacks hold references to locals of this test, so settle() has to run before it
    // returns. The returned handle is dropped at once, and the fetch must still deliver.
    io::fetch(
        "a.bin",
        [&](std::uint64_t loaded, std::uint64_t /*total*/) {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            lastLoaded = loaded;
        },
        [&](io::FetchResult& result) {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            EXPECT_TRUE(result.ok());
            EXPECT_EQ(result.bytes.size(), 1000U);
            ++done;
        });
    auto cancelled = io::fetch("a.bin", nullptr, [&](io::FetchResult&) { ADD_FAILURE() << "delivered after cancel"; });
    cancelled->cancel();
    EXPECT_EQ(done, 0);
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lastLoaded, 1000U);
}
