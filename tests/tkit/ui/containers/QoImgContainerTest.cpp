/*
 * Drives QoImgContainer through its public calls and checks the size, position, alpha and parent
 * of the picture it holds. Display objects handed over directly are laid out within the call,
 * while addresses go through a load from the content directory or a loopback server, which the
 * cases run out with settle() before reading the result. ImageBox supplies the stage, a skin with
 * a waiting clip and the picture files. The bitmap cache and the fade setting are static, so the
 * fixture puts them back around the cases.
 */
#include "tkit/ui/containers/QoImgContainer.h"

#include "common/SysSetting.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/headless/HeadlessHost.h"
#include "runtime/io/LoopbackHttpServer.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/display/BitFactory.h"
#include "tkit/display/NetBitImg.h"
#include "tkit/display/PictureFile.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::DisplayObject;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::host::headless::HeadlessHost;
using testing_support::LoopbackHttpServer;
using tkit::display::BitFactory;
using tkit::display::NetBitImg;
using tkit::display::NetImg;
using tkit::ui::containers::QoImgContainer;

namespace {

// The outline is drawn from the shape's own origin and the offset goes on the shape itself, so x
// and y read back as given until a layout moves it.
Ref<Shape> rect(double w, double h, double x = 0, double y = 0)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

} // namespace

class ImageBox : public testing_support::TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        tkit::utils::core::registerFrameworkClasses();
        // An entry left by an earlier case would let a bitmap load finish inside the call instead
        // of going through the loader.
        BitFactory::bitmapdataData.clear();
    }
    void TearDown() override
    {
        // Left on, this would start the images of later cases at alpha 0, where the layout case
        // expects 1 straight after the call.
        common::SysSetting::imgContainerAlphaMode = false;
        TransferTest::TearDown();
    }

    // A box over a w by h skin with a waiting clip, on the stage.
    Ref<QoImgContainer> box(double w, double h)
    {
        // The waiting clip is empty, so the rectangle alone gives the skin its extent and layouts
        // are worked out over w by h.
        auto skin = make<runtime::display::Sprite>();
        skin->addChild(rect(w, h));
        auto waiting = make<runtime::clip::MovieClip>();
        // The name ties the clip to the container's mc_waiting member, so it is set before the
        // skin is handed over.
        waiting->setName("mc_waiting");
        skin->addChild(waiting);
        auto made = make<QoImgContainer>(skin);
        host->stage()->addChild(made);
        return made;
    }

    std::string picture(const std::string& name, int w, int h) { return picturefile::write(content / name, w, h); }

    // True only when the clip both plays and shows; a false answer proves that at least one of the
    // two is off, not both. It reads through mc_waiting unchecked, so the box must have one.
    static bool waiting(const QoImgContainer& box) { return box.mc_waiting->isPlaying() && box.mc_waiting->visible(); }

    // Made with the fixture object, before SetUp() runs. googletest builds a new fixture for each
    // case, so no stage child passes from one case to the next, though boxes of the same case
    // share the stage.
    std::unique_ptr<HeadlessHost> host = std::make_unique<HeadlessHost>(make<Stage>(300, 300));
};

// The rows share one box, so each also shows that a new image replaces the one before it.
TEST_F(ImageBox, ADisplayObjectIsShrunkIntoTheMarginAndCentredOrLeftAsItIs)
{
    struct Case {
        double w, h, x, y;
        bool center, keep;
        double padding;
        double endW, endH, endX, endY;
    };
    // With a margin of 1 the room is 98 by 98: 200 by 100 shrinks by 98/200 to 98 by 49 and is
    // centred at y = (100 - 49) / 2 = 25.5. A 40 by 40 image fits and is not enlarged. With a
    // margin of 2, 100 by 300 shrinks by 96/300 to 32 by 96, at x = (100 - 32) / 2 = 34. Without
    // centring the object stays at 7,9, and with keep off its size is untouched even when it
    // exceeds the box.
    const Case cases[] = {
        {200, 100, 0, 0, true, true, 1, 98, 49, 1, 25.5},
        {40, 40, 0, 0, true, true, 1, 40, 40, 30, 30},
        {100, 300, 0, 0, true, true, 2, 32, 96, 34, 2},
        {200, 100, 7, 9, false, false, 1, 200, 100, 7, 9},
        {200, 100, 7, 9, false, true, 0, 100, 50, 7, 9},
    };
    auto shown = box(100, 100);
    ASSERT_TRUE(shown->mc_waiting);
    EXPECT_FALSE(waiting(*shown));
    for (const Case& c : cases) {
        auto img = rect(c.w, c.h, c.x, c.y);
        shown->loadImg(img, c.center, c.keep, c.padding);
        EXPECT_EQ(shown->img(), img);
        EXPECT_EQ(img->parent(), shown.get());
        // The image has to be the topmost child, or the skin would cover it.
        EXPECT_EQ(shown->getChildIndex(*img), shown->numChildren() - 1);
        EXPECT_DOUBLE_EQ(img->width(), c.endW) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(img->height(), c.endH);
        EXPECT_DOUBLE_EQ(img->x(), c.endX);
        EXPECT_DOUBLE_EQ(img->y(), c.endY);
        EXPECT_EQ(img->alpha(), 1);
    }
    EXPECT_EQ(shown->numChildren(), 2) << "the skin and the last image only";

    // Without the reset the old image stays.
    auto first = shown->img();
    shown->loadImg(rect(10, 10), true, true, 1, false);
    EXPECT_EQ(first->parent(), shown.get());
    shown->removeChild(*first);

    // A fill stretches over the box less the margin, moving the object by it.
    auto filled = rect(30, 10, 2, 3);
    // Filling gives up the proportions: 30 by 10 becomes 100 - 2 * 4 = 92 both ways. The margin is
    // added to the object's own 2,3, giving 6,7.
    shown->fillImg(filled, 4);
    EXPECT_DOUBLE_EQ(filled->width(), 92);
    EXPECT_DOUBLE_EQ(filled->height(), 92);
    EXPECT_DOUBLE_EQ(filled->x(), 6);
    EXPECT_DOUBLE_EQ(filled->y(), 7);

    shown->reset();
    EXPECT_FALSE(shown->img());
    EXPECT_FALSE(filled->parent()) << "taken out, not disposed";
    EXPECT_TRUE(shown->imgSrc().isNull());
    // A second reset finds no image and no pending load, and has to be harmless.
    shown->reset();
    EXPECT_FALSE(waiting(*shown));
}

TEST_F(ImageBox, OnlyTheLastOfTwoLoadsFillsTheBoxAndTheWaitingClipRunsUntilThen)
{
    // The first picture is read from disk and the second is served, so the superseded load and the
    // wanted one end at different times through different paths.
    picture("data/card/1.png", 60, 30);
    LoopbackHttpServer server;
    server.route("/2.png", LoopbackHttpServer::Response::page(picture("data/card/2.png", 300, 150)));

    auto shown = box(100, 100);
    shown->loadNetImg("data/card/1.png");
    EXPECT_TRUE(waiting(*shown));
    EXPECT_EQ(shown->imgSrc().toString(), "data/card/1.png");
    shown->loadNetImg(server.url("/2.png"), true, true, 2);
    EXPECT_TRUE(waiting(*shown));
    EXPECT_EQ(shown->imgSrc().toString(), server.url("/2.png"));
    EXPECT_FALSE(shown->img()) << "nothing is shown while loading";
    settle();
    host->frames(1);

    EXPECT_FALSE(waiting(*shown));
    // The address is held only while its load is pending; a null source means the load has ended.
    EXPECT_TRUE(shown->imgSrc().isNull());
    auto placed = std::dynamic_pointer_cast<NetImg>(shown->img());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->src(), server.url("/2.png"));
    EXPECT_TRUE(placed->loaded());
    // A margin of 2 leaves 96 by 96, so 300 by 150 shrinks by 96/300 to 96 by 48, at y = (100 -
    // 48) / 2 = 26. The first picture, 60 by 30, would have kept its size, so a stale result would
    // show here.
    EXPECT_DOUBLE_EQ(placed->width(), 96);
    EXPECT_DOUBLE_EQ(placed->height(), 48);
    EXPECT_DOUBLE_EQ(placed->x(), 2);
    EXPECT_DOUBLE_EQ(placed->y(), 26);
    // The skin and one picture: the superseded load must not leave a child behind.
    EXPECT_EQ(shown->numChildren(), 2);
    EXPECT_EQ(host->errors(), 0U);
}

TEST_F(ImageBox, AFailedPictureIsTheRedCrossShrunkIntoTheBoxOrNothing)
{
    // Holds the eight-byte PNG signature and nothing after it, so the file is found but cannot be
    // decoded. The other kind of load asks for a file that was never written.
    writeFile(content / "data" / "cut.png", "\x89PNG\r\n\x1A\n");
    for (bool bitmapKind : {false, true}) {
        for (bool errorTip : {true, false}) {
            auto shown = box(40, 40);
            if (bitmapKind) {
                shown->loadNetBitImg("data/cut.png", true, true, 1, errorTip);
            } else {
                shown->loadNetImg("data/missing.png", true, true, 1, errorTip);
            }
            settle();
            EXPECT_FALSE(waiting(*shown));
            auto placed = std::dynamic_pointer_cast<NetImg>(shown->img());
            // A failed load still puts a NetImg in the box, so callers tell failure by loaded()
            // and not by a null img().
            ASSERT_TRUE(placed);
            EXPECT_FALSE(placed->loaded());
            if (errorTip) {
                ASSERT_TRUE(placed->errorText);
                // The mark goes through the same layout as a picture: 40 - 2 * 1 = 38 each way,
                // standing at the margin.
                EXPECT_DOUBLE_EQ(placed->width(), 38);
                EXPECT_DOUBLE_EQ(placed->height(), 38);
                EXPECT_DOUBLE_EQ(placed->x(), 1);
                EXPECT_DOUBLE_EQ(placed->y(), 1);
            } else {
                EXPECT_FALSE(placed->errorText);
                EXPECT_EQ(placed->width(), 0) << "an empty image";
            }
        }
    }
}

TEST_F(ImageBox, ACachedBitmapAddressFillsTheBoxBeforeTheCallReturns)
{
    // Puts the bitmap in the cache under this address. No such file is written and settle() is
    // never called, so only a cache hit can satisfy the checks below.
    BitFactory::mappingBitmapData("data/card/3_1.png", make<runtime::display::BitmapData>(20, 10));
    auto shown = box(100, 100);
    shown->loadNetBitImg("data/card/3_1.png");
    EXPECT_FALSE(waiting(*shown));
    auto placed = std::dynamic_pointer_cast<NetBitImg>(shown->img());
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->bitmap()->smoothing()) << "smoothing on by default";
    // A 20 by 10 bitmap fits as it is, so it is only centred: (100 - 20) / 2 = 40 and (100 - 10) /
    // 2 = 45.
    EXPECT_DOUBLE_EQ(placed->x(), 40);
    EXPECT_DOUBLE_EQ(placed->y(), 45);

    shown->fillNetBitImg("data/card/3_1.png", 10);
    auto filled = std::dynamic_pointer_cast<NetBitImg>(shown->img());
    // The same address still yields a new image object, and the former one leaves the box.
    ASSERT_TRUE(filled && filled != placed);
    EXPECT_FALSE(placed->parent());
    EXPECT_FALSE(waiting(*shown));
    // The stretch is read from the inner bitmap: 100 - 2 * 10 = 80 each way, although the source
    // is twice as wide as it is high.
    EXPECT_DOUBLE_EQ(filled->bitmap()->width(), 80);
    EXPECT_DOUBLE_EQ(filled->bitmap()->height(), 80);
    EXPECT_DOUBLE_EQ(filled->x(), 10);
}

TEST_F(ImageBox, AFillIsPlacedAtOnceAndFilledWhenThePictureArrives)
{
    picture("data/fashions/2.png", 30, 60);
    // With no skin the box takes its size from the last two arguments, so a margin of 5 leaves 90
    // by 70.
    auto shown = make<QoImgContainer>(nullptr, false, 100, 80);
    host->stage()->addChild(shown);
    shown->fillNetImg("data/fashions/2.png", 5);
    auto placed = std::dynamic_pointer_cast<NetImg>(shown->img());
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->parent(), shown.get());
    EXPECT_DOUBLE_EQ(placed->x(), 5);
    EXPECT_DOUBLE_EQ(placed->y(), 5);
    // The frame has its final size before the bytes arrive, unlike loadNetImg(), which shows no
    // image until the load ends.
    EXPECT_DOUBLE_EQ(placed->width(), 90);
    EXPECT_DOUBLE_EQ(placed->height(), 70);
    EXPECT_EQ(shown->imgSrc().toString(), "data/fashions/2.png");
    settle();
    EXPECT_TRUE(placed->loaded());
    EXPECT_TRUE(shown->imgSrc().isNull());
    // The 30 by 60 picture inside is stretched to the frame, and the object placed at the start
    // remains the box's image.
    EXPECT_DOUBLE_EQ(placed->loader()->width(), 90);
    EXPECT_DOUBLE_EQ(placed->loader()->height(), 70);
    EXPECT_EQ(shown->img(), placed);
}

TEST_F(ImageBox, NewImagesFadeInOverTheSetTime)
{
    picture("data/fade.png", 10, 10);
    common::SysSetting::imgContainerAlphaMode = true;
    auto shown = box(100, 100);
    auto img = rect(10, 10);
    // Loading has to make a hidden image visible, or the fade would run unseen.
    img->setVisible(false);
    shown->loadImg(img);
    EXPECT_EQ(img->alpha(), 0);
    EXPECT_TRUE(img->visible());
    host->advance(250);
    // The wide bounds only establish that the fade is under way at 250 ms; by 510 ms it must have
    // ended.
    EXPECT_GT(img->alpha(), 0.2);
    EXPECT_LT(img->alpha(), 0.8);
    host->advance(260);
    EXPECT_EQ(img->alpha(), 1);

    // Only this box fades when the setting is off.
    common::SysSetting::imgContainerAlphaMode = false;
    auto plain = box(100, 100);
    plain->loadImg(rect(5, 5));
    EXPECT_EQ(plain->img()->alpha(), 1);
    plain->alphaMode = true;
    plain->loadNetImg("data/fade.png");
    settle();
    host->frames(1);
    ASSERT_TRUE(plain->img());
    EXPECT_LT(plain->img()->alpha(), 0.2) << "fades from the moment it is placed";
    host->advance(600);
    EXPECT_EQ(plain->img()->alpha(), 1);

    // An image replaced while it fades in is its owner's again, and is not left half seen.
    auto first = rect(10, 10);
    auto second = rect(10, 10);
    plain->loadImg(first);
    host->advance(100);
    plain->loadImg(second);
    host->advance(600);
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_EQ(second->alpha(), 1);
}

TEST_F(ImageBox, ABoxDisposedOrResetWhileItsPictureLoadsIsSafe)
{
    LoopbackHttpServer server;
    server.route("/slow.png", LoopbackHttpServer::Response::page(picture("data/slow.png", 10, 10)).stalled(50));
    // Even rounds read from disk and odd ones from the stalled server; the first two use
    // loadNetBitImg() and the last two fillNetImg(), so the four rounds cover each pairing.
    for (int round = 0; round < 4; ++round) {
        auto shown = box(50, 50);
        const std::string src = round % 2 == 0 ? std::string("data/slow.png") : server.url("/slow.png");
        if (round < 2) {
            shown->loadNetBitImg(src);
        } else {
            shown->fillNetImg(src);
        }
        runtime::core::WeakRef<QoImgContainer> gone = shown;
        shown->dispose();
        shown.reset();
        // The local reference has to be the last one: a pending load or a stage that still held
        // the box would keep it alive.
        EXPECT_TRUE(gone.expired());
        // Runs the load out with the box gone, so that a late callback into it would surface here.
        settle();
        host->frames(2);
    }
    auto kept = box(50, 50);
    kept->loadNetImg("data/slow.png");
    kept->reset();
    settle();
    EXPECT_FALSE(kept->img()) << "a reset load never completes into the box";
    // The host lives through the whole case, so this count covers all five boxes.
    EXPECT_EQ(host->errors(), 0U);
}
