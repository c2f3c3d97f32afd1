/*
 * Parses small XML documents into the configuration manager and checks the two things it makes of
 * them: a list of resource records and values in the variable tree of ParaCenter. setup appends to
 * the list and writes the settings again, so every test counts on an instance that no other test
 * has filled. The lookups by id, team and start mark then pick from that one list.
 */
#include "common/manager/ConfigManager.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/XmlElement.h"

#include <gtest/gtest.h>

using common::center::ParaCenter;
using common::manager::ConfigManager;
using runtime::core::XmlElement;

namespace {

// Only resource elements right under the root count, eight here; the one inside group and the
// element named other are passed over. Both setting blocks are read. A file name is cut at its
// dots, so a.b.c gives the id a and the type b.
const char* const kDocument = R"(<config>
  <resource src="data/card/0_1.png"/>
  <resource src="data/ui.swf.clip" id="ui" team="second" size="100kb" loadwhenstart="1" param="2"/>
  <resource src="data/sheet.csv" team="second" size="1.5MB" loadwhenstart="true"/>
  <resource src="data/a.b.c" size="300" loadwhenstart="2"/>
  <resource src="data/plain" size="300b" loadwhenstart="-1" team=""/>
  <resource src="data/odd.txt" size="much" type="PNG"/>
  <resource id="empty" size="" loadwhenstart="" type="" param=""/>
  <resource src="data/ui.png" team="first"/>
  <other src="ignored.txt"/>
  <setting>
    <para name="setting.autoSaveName" value="mirel"/>
    <para name="setting.blank"/>
  </setting>
  <group><resource src="nested/not.txt"/></group>
  <setting><para name="hero.name" value="阿青"/></setting>
</config>)";

} // namespace

TEST(ConfigManager, EachResourceElementBecomesARecordWithItsAttributes)
{
    auto manager = ConfigManager::getInstance();
    manager->setup(XmlElement::parse(kDocument));
    ASSERT_NE(manager->resourceList(), nullptr);
    ASSERT_EQ(manager->resourceList()->size(), 8U);

    // An empty optional means that the attribute is missing, while "" means that it is there but
    // empty.
    struct Row {
        const char* id;
        std::optional<std::string> type;
        std::int32_t size;
        std::int32_t start;
        std::optional<std::string> team;
        std::optional<std::string> param;
    };
    // Sizes become bytes: 100kb is 100 * 1024 = 102400 and 1.5MB is 1.5 * 1048576 = 1572864. A
    // missing size gives -1, but an empty or unreadable one gives 0. The start mark is read as a
    // number, so "true" gives 0. A type attribute wins over the file ending, as PNG does for
    // odd.txt.
    const Row rows[] = {
        {"0_1", "png", -1, 0, std::nullopt, std::nullopt},
        {"ui", "swf", 102400, 1, "second", "2"},
        {"sheet", "csv", 1572864, 0, "second", std::nullopt},
        {"a", "b", 300, 2, std::nullopt, std::nullopt},
        {"plain", std::nullopt, 300, -1, "", std::nullopt},
        {"odd", "PNG", 0, 0, std::nullopt, std::nullopt},
        {"empty", "", 0, 0, std::nullopt, ""},
        {"ui", "png", -1, 0, "first", std::nullopt},
    };
    // Comparing by index also fixes the order of the records to that of the document.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& record = (*manager->resourceList())[i];
        const Row& row = rows[i];
        EXPECT_EQ(record->id, row.id) << i;
        EXPECT_EQ(record->type, row.type) << i;
        EXPECT_EQ(record->size, row.size) << i;
        EXPECT_EQ(record->loadwhenstart, row.start) << i;
        EXPECT_EQ(record->team, row.team) << i;
        EXPECT_EQ(record->param, row.param) << i;
        EXPECT_FALSE(record->loaded());
    }
    EXPECT_EQ((*manager->resourceList())[6]->src, "") << "no src: the empty path";
}

TEST(ConfigManager, LookupsByIdTeamAndStartSet)
{
    auto manager = ConfigManager::getInstance();
    manager->setup(XmlElement::parse(kDocument));
    const auto& list = *manager->resourceList();

    EXPECT_EQ(manager->getResource("ui"), list[1]) << "the first of two with one id";
    EXPECT_EQ(manager->getResource("nope"), nullptr);
    EXPECT_EQ(manager->getResourceTeam("second"), (ConfigManager::ResourceList{list[1], list[2]}));
    EXPECT_EQ(manager->getResourceTeam(""), ConfigManager::ResourceList{list[4]}) << "an empty team is a team";
    EXPECT_TRUE(manager->getResourceTeam("third").empty());
    // Any start mark other than 0 counts, so 1, 2 and -1 are in, while the sheet with "true" stays
    // out.
    EXPECT_EQ(manager->getResourceWhenStart(), (ConfigManager::ResourceList{list[1], list[3], list[4]}));

    // The lists share the records: what one load gives, every lookup sees.
    manager->getResourceTeam("second")[0]->setData("x");
    EXPECT_TRUE(manager->getResource("ui")->loaded());

    // No id is given here; the record takes e from its path, and the lookup finds it by that.
    auto added = runtime::core::make<ConfigManager::ResourceVo>("extra/e.json");
    manager->addResource(added);
    EXPECT_EQ(manager->getResource("e"), added);
}

TEST(ConfigManager, BeforeAnyDocumentNothingIsFound)
{
    auto manager = ConfigManager::getInstance();
    // Without a document the list itself is null, yet the team and start lookups still give empty
    // lists that a caller can loop over.
    EXPECT_EQ(manager->resourceList(), nullptr);
    EXPECT_EQ(manager->getResource("ui"), nullptr);
    EXPECT_TRUE(manager->getResourceTeam("second").empty());
    EXPECT_TRUE(manager->getResourceWhenStart().empty());
}

TEST(ConfigManager, SettingsFillTheVariableTreeAndASecondDocumentAppendsAndWritesAgain)
{
    auto manager = ConfigManager::getInstance();
    manager->setup(XmlElement::parse(kDocument));
    EXPECT_EQ(ParaCenter::getValue("setting.autoSaveName").asString(), "mirel");
    EXPECT_EQ(ParaCenter::getValue("hero.name").asString(), "阿青");
    EXPECT_EQ(ParaCenter::getValue("setting.blank").asString(), "");

    // The value is changed first, so that the second setup can be seen to write it back.
    ParaCenter::setValue("setting.autoSaveName", "changed");
    manager->setup(XmlElement::parse(kDocument));
    // 8 + 8 records: the same resources are appended again and not merged by id. The short
    // document below makes it 17.
    EXPECT_EQ(manager->resourceList()->size(), 16U);
    EXPECT_EQ(ParaCenter::getValue("setting.autoSaveName").asString(), "mirel");

    // A document without settings leaves the tree alone.
    ParaCenter::setValue("setting.autoSaveName", "kept");
    manager->setup(XmlElement::parse("<c><resource src='z.txt'/></c>"));
    EXPECT_EQ(ParaCenter::getValue("setting.autoSaveName").asString(), "kept");
    EXPECT_EQ(manager->resourceList()->size(), 17U);
}
