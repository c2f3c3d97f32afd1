/*
 * Exercises the player's record from a new game through play to its stored form and back. The
 * sheets supply the numbers, so a test that replaces one does so before build(), and the clock is
 * set before newRecord() where start times matter, because a new record takes them from it. Fields
 * named r_ hold a value plus randomkey, and tests compare that raw sum with what the accessors
 * return. Reading is tried along two paths: QoObject::readQoObj fills what it finds and leaves the
 * rest unfilled, while MasterVo::fromStored refuses a form whose fields have the wrong shape.
 */
#include "mirel/element/MasterVo.h"
#include "common/center/ParaCenter.h"
#include "common/utils/QoObject.h"
#include "mirel/element/PlayerRecordFixture.h"
#include "reel/KodMarkup.h"
#include "runtime/core/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace mirel_test {
namespace {

using common::utils::QoObject;
using mirel::element::CardVo;
using mirel::element::MasterVo;
using mirel::element::TaskVo;
using mirel::element::WorkerVo;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::json::parse;
using runtime::core::json::stringify;
using ::testing::ElementsAre;

class PlayerRecord : public PlayerRecordFixture {
protected:
    // A new game whose every kind of nested record is filled: a poster card, a contract.
    static Ref<MasterVo> fullRecord()
    {
        const auto master = newRecord();
        master->curCard = make<CardVo>(5);
        // The poster is also put among the owned cards, and the contract below among the held
        // tasks, so one object is reached from two places. The stored form writes it out at both,
        // which the identity checks after a read depend on.
        master->putCard(master->curCard);
        // The tasks sheet has no row 20. Entering and storing a task take just its id, since a
        // missing row matters first when a sheet value is read.
        master->workerTask.push_back(master->enterTask(20));
        return master;
    }
};

// Goes through text instead of handing the object tree over, so the result shares nothing with the
// original. The classes must be registered, because the class name inside the form decides which
// type is created.
Ref<MasterVo> readBack(const MasterVo& master)
{
    return QoObject::readQoObj(parse(stringify(master.toObject()))).as<MasterVo>();
}

TEST_F(PlayerRecord, ANewGameStartsFromTheSettingsWithItsMoneyMasked)
{
    build();
    setClock(4000);
    const auto master = newRecord();
    ASSERT_GE(master->randomkey, 1);
    ASSERT_LE(master->randomkey, MasterVo::kMaxRandomKey);
    // With a key of 37 the field would hold 537. A value of 0 is masked the same way, so the raw
    // field then equals the key, and a key below 1 would leave the plain number in view.
    EXPECT_EQ(master->r_money1, 500 + master->randomkey);
    EXPECT_EQ(master->money1(), 500);
    EXPECT_EQ(master->money2(), 10);
    EXPECT_EQ(master->ml(), 3);
    EXPECT_EQ(master->r_exp, master->randomkey);
    master->setMoney1(0);
    EXPECT_EQ(master->r_money1, master->randomkey);

    EXPECT_EQ(master->startTime, 4000);
    EXPECT_EQ(master->id, "1");
    EXPECT_EQ(master->jlname, "小铃");
    // The default garments become keys with the value true. Their times are 0, not the game's
    // start of 4000.
    EXPECT_EQ(stringify(master->clothes), R"({"1":true,"2":true})");
    EXPECT_EQ(stringify(master->clothesTime), R"({"1":0,"2":0})");
    ASSERT_TRUE(master->task(10));
    EXPECT_FALSE(master->task(10)->complete);
    ASSERT_TRUE(master->worker);
    // The worker's first period begins with the game, and its length of 600 seconds is worker_time
    // from the settings.
    EXPECT_EQ(master->worker->startFindTime, 4000);
    EXPECT_EQ(master->worker->findTime, 600);
    EXPECT_TRUE(master->spFlag.isObject());
    EXPECT_TRUE(master->weekWordType.empty());
}

// addMoney1 holds its sum between 0 and the largest 32-bit number, while setMoney1 stores what it
// is given. Taking 80 from 50 ends at 0 one way and at -30 the other, so a caller that subtracts
// first and then sets can leave a debt.
TEST_F(PlayerRecord, AddingCoinsStopsAtNoneWhileWritingThemDirectlyDoesNot)
{
    build();
    const auto master = newRecord();
    master->setMoney1(50);
    master->addMoney1(-80);
    EXPECT_EQ(master->money1(), 0);
    master->setMoney1(50 - 80);
    EXPECT_EQ(master->money1(), -30);
    // The sum is 2147484000, which is 353 past the 32-bit limit. It has to be formed in a wider
    // type, or it would overflow before it could be held at the top.
    master->setMoney1(2147483000);
    master->addMoney1(1000);
    EXPECT_EQ(master->money1(), 2147483647) << "a sum past 32 bits stays at the top";
}

TEST_F(PlayerRecord, EachLevelSpendsItsOwnRowAndTheTopLevelKeepsThePlayer)
{
    sheets["levels"] = R"({"datas": [{"exp": 100}, {"exp": 150}, {"exp": 200}]})";
    build();
    const auto master = newRecord();
    master->setExp(260);
    // From level 0, 260 - 100 leaves 160, and 160 - 150 leaves 10. That is short of the 200 asked
    // at level 2, so the loop ends there with the remainder kept.
    while (master->checkCanLevelUp()) {
        master->levelUp();
    }
    EXPECT_EQ(master->level, 2);
    EXPECT_EQ(master->exp(), 10);
    EXPECT_EQ(master->nextExp(), 200);

    // The first levelUp() spends 200 of the 5000 and reaches level 3, which has no row of its own.
    // The second must change neither the level nor the 4800 left over.
    master->setExp(5000);
    master->levelUp();
    EXPECT_EQ(master->level, 3);
    EXPECT_FALSE(master->checkCanLevelUp()) << "no row beyond the last level";
    master->levelUp();
    EXPECT_EQ(master->level, 3);
    EXPECT_EQ(master->exp(), 4800);
    EXPECT_EQ(master->nextExp(), 200) << "the top level keeps asking what the last row asked";
}

TEST_F(PlayerRecord, TheTitleOpensWorkAndRaisesThePopularityCap)
{
    build();
    const auto master = newRecord();
    // The cap is rq_titlebase_value plus the title times rq_titlelevel_value, so title 3 gives 200
    // + 3 * 50 = 350. Work opens when the title reaches work_titlelevel, which is 1 here.
    const std::tuple<int, bool, int> cases[] = {{0, false, 200}, {1, true, 250}, {3, true, 350}};
    for (const auto& [title, works, cap] : cases) {
        master->titleLevel = title;
        EXPECT_EQ(master->canWork(), works) << "title " << title;
        EXPECT_EQ(master->maxRqClothsCanBuy(), cap) << "title " << title;
    }
}

TEST_F(PlayerRecord, TheStoredFormKeepsEveryFieldInOrderUnderItsClassName)
{
    build();
    setClock(900);
    const auto master = fullRecord();
    master->setMoney1(321);

    const auto stored = parse(stringify(master->toObject()));
    // ElementsAre checks the order as well as the names, so adding, renaming or moving a stored
    // field means changing this list too.
    EXPECT_THAT(stored.asObject().keys(),
        ElementsAre("___classTypeName", "randomkey", "r_money1", "r_money2", "level", "r_exp", "r_ml", "titleLevel",
            "curCard", "worker", "workerTask", "flag", "spFlag", "guide", "startTime", "name", "jlname", "setting_bgm",
            "setting_sound", "id", "storyRead", "weekWordType", "weekWordDay", "tasks", "clothes", "clothesTime",
            "cards"));
    EXPECT_EQ(stored["___classTypeName"].asString(), "net.tesmo.mirel.element.MasterVo");
    EXPECT_THAT(stored["worker"].asObject().keys(),
        ElementsAre("___classTypeName", "id", "findTime", "startFindTime", "typeCount", "empty"));
    EXPECT_EQ(stored["worker"]["___classTypeName"].asString(), "net.tesmo.mirel.element.WorkerVo");
    EXPECT_EQ(stored["curCard"]["___classTypeName"].asString(), "net.tesmo.mirel.element.CardVo");
    EXPECT_EQ(stored["tasks"]["20"]["___classTypeName"].asString(), "net.tesmo.mirel.element.TaskVo");
    EXPECT_EQ(stored["r_money1"].toInt(), 321 + master->randomkey);
    EXPECT_FALSE(stored.has("money1")) << "the masked properties are not fields";

    const auto back = readBack(*master);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->randomkey, master->randomkey);
    EXPECT_EQ(back->money1(), 321);
    // Comparing the two texts covers the fields not checked singly and shows that reading and
    // writing again alters nothing.
    EXPECT_EQ(stringify(back->toObject()), stringify(master->toObject()));
    ASSERT_EQ(back->workerTask.size(), 1u);
    // In the original the contract and the held task are one object. Both places were written out
    // in full, so the read makes two, and a change to one no longer shows in the other.
    EXPECT_NE(back->workerTask[0], back->task(20)) << "identity is not kept";
    EXPECT_NE(back->curCard, back->card(5));
}

TEST_F(PlayerRecord, AStoredFormReadsWhatItHasAndLeavesTheRestAsAnUnfilledRecord)
{
    build();
    // The form lacks most fields, the key among them, and carries one the record does not know.
    // Neither makes this path fail.
    const auto back = QoObject::readQoObj(parse(R"({"___classTypeName": "net.tesmo.mirel.element.MasterVo",
        "r_money1": 120, "level": 4, "unknown": 7,
        "tasks": {"10": {"___classTypeName": "net.tesmo.mirel.element.TaskVo", "id": 10, "complete": true}}})"))
                          .as<MasterVo>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->money1(), 120) << "without a key the mask is 0";
    EXPECT_EQ(back->level, 4);
    EXPECT_TRUE(back->task(10)->complete);
    // init() has not run on this record, so there is no worker and spFlag stays unset, while the
    // music setting and the garment map have usable values without it.
    EXPECT_TRUE(back->spFlag.isNothing());
    EXPECT_FALSE(back->worker);
    EXPECT_TRUE(back->setting_bgm);
    EXPECT_TRUE(back->clothes.isObject());
    EXPECT_EQ(back->cardCount(), 0);
}

TEST_F(PlayerRecord, ASavedGameReadsWholeOrNotAtAll)
{
    build();
    setClock(700);
    const auto game = fullRecord();
    // Writes the game out afresh for each case, so a single field is wrong at a time and the
    // exception can be put down to it.
    const auto stored = [&game](std::string_view field, std::string_view json) {
        auto form = parse(stringify(game->toObject()));
        form[field] = parse(json);
        return form;
    };
    const std::string task = R"({"___classTypeName": "net.tesmo.mirel.element.TaskVo", "id": 10})";
    const std::string card = R"({"___classTypeName": "net.tesmo.mirel.element.CardVo", "id": 5})";
    // The cases take in wrong JSON types, a fraction, a number past 32 bits (4294967296 is 2 to
    // the power 32), nested records of another class or of none, and maps with a wrong entry. Key
    // 11 holding a task with id 10 is refused because key and id must agree. A null tasks map is
    // refused as well, unlike the fields set to null further down.
    const std::pair<std::string_view, std::string> misshapen[] = {
        {"level", R"("3")"},
        {"r_money1", "12.5"},
        {"r_money1", "4294967296"},
        {"flag", "true"},
        {"name", "7"},
        {"setting_bgm", "1"},
        {"spFlag", "5"},
        {"spFlag", R"({"work": "yes"})"},
        {"storyRead", "[]"},
        {"worker", R"({"id": 1020301})"},
        {"worker", card},
        {"worker", R"({"___classTypeName": "net.tesmo.mirel.element.WorkerVo", "startFindTime": "now"})"},
        {"workerTask", task},
        {"workerTask", "[" + card + "]"},
        {"curCard", task},
        {"tasks", "5"},
        {"tasks", "null"},
        {"tasks", R"({"10": 5})"},
        {"tasks", R"({"10": )" + card + "}"},
        {"tasks", R"({"11": )" + task + "}"},
        {"tasks", R"({"10": {"___classTypeName": "net.tesmo.mirel.element.TaskVo", "id": 10, "complete": 1}})"},
        {"clothes", R"("abc")"},
        {"clothes", R"({"1": 1})"},
        {"clothes", R"({"one": true})"},
        {"clothesTime", R"({"1": "0"})"},
        {"cards", R"({"5": )" + task + "}"},
    };
    for (const auto& [field, json] : misshapen) {
        EXPECT_THROW(MasterVo::fromStored(stored(field, json)), std::invalid_argument) << field << ": " << json;
    }
    EXPECT_THROW(MasterVo::fromStored(parse("[1]")), std::invalid_argument);

    // The unaltered form has to pass, or the refusals above would show nothing about the fields
    // they changed.
    const auto whole = MasterVo::fromStored(parse(stringify(game->toObject())));
    EXPECT_EQ(stringify(whole->toObject()), stringify(game->toObject()));
    // The four that come fresh, and the texts an unfilled record holds as null.
    auto form = parse(stringify(game->toObject()));
    for (const char* field : {"spFlag", "storyRead", "worker", "workerTask", "name", "weekWordType", "curCard"}) {
        form[field] = runtime::core::Value(nullptr);
    }
    // The clock moves from 700 to 900 so that a newly made worker can be told from the stored one
    // by its start time.
    setClock(900);
    const auto renewed = MasterVo::fromStored(form);
    EXPECT_TRUE(renewed->spFlag.isObject());
    EXPECT_TRUE(renewed->storyRead.isObject());
    ASSERT_TRUE(renewed->worker);
    EXPECT_EQ(renewed->worker->startFindTime, 900);
    EXPECT_TRUE(renewed->workerTask.empty());
    EXPECT_TRUE(renewed->name.empty());
    EXPECT_EQ(renewed->money1(), 500);
}

TEST_F(PlayerRecord, AnOldWorkerReadsBackUnderItsIdAtTheCurrentPace)
{
    build();
    // The stored id and pace give way to kId and the settings' 600 seconds, while the start time
    // and the empty flag are kept. A changed worker_time therefore reaches games that were saved
    // earlier.
    const auto worker = QoObject::readQoObj(parse(R"({"___classTypeName": "net.tesmo.mirel.element.WorkerVo",
        "id": 1, "findTime": 90, "startFindTime": 1234, "empty": true})"))
                            .as<WorkerVo>();
    ASSERT_TRUE(worker);
    EXPECT_EQ(worker->id, WorkerVo::kId);
    EXPECT_EQ(worker->findTime, 600);
    EXPECT_EQ(worker->startFindTime, 1234);
    EXPECT_TRUE(worker->empty);
}

TEST_F(PlayerRecord, NamesReachTheStoriesAsPlainTextAndStayAsTyped)
{
    build();
    const auto master = newRecord();
    // Characters with a meaning in story markup turn into their full-width forms. The word show is
    // replaced when it is the whole name, so Shown passes unchanged.
    const std::tuple<std::string, std::string> names[] = {
        {"[cm]Ann", "［cm］Ann"},
        {"{jinglingName}", "｛jinglingName｝"},
        {"a=b<i>&amp;", "a＝b＜i＞＆amp;"},
        {"show", "ｓｈｏｗ"},
        {"小美", "小美"},
        {"Shown", "Shown"},
    };
    for (const auto& [typed, shown] : names) {
        master->name = typed;
        master->insertName();
        EXPECT_EQ(master->name, typed);
        // The name goes in before the text is split into tags and plain pieces. A typed [cm] left
        // as it was would be read as a tag and drop out of the pieces compared below.
        const std::string story = common::center::ParaCenter::replaceVars("[cm]{nvzhuName}[l]你好，{nvzhuName}。[l]");
        std::vector<std::string> plain;
        for (const auto& piece : reel::KodMarkup::split(story)) {
            if (const auto read = reel::KodMarkup::read(piece); !read.tag) {
                plain.push_back(read.text);
            }
        }
        EXPECT_THAT(plain, ElementsAre(shown, "你好，" + shown + "。")) << typed;
    }
    EXPECT_EQ(common::center::ParaCenter::getValue("jinglingName").toString(), "小铃");
}

} // namespace
} // namespace mirel_test
