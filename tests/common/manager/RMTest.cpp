/*
 * Fills the resource stores through RM and reads the content back by id. RM picks a store by the
 * type of the record, and its static shortcuts lead to the same stores once getInstance has run,
 * which is why the tests call it first. Records are shared with the configuration, and pictures
 * also enter the bitmap cache, so a removal is felt in both places. The sound store goes further
 * and finds sounds by path or in the clip library when none is stored.
 */
#include "common/manager/RM.h"

#include "common/manager/ConfigManager.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/TransferFixture.h"
#include "tkit/display/BitFactory.h"
#include "tkit/net/LoaderTestSupport.h"

#include <gtest/gtest.h>

using common::manager::BaseResourceManager;
using common::manager::RM;
using common::net::resource::ResourceVo;
using loadertest::LineCatcher;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::display::Bitmap;
using runtime::display::BitmapData;
using tkit::display::BitFactory;

namespace {

// Undefined data stands for a record that is not loaded yet: setData is skipped, so the stores can
// be tried with such a record too.
Ref<ResourceVo> record(const std::string& src, Value data = {})
{
    auto resource = make<ResourceVo>(src);
    if (!data.isUndefined()) {
        resource->setData(std::move(data));
    }
    return resource;
}

// Each call makes its own pixels, so the tests can tell pictures apart by their BitmapData.
Ref<Bitmap> picture(int width, int height) { return make<Bitmap>(make<BitmapData>(width, height, true, 0xFF00FF00U)); }

} // namespace

TEST(ResourceStores, ShortcutsAreEmptyUntilTheInstanceFillsThem)
{
    // Has to come before getInstance, which fills the shortcuts.
    EXPECT_FALSE(RM::TXT);
    auto rm = RM::getInstance();
    EXPECT_TRUE(RM::SWF && RM::XML && RM::PIC && RM::TXT && RM::CSV && RM::SND && RM::BYTE);
    // Nine type names for seven stores: jpg and png share one, and so do txt and json.
    EXPECT_EQ(rm->mngMap().size(), 9U);
}

TEST(ResourceStores, EachTypeNameGoesToItsStoreAndAnyOtherToTheBytes)
{
    auto rm = RM::getInstance();
    // The names are matched with their case, so PNG is not png and falls to the bytes, like an
    // empty or a missing type.
    const std::vector<std::pair<std::optional<std::string>, Ref<BaseResourceManager>>> cases = {
        {"swf", RM::SWF},
        {"xml", RM::XML},
        {"jpg", RM::PIC},
        {"png", RM::PIC},
        {"txt", RM::TXT},
        {"json", RM::TXT},
        {"csv", RM::CSV},
        {"mp3", RM::SND},
        {"byte", RM::BYTE},
        {"PNG", RM::BYTE},
        {"", RM::BYTE},
        {"dat", RM::BYTE},
        {std::nullopt, RM::BYTE},
    };
    for (const auto& [type, store] : cases) {
        EXPECT_EQ(rm->getMng(type), store) << type.value_or("(none)");
    }

    // A picture type in capitals and a name without a dot are stored with, and removed from, the bytes.
    auto capitals = record("data/CARD.PNG", Value("raw"));
    auto plain = record("data/plain", Value("raw"));
    rm->add(capitals);
    rm->add(plain);
    EXPECT_TRUE(RM::BYTE->hasResource("CARD") && RM::BYTE->hasResource("plain"));
    EXPECT_FALSE(RM::PIC->hasResource("CARD"));
    rm->remove(plain);
    EXPECT_FALSE(RM::BYTE->hasResource("plain"));
}

TEST(ResourceStores, ATextAndAJsonOfOneIdReplaceEachOtherWithoutADispose)
{
    auto rm = RM::getInstance();
    auto text = record("data/hero.txt", Value("plain"));
    auto json = record("data/hero.json", Value(R"({"name":"阿青","level":3})"));
    rm->add(text);
    // Both records have the id hero and both types lead to the text store, so the second add takes
    // the place of the first.
    rm->add(json);
    EXPECT_EQ(RM::TXT->getResource("hero"), json);
    EXPECT_TRUE(text->loaded()) << "the replaced record keeps its content";
    EXPECT_EQ(*RM::TXT->getTxt("hero"), R"({"name":"阿青","level":3})");
    Value first = RM::TXT->getJson("hero");
    EXPECT_EQ(first["name"].asString(), "阿青");
    EXPECT_EQ(first["level"].asNumber(), 3);
    // Two objects decoded from the same text are not equal, so a change made to one read is not
    // seen by the next.
    EXPECT_FALSE(RM::TXT->getJson("hero") == first) << "decoded anew on every read";
}

TEST(ResourceStores, MissesWriteTheirLinesAndGiveNull)
{
    // Called for its effect alone: without it the shortcuts below would still be empty.
    RM::getInstance();
    LineCatcher catcher;
    EXPECT_FALSE(RM::TXT->getResource("nothing"));
    EXPECT_TRUE(RM::TXT->getData("nothing").isNull());
    EXPECT_FALSE(RM::TXT->getTxt("nothing"));
    EXPECT_TRUE(RM::TXT->getJson("nothing").isNull());
    EXPECT_FALSE(RM::XML->getXML("nothing"));
    EXPECT_FALSE(RM::CSV->getCSV("nothing"));
    EXPECT_FALSE(RM::SWF->getSWF("nothing"));
    EXPECT_FALSE(RM::BYTE->getBytes("nothing"));
    EXPECT_FALSE(RM::PIC->getPIC("nothing"));
    EXPECT_FALSE(RM::TXT->remove("nothing"));
    EXPECT_FALSE(RM::PIC->remove("nothing"));
    // The first line, without a class name, comes from getResource. The three of TxtManager come
    // from getData, getTxt and getJson in this order. Each read that reports writes a single line,
    // so one that reported twice would show up here.
    const std::vector<std::string> expected = {
        "没有id为nothing的资源",
        "[object TxtManager]没有id为nothing的资源",
        "[object TxtManager]没有id为nothing的资源",
        "[object TxtManager]没有id为nothing的资源",
        "[object XmlManager]没有id为nothing的资源",
        "[object CsvManager]没有id为nothing的资源",
        "[object SwfManager]没有id为nothing的资源",
        "[object ByteManager]没有id为nothing的资源",
    };
    EXPECT_EQ(catcher.lines, expected) << "getPIC and remove write nothing";
}

TEST(ResourceStores, TypedReadsGiveTheContentInItsKind)
{
    auto rm = RM::getInstance();
    rm->add(record("data/doc.xml", Value("<root><item id=\"1\"/></root>")));
    rm->add(record("data/sheet.csv", Value("id,name\r1,甲\r2,乙\r")));
    auto bytes = make<runtime::io::ByteArray>();
    bytes->writeUTFBytes("abc");
    rm->add(record("data/blob.byte", Value(bytes)));
    // Content of the wrong kind is stored without complaint; the typed read below then gives null.
    // The same holds for bad.swf.
    rm->add(record("data/text.byte", Value("no buffer")));
    auto root = make<runtime::display::Sprite>();
    rm->add(record("data/ui.swf", Value(root)));
    rm->add(record("data/bad.swf", Value("no sprite")));

    auto document = RM::XML->getXML("doc");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->name(), "root");
    EXPECT_EQ(document->children("item").at(0)->attribute("id"), "1");

    auto csv = RM::CSV->getCSV("sheet");
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->header(), (std::vector<std::string>{"id", "name"}));
    EXPECT_EQ(csv->arr, (tkit::utils::csv::Csv::Records{{"1", "甲"}, {"2", "乙"}}));
    // A sheet is parsed anew on every read, whereas the buffer and the sprite below are the stored
    // objects themselves.
    EXPECT_NE(RM::CSV->getCSV("sheet"), csv);

    EXPECT_EQ(RM::BYTE->getBytes("blob"), bytes);
    EXPECT_FALSE(RM::BYTE->getBytes("text"));
    EXPECT_EQ(RM::SWF->getSWF("ui"), root);
    EXPECT_FALSE(RM::SWF->getSWF("bad"));
}

TEST(ResourceStores, RemoveDisposesTheRecordSharedWithTheConfiguration)
{
    auto rm = RM::getInstance();
    auto config = common::manager::ConfigManager::getInstance();
    config->setup(runtime::core::XmlElement::parse(R"(<c><resource src="data/story.txt" team="s"/></c>)"));
    Ref<ResourceVo> shared = config->getResource("story");
    shared->setData(Value("once upon"));
    // Marked as loaded and as failed beforehand, so that the checks below show the removal
    // clearing both along with the data.
    shared->setFailed(true);
    rm->add(shared);
    rm->remove(shared);
    EXPECT_FALSE(RM::TXT->hasResource("story"));
    // The configuration still lists the record after the removal, but emptied, so it can be found
    // there and loaded again.
    EXPECT_FALSE(config->getResource("story")->loaded());
    EXPECT_FALSE(config->getResource("story")->failed());
    EXPECT_TRUE(config->getResource("story")->data().isUndefined());
}

TEST(PictureStore, APictureEntersTheBitmapCacheUnderItsIdAndLeavesItFreed)
{
    auto rm = RM::getInstance();
    Ref<Bitmap> first = picture(4, 3);
    rm->add(record("data/card/0_1.png", Value(first)));
    ASSERT_TRUE(BitFactory::hasBitmapData("0_1"));
    // Despite its name the call gives the cached pixels themselves and not a new copy.
    EXPECT_EQ(BitFactory::createBitmapData("0_1"), first->bitmapData());
    Ref<Bitmap> shown = RM::PIC->getPIC("0_1");
    ASSERT_TRUE(shown);
    // Every read wraps the shared pixels in a new Bitmap, so one picture can stand in several
    // places of the display list.
    EXPECT_NE(shown, first);
    EXPECT_EQ(shown->bitmapData(), first->bitmapData()) << "shared, not copied";

    // A second picture of the id replaces the cache entry and leaves the old pixels alone.
    Ref<Bitmap> second = picture(2, 2);
    // Another folder and another ending, but the same id 0_1 and the same store, so this replaces
    // the first picture.
    rm->add(record("data/other/0_1.jpg", Value(second)));
    EXPECT_EQ(BitFactory::createBitmapData("0_1"), second->bitmapData());
    EXPECT_FALSE(first->bitmapData()->disposed());

    // Taken before the removal, which gives back this very record with its content already
    // dropped.
    auto stored = RM::PIC->getResource("0_1");
    EXPECT_EQ(RM::PIC->remove("0_1"), stored);
    EXPECT_FALSE(stored->loaded());
    EXPECT_FALSE(BitFactory::hasBitmapData("0_1"));
    // Removing frees the pixels, unlike replacing above. A Bitmap from getPIC that still shows
    // them loses its picture, so it must be out of use by then.
    EXPECT_TRUE(second->bitmapData()->disposed());
    EXPECT_FALSE(RM::PIC->getPIC("0_1"));
}

TEST(PictureStore, OnlyStoredPicturesAreShownAndTheStoredOneWinsOverTheLibrary)
{
    auto rm = RM::getInstance();
    BitFactory::mappingBitmapData("cached.only", make<BitmapData>(1, 1));
    // getPIC goes by the store, so an entry made directly in the cache is not enough.
    EXPECT_FALSE(RM::PIC->getPIC("cached.only")) << "in the cache but not in the store";

    Ref<Bitmap> mine = picture(5, 5);
    auto resource = record("data/logo.png", Value(mine));
    // Set before the add, because the cache entry is made under the id the record has at that
    // moment.
    resource->id = "ui.Logo";
    rm->add(resource);
    EXPECT_EQ(BitFactory::createBitmapData("ui.Logo"), mine->bitmapData());

    // A record not loaded yet is stored without touching the cache.
    rm->add(record("data/later.png"));
    EXPECT_TRUE(RM::PIC->hasResource("later"));
    EXPECT_FALSE(BitFactory::hasBitmapData("later"));
}

TEST(PictureStore, ContentThatIsNoPictureIsASetUpFaultAfterTheRecordIsStored)
{
    auto rm = RM::getInstance();
    auto wrong = record("data/odd.png", Value("text, not pixels"));
    // Caught by hand instead of with EXPECT_THROW, because the message with its path and type is
    // checked as well.
    try {
        rm->add(wrong);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "config.xml中[data/odd.png]文件的文件类型是[png],是否出错？");
    }
    // The record is stored before its content is looked at, and the error does not undo that.
    EXPECT_EQ(RM::PIC->getResource("odd"), wrong);
}

// The base gives the sound test its content folder and writeFile.
class SoundStore : public testing_support::TransferTest {};

TEST_F(SoundStore, StoredSoundsLibrarySoundsPathsAndUnknownNames)
{
    auto rm = RM::getInstance();
    auto loadedSound = make<runtime::audio::Sound>();
    rm->add(record("data/sound/click.mp3", Value(loadedSound)));
    EXPECT_EQ(RM::SND->getSound("click"), loadedSound);

    // A path or address streams anew on each call and is never stored.
    for (const std::string& path :
        {std::string("data/sound/cash.mp3"), std::string("http://127.0.0.1:1/a"), std::string("file://x")}) {
        // Two calls must give two sounds, each with the path as its url, so that playing one does
        // not touch the other.
        auto one = RM::SND->getSound(path);
        auto two = RM::SND->getSound(path);
        ASSERT_TRUE(one && two);
        EXPECT_NE(one, two) << path;
        EXPECT_EQ(one->url(), path);
        EXPECT_FALSE(RM::SND->hasResource(path));
    }

    // A library sound is made once and kept in the store.
    writeFile(content / "tone.mp3", "not really a tone");
    // Defines the symbol sfx.Honk in the shared library, with its file looked for in the content
    // folder.
    runtime::clip::ClipReader::readText(
        *runtime::clip::Library::shared(), "sound sfx.Honk \"tone.mp3\"\n", "sounds.clip", content);
    auto honk = RM::SND->getSound("sfx.Honk");
    ASSERT_TRUE(honk);
    EXPECT_EQ(RM::SND->getSound("sfx.Honk"), honk);
    // The first getSound stored the library sound as a loaded mp3 record under its symbol name,
    // which is why the second call gave the same object.
    auto kept = RM::SND->getResource("sfx.Honk");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->type, "mp3");
    EXPECT_TRUE(kept->loaded());

    // A bare name is no path, .mp3 has nothing before its ending, and sfx.Nothing is not in the
    // library. All three must throw with the name in the message.
    for (const std::string& name : {std::string("cash"), std::string(".mp3"), std::string("sfx.Nothing")}) {
        try {
            RM::SND->getSound(name);
            // Unlike FAIL this does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "没有名称为 " + name + " 的声音文件!");
        }
    }
}
