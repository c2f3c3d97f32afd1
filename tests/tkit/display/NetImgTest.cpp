/*
 * Loads pictures from disk and from a loopback HTTP server into NetImg and NetBitImg, and checks
 * sizes, children, announcements and the bitmap cache. A test writes its PNG through the fixture,
 * creates an image, connects the Watch and then calls settle() to let transfers finish. A cached
 * address given to a constructor is shown one frame later instead, which host->frames() brings
 * about. BitFactory::bitmapdataData is shared by all images and is emptied before each test. The
 * Watch adds up the events of every image attached to it, so tests set its count to 0 where they
 * need a fresh one.
 */
#include "tkit/display/NetImg.h"
#include "tkit/display/NetBitImg.h"

#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/ProgressEvent.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/PictureFile.h"
#include "tkit/net/LoaderTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::display::Stage;
using runtime::host::headless::HeadlessHost;
using testing_support::LoopbackHttpServer;
using tkit::display::BitFactory;
using tkit::display::NetBitImg;
using tkit::display::NetImg;

namespace {

// Writes down what an image announces.
class Watch : public runtime::core::Object {
public:
    int completes = 0;
    std::vector<std::string> progress;
    // What the image showed when it announced "complete".
    bool loadedAtComplete = false;

    // One Watch can serve several images: their events go into the same counters, and
    // loadedAtComplete keeps only the latest answer.
    void attach(NetImg& image)
    {
        image.addEventListener(Event::COMPLETE, {this, &Watch::onComplete});
        image.addEventListener(runtime::io::ProgressEvent::PROGRESS, {this, &Watch::onProgress});
    }
    void onComplete(Event& event)
    {
        ++completes;
        // The cast is to a reference, so a target of another type throws instead of passing
        // unnoticed.
        loadedAtComplete = dynamic_cast<NetImg&>(*event.target()).loaded();
    }
    void onProgress(runtime::io::ProgressEvent& event)
    {
        progress.push_back(std::to_string(event.bytesLoaded()) + "/" + std::to_string(event.bytesTotal()));
    }
};

} // namespace

class NetImages : public testing_support::TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // The map outlives a test. An entry left in it would make a later NetBitImg take the
        // cached picture instead of loading the file.
        BitFactory::bitmapdataData.clear();
    }

    // The name is a path below the content folder, and the tests use the same text as the address
    // of the image.
    std::string picture(const std::string& name, int w, int h) { return picturefile::write(content / name, w, h); }

    // Returns the concrete type, so that callers can still reach bitmap() on a NetBitImg. The
    // watch is connected before the image goes on the stage; an image built with a cached address
    // has not announced anything by then.
    template <class Image>
    Ref<Image> attached(Ref<Image> image)
    {
        watch->attach(*image);
        host->stage()->addChild(image);
        return image;
    }

    // Declared before the host, so it is destroyed after it.
    Ref<Watch> watch = make<Watch>();
    std::unique_ptr<HeadlessHost> host = std::make_unique<HeadlessHost>(make<Stage>(200, 200));
};

TEST_F(NetImages, AFixedSizeStretchesThePictureAndIsReportedBeforeItArrives)
{
    const std::string bytes = picture("data/big.png", 400, 300);
    LoopbackHttpServer server;
    server.route("/big.png", LoopbackHttpServer::Response::page(bytes));

    struct Case {
        // A 0 leaves that side to the picture. The sides are independent: 100 by 0 shows the 400
        // by 300 picture at 100 by 300, not at the proportional 100 by 75.
        double w, h;
        double shownW, shownH;
        double beforeW, beforeH;
    };
    const Case cases[] = {
        {100, 60, 100, 60, 100, 60},
        {0, 0, 400, 300, 0, 0},
        {100, 0, 100, 300, 100, 0},
    };
    for (const std::string& src : {std::string("data/big.png"), server.url("/big.png")}) {
        for (const Case& c : cases) {
            auto image = make<NetImg>(src, c.w, c.h);
            watch->attach(*image);
            // The load has begun but nothing has arrived, so only the sizes given to the
            // constructor can be reported; a free side reads 0.
            EXPECT_EQ(image->width(), c.beforeW) << src;
            EXPECT_EQ(image->height(), c.beforeH);
            EXPECT_FALSE(image->loaded());
            settle();
            EXPECT_TRUE(image->loaded()) << src;
            EXPECT_EQ(image->loader()->width(), c.shownW) << src << " " << c.w;
            EXPECT_EQ(image->loader()->height(), c.shownH);
            EXPECT_EQ(image->width(), c.shownW);
            EXPECT_EQ(image->height(), c.shownH);
            EXPECT_EQ(image->loader()->parent(), image.get());
        }
    }
    // Two sources times three sizes, one announcement each.
    EXPECT_EQ(watch->completes, 6);
    EXPECT_TRUE(watch->loadedAtComplete);
    EXPECT_FALSE(watch->progress.empty());
    // The last report has both numbers equal to the full size of the file.
    EXPECT_EQ(watch->progress.back(), std::to_string(bytes.size()) + "/" + std::to_string(bytes.size()));
}

TEST_F(NetImages, AMissingCutShortOrFalsePictureGivesTheRedCrossAndComplete)
{
    const std::string bytes = picture("data/good.png", 30, 20);
    // The first half keeps a valid PNG beginning, so the failure has to be found while the rest is
    // read.
    writeFile(content / "data" / "cut.png", bytes.substr(0, bytes.size() / 2));
    writeFile(content / "data" / "text.png", "not a picture at all");
    LoopbackHttpServer server;
    server.route("/cut.png", LoopbackHttpServer::Response::page(bytes).cut());
    server.route("/gone.png", LoopbackHttpServer::Response::page("", 404));
    const std::vector<std::string> failing = {
        "data/none.png", "data/cut.png", "data/text.png", server.url("/cut.png"), server.url("/gone.png")};

    loadertest::LineCatcher lines;
    for (const std::string& src : failing) {
        // Both classes must fail alike; they differ only in the tag of the logged line.
        for (bool bitmapKind : {false, true}) {
            Ref<NetImg> image = bitmapKind ? make<NetBitImg>(src) : make<NetImg>(src);
            watch->completes = 0;
            watch->attach(*image);
            settle();
            // A failure is announced with "complete" too, and exactly once. A listener has to ask
            // loaded() to tell the outcomes apart.
            EXPECT_EQ(watch->completes, 1) << src;
            EXPECT_FALSE(image->loaded()) << src;
            ASSERT_TRUE(image->errorText) << src;
            EXPECT_EQ(image->errorText->text(), "×");
            // No size was given, so the cross takes the default square.
            EXPECT_EQ(image->errorText->width(), NetImg::kErrorSize);
            EXPECT_EQ(image->errorText->height(), NetImg::kErrorSize);
            EXPECT_TRUE(image->errorText->border());
            EXPECT_EQ(image->errorText->borderColor(), 0xFF0000U);
            EXPECT_EQ(image->errorText->textColor(), 0xFF0000U);
            EXPECT_FALSE(image->errorText->selectable());
            EXPECT_EQ(image->getChildIndex(*image->errorText), image->numChildren() - 1) << "on top";
            const std::string tag = bitmapKind ? "[NetBitImg][ioError]" : "[NetImg][ioError]";
            // The logged line is the tag followed directly by the address, as in
            // "[NetImg][ioError]data/none.png".
            EXPECT_NE(std::find(lines.lines.begin(), lines.lines.end(), tag + src), lines.lines.end()) << src;
        }
        // A failed load leaves no entry behind under its address.
        EXPECT_FALSE(BitFactory::hasBitmapData(src));
    }

    // A fixed size gives the cross that size; without the tip nothing is shown, but "complete" still comes.
    auto sized = make<NetImg>("data/none.png", 30, 40);
    auto silent = make<NetBitImg>("data/none.png", 0, 0, false);
    watch->completes = 0;
    // Only the silent image is watched, so the single "complete" counted below is its own.
    watch->attach(*silent);
    settle();
    ASSERT_TRUE(sized->errorText);
    EXPECT_EQ(sized->errorText->width(), 30);
    EXPECT_EQ(sized->errorText->height(), 40);
    EXPECT_FALSE(silent->errorText);
    EXPECT_EQ(silent->numChildren(), 0);
    EXPECT_EQ(watch->completes, 1);

    // A new address takes the cross away.
    sized->setSrc("data/good.png");
    // Checked before settle(): the cross goes as soon as the address changes, not when the new
    // picture arrives.
    EXPECT_FALSE(sized->errorText);
    settle();
    EXPECT_TRUE(sized->loaded());
    EXPECT_EQ(sized->numChildren(), 1);
}

TEST_F(NetImages, ACachedAddressShowsInsideLoadOrOneFrameAfterConstruction)
{
    const std::string bytes = picture("data/card/0_2.png", 8, 6);
    // This bitmap is put into the cache by hand, so a picture taken from the cache can be
    // recognised by its identity.
    BitFactory::mappingBitmapData("data/card/0_2.png", make<runtime::display::BitmapData>(8, 6));

    // Built without an address, so nothing starts until load() is called with the watch already
    // connected.
    auto loading = attached(make<NetBitImg>());
    loading->load("data/card/0_2.png");
    EXPECT_EQ(watch->completes, 1) << "before load returns";
    EXPECT_TRUE(loading->loaded());
    EXPECT_FALSE(loading->loader()->contentLoaderInfo()->loading());

    auto constructed = attached(make<NetBitImg>("data/card/0_2.png", 4, 3, true, true));
    EXPECT_EQ(watch->completes, 1) << "not during construction";
    // The wait of one frame gives the caller time to add listeners after construction.
    host->frames(1);
    EXPECT_EQ(watch->completes, 2);
    ASSERT_TRUE(constructed->bitmap());
    // The very same object is shown, not a copy of its pixels.
    EXPECT_EQ(constructed->bitmap()->bitmapData(), BitFactory::bitmapdataData.at("data/card/0_2.png"));
    EXPECT_TRUE(constructed->bitmap()->smoothing());
    EXPECT_EQ(constructed->width(), 4);
    EXPECT_EQ(constructed->bitmap()->height(), 3);
    EXPECT_EQ(constructed->numChildren(), 1) << "the loader is never shown";
}

TEST_F(NetImages, TwoImagesOfOneAddressShareOneCachedCopyThatOutlivesThem)
{
    const std::string bytes = picture("data/look.png", 5, 7);
    LoopbackHttpServer server;
    server.route("/look.png", LoopbackHttpServer::Response::page(bytes));
    const std::string src = server.url("/look.png");

    auto first = attached(make<NetBitImg>(src));
    // Neither load has finished when this one starts, so the second image cannot take the picture
    // from the cache. Both must still end up on one bitmap.
    auto second = attached(make<NetBitImg>(src));
    EXPECT_TRUE(first->loader()->checkPolicyFile());
    settle();
    ASSERT_TRUE(first->loaded() && second->loaded());
    EXPECT_EQ(watch->completes, 2);
    // at() throws if the address was not cached, which ends the test here.
    auto cached = BitFactory::bitmapdataData.at(src);
    EXPECT_EQ(first->bitmap()->bitmapData(), cached);
    EXPECT_EQ(second->bitmap()->bitmapData(), cached);
    EXPECT_FALSE(first->loader()->content()) << "its own copy is dropped";
    EXPECT_FALSE(second->loader()->content());
    EXPECT_EQ(cached->width(), 5);

    // Disposing an image must leave the shared bitmap alone: the second image still reads its
    // width of 5.
    first->dispose();
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(second->bitmap()->bitmapData()->width(), 5);
    auto third = attached(make<NetBitImg>());
    // No settle() follows, because the cached picture is shown before load() returns.
    third->load(src);
    EXPECT_EQ(third->bitmap()->bitmapData(), cached);

    // This removes the cache entry for the address of the image, even though other images still
    // show that bitmap.
    third->unloadMapping();
    EXPECT_FALSE(BitFactory::hasBitmapData(src));
}

TEST_F(NetImages, DisposingWhileThePictureLoadsEndsTheLoadSafely)
{
    const std::string bytes = picture("data/slow.png", 6, 6);
    LoopbackHttpServer server;
    server.route("/slow.png", LoopbackHttpServer::Response::page(bytes).stalled(100));
    // Two sources times two classes. Each image is disposed before settle() runs, so its load is
    // still unfinished.
    for (const std::string& src : {std::string("data/slow.png"), server.url("/slow.png")}) {
        for (bool bitmapKind : {false, true}) {
            Ref<NetImg> image = bitmapKind ? make<NetBitImg>(src) : make<NetImg>(src);
            watch->completes = 0;
            watch->attach(*image);
            // The stage now owns the image as well, so dispose() has to take it off before the
            // last reference can go.
            host->stage()->addChild(image);
            runtime::core::WeakRef<NetImg> gone = image;
            image->dispose();
            // With its listener records gone, the image can no longer report to the watch.
            EXPECT_EQ(image->listenerRecordCount(), 0U);
            image.reset();
            EXPECT_TRUE(gone.expired()) << "a stopped load keeps nothing alive";
            // Gives a load that was not really stopped the chance to show itself through an event,
            // a cache entry or a host error.
            settle();
            host->frames(2);
            EXPECT_EQ(watch->completes, 0) << src;
            EXPECT_FALSE(BitFactory::hasBitmapData(src));
        }
    }
    EXPECT_EQ(host->errors(), 0U);
}

TEST_F(NetImages, ALoadThatNobodyKeepsStillFinishesAndResetSizesAgain)
{
    picture("data/free.png", 10, 10);
    runtime::core::WeakRef<NetImg> weak;
    {
        auto image = make<NetImg>("data/free.png");
        watch->attach(*image);
        weak = image;
    }
    ASSERT_FALSE(weak.expired()) << "the running load owns it";
    settle();
    EXPECT_EQ(watch->completes, 1);
    EXPECT_TRUE(weak.expired()) << "and lets it go once done";

    auto image = make<NetImg>("data/free.png");
    watch->attach(*image);
    settle();
    image->reset(20, 5);
    // One for the first image, one for the second and one for reset(), which announces again
    // without a new transfer.
    EXPECT_EQ(watch->completes, 3);
    EXPECT_EQ(image->loader()->width(), 20);
    EXPECT_EQ(image->loader()->height(), 5);
    image->unload();
    EXPECT_FALSE(image->loader()->content());
    // The picture is gone, but the width fixed by reset() is still reported.
    EXPECT_EQ(image->width(), 20);
}

TEST_F(NetImages, ANewerLoadWinsOverALoadStillRunningAndOverTheDeferredStep)
{
    picture("data/slow.png", 6, 6);
    picture("data/other.png", 9, 4);
    const std::string cached = "data/card/0_2.png";
    const std::string cached2 = "data/card/0_3.png";
    BitFactory::mappingBitmapData(cached, make<runtime::display::BitmapData>(8, 6));
    BitFactory::mappingBitmapData(cached2, make<runtime::display::BitmapData>(3, 5));

    struct Case {
        // Given to the constructor: a file being loaded, or a cached address whose step waits a frame.
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {"data/slow.png", cached},
        {"data/slow.png", "data/other.png"},
        {cached, cached2},
        {cached, "data/other.png"},
    };
    for (const Case& c : cases) {
        // An earlier case leaves "data/other.png" cached. Without this the last case would find it
        // at once and never test a running load against the deferred step.
        BitFactory::removeBitmapDataMapping("data/slow.png");
        BitFactory::removeBitmapDataMapping("data/other.png");
        watch->completes = 0;
        auto image = attached(make<NetBitImg>(c.first));
        image->load(c.second);
        // The first frame lets a deferred step run, settle() lets file loads end, and the second
        // frame catches anything put off by them.
        host->frames(1);
        settle();
        host->frames(1);
        const std::string label = c.first + " then " + c.second;
        // A first load that was still alive would announce itself as well and make this 2.
        EXPECT_EQ(watch->completes, 1) << label;
        ASSERT_TRUE(image->loaded()) << label;
        ASSERT_TRUE(image->bitmap()) << label;
        EXPECT_EQ(image->bitmap()->bitmapData(), BitFactory::bitmapdataData.at(c.second)) << label;
        EXPECT_EQ(image->numChildren(), 1) << label;
        EXPECT_FALSE(image->errorText) << label;
        image->dispose();
    }
    // This address came first in two cases, and both times the newer load replaced it.
    EXPECT_FALSE(BitFactory::hasBitmapData("data/slow.png")) << "the stopped load cached nothing";
    EXPECT_EQ(host->errors(), 0U);
}

TEST_F(NetImages, ACachedPictureRemovedBeforeTheDeferredStepFailsLikeAMissingOne)
{
    const std::string src = "data/card/0_2.png";
    loadertest::LineCatcher lines;
    for (bool errorTip : {true, false}) {
        BitFactory::mappingBitmapData(src, make<runtime::display::BitmapData>(8, 6));
        watch->completes = 0;
        auto image = attached(make<NetBitImg>(src, 0, 0, errorTip));
        // The constructor found the address in the cache, but the picture is taken only in the
        // next frame. Removing it in between means the deferred step has to cope with a missing
        // entry.
        image->unloadMapping();
        host->frames(1);
        EXPECT_EQ(watch->completes, 1) << errorTip;
        EXPECT_FALSE(image->loaded());
        EXPECT_FALSE(image->bitmap());
        EXPECT_EQ(static_cast<bool>(image->errorText), errorTip);
        EXPECT_EQ(image->numChildren(), errorTip ? 1 : 0);
    }
    // One line for each round: switching the tip off hides the cross but not the log entry.
    EXPECT_EQ(std::count(lines.lines.begin(), lines.lines.end(), "[NetBitImg][ioError]" + src), 2);
    EXPECT_EQ(host->errors(), 0U);
}
