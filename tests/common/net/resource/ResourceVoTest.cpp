/*
 * Pins down how a ResourceVo record reads its id and type from its source path, which states its
 * data and flags pass through, and which file loader ResourceType picks for a type name. The type
 * links the two: the record derives it from the path and createLoader() turns it into a loader,
 * with byte loading for names it does not know.
 */
#include "common/net/resource/ResourceVo.h"
#include "common/net/resource/ResourceType.h"

#include "runtime/core/Registry.h"
#include "tkit/utils/core/Registration.h"

#include "tkit/net/QoByteLoader.h"
#include "tkit/net/QoDisplayLoader.h"
#include "tkit/net/QoSoundLoader.h"
#include "tkit/net/QoStringLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeindex>

using common::net::resource::ResourceType;
using common::net::resource::ResourceVo;
using runtime::core::make;

TEST(ResourceVo, TheSourcesFileNameGivesIdAndType)
{
    struct Case {
        const char* src;
        const char* id;
        std::optional<std::string> type;
    };
    // The name starts after the last forward slash, the id runs to its first dot and the type from
    // there to the next dot: "a.b.c" gives "a" and "b". Without a dot there is no type at all,
    // while a dot at the end gives an empty one. A backslash separates nothing, and a query such
    // as ?v=1 stays in the type.
    const Case cases[] = {
        {"data/card/0_1.png", "0_1", "png"},
        {"a.b.c", "a", "b"},
        {"data/readme", "readme", std::nullopt},
        {"dir.v2/file", "file", std::nullopt},
        {"x\\y.txt", "x\\y", "txt"},
        {"data/x.", "x", ""},
        {".hidden", "", "hidden"},
        {"http://host/path/p.jpg?v=1", "p", "jpg?v=1"},
    };
    for (const Case& c : cases) {
        auto record = make<ResourceVo>(c.src);
        EXPECT_EQ(record->src, c.src);
        EXPECT_EQ(record->id, c.id) << c.src;
        EXPECT_EQ(record->type, c.type) << c.src;
        EXPECT_EQ(record->size, -1);
    }
}

TEST(ResourceVo, ANewRecordAndItsDataFlags)
{
    auto record = make<ResourceVo>();
    EXPECT_EQ(record->id, "");
    EXPECT_EQ(record->type, std::nullopt);
    EXPECT_EQ(record->size, -1);
    EXPECT_EQ(record->loadwhenstart, 0);
    EXPECT_EQ(record->team, std::nullopt);
    EXPECT_EQ(record->param, std::nullopt);
    EXPECT_TRUE(record->paramObj.isObject());
    EXPECT_EQ(record->retryCount, 0);
    EXPECT_FALSE(record->loaded());
    EXPECT_FALSE(record->failed());

    record->setData("text");
    EXPECT_TRUE(record->loaded());
    EXPECT_EQ(record->data().asString(), "text");
    record->removeData();
    EXPECT_FALSE(record->loaded());
    EXPECT_TRUE(record->data().isUndefined());

    record->setData(1);
    record->setFailed(true);
    record->size = 300;
    // Giving a record another source undoes the old load: it no longer counts as loaded, and the
    // size of 300 goes back to the unknown -1.
    record->setBySrc("b/c.txt");
    EXPECT_FALSE(record->loaded()) << "a new source is not loaded";
    EXPECT_EQ(record->size, -1);
    record->setData(2);
    record->dispose();
    EXPECT_FALSE(record->loaded());
    EXPECT_FALSE(record->failed());
    EXPECT_TRUE(record->data().isUndefined());
}

TEST(ResourceType, EachTypeNameHasItsFileLoaderAndEveryOtherNameLoadsBytes)
{
    using namespace tkit::net;
    struct Case {
        std::optional<std::string> type;
        std::type_index loader;
    };
    // Names match by case, so "PNG" falls to the byte loader along with the empty and the absent
    // type.
    const Case cases[] = {
        {"swf", typeid(QoDisplayLoader)},
        {"jpg", typeid(QoDisplayLoader)},
        {"png", typeid(QoDisplayLoader)},
        {"xml", typeid(QoStringLoader)},
        {"csv", typeid(QoStringLoader)},
        {"json", typeid(QoStringLoader)},
        {"txt", typeid(QoStringLoader)},
        {"mp3", typeid(QoSoundLoader)},
        {"byte", typeid(QoByteLoader)},
        {"PNG", typeid(QoByteLoader)},
        {"", typeid(QoByteLoader)},
        {std::nullopt, typeid(QoByteLoader)},
        {"ogg", typeid(QoByteLoader)},
    };
    for (const Case& c : cases) {
        auto loader = ResourceType::createLoader(c.type);
        // Stops the test before the dereference below, which needs an object; typeid then gives
        // the exact class behind the base pointer.
        ASSERT_TRUE(loader);
        EXPECT_EQ(std::type_index(typeid(*loader)), c.loader) << c.type.value_or("(none)");
    }
    // Both temporaries live to the end of the statement, so two loaders cannot share one address
    // by reuse.
    EXPECT_NE(ResourceType::createLoader("txt"), ResourceType::createLoader("txt")) << "a new loader each time";
}

TEST(ResourceVo, RecordsAndLoadersAreMadeByTheirQualifiedNames)
{
    // Has to come first, since create() looks the classes up by name.
    tkit::utils::core::registerFrameworkClasses();
    EXPECT_TRUE(
        runtime::core::cast<ResourceVo>(runtime::core::Registry::create("net.tesmo.common.net.resource.ResourceVo")));
    EXPECT_TRUE(runtime::core::cast<tkit::net::QoDisplayLoader>(
        runtime::core::Registry::create("net.tesmo.tkit.net::QoDisplayLoader")));
}
