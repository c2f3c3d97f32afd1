/*
 * Checks how QoObject records turn into tagged plain values and back, directly and through JSON
 * text. The demo records cover plain fields, a nested record, a list of records and untyped
 * values. toObject writes a class name into the stored form, and reading uses that name to choose
 * the class to build. The later tests cover what is lost on the way, which names are refused, and
 * how misfits, cycles and extreme depth fail.
 */
#include "common/utils/QoObject.h"

#include "runtime/core/Json.h"
#include "tkit/data/Date.h"
#include "tkit/data/Dictionary.h"
#include "tkit/data/SingletonPool.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

using common::utils::QoObject;
using runtime::core::Array;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::utils::ClassNotFoundError;

namespace demo::rec {

class Card : public QoObject {
public:
    std::string title;
    int level = 1;
    // The listed members are the ones stored and read back. A field left out of the list is
    // skipped, as Master does with its reads counter.
    BOOST_DESCRIBE_CLASS(Card, (QoObject), (title, level), (), ())
};

class Worker : public QoObject {
public:
    std::string name;
    double pay = 0;
    Ref<Card> card;
    BOOST_DESCRIBE_CLASS(Worker, (QoObject), (name, pay, card), (), ())
};

class Master : public QoObject {
public:
    std::string name = "new";
    int money = 100;
    bool open = false;
    Ref<Worker> boss;
    std::vector<Ref<Worker>> staff;
    Value cards;
    Value extra;
    int reads = 0; // not listed: the override counts loads

    void readObject(const Value& obj) override
    {
        // The base call fills the listed fields. Counting after it means a load that throws is not
        // counted.
        QoObject::readObject(obj);
        ++reads;
    }
    BOOST_DESCRIBE_CLASS(Master, (QoObject), (name, money, open, boss, staff, cards, extra), (), ())
};

// Registered as a class but not derived from QoObject, so it tells "known to the registry" apart
// from "allowed as a record".
class Loose : public runtime::core::Object {
public:
    std::string x;
    BOOST_DESCRIBE_CLASS(Loose, (), (x), (), ())
};

} // namespace demo::rec

namespace {

class QoObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        tkit::utils::core::registerFrameworkClasses();
        QoObject::registerRecord<demo::rec::Card>("net.tesmo.demo.rec.Card");
        QoObject::registerRecord<demo::rec::Worker>("net.tesmo.demo.rec.Worker");
        QoObject::registerRecord<demo::rec::Master>("net.tesmo.demo.rec.Master");
        // Goes to the plain registry instead of registerRecord, so a later refusal of this name
        // cannot be put down to the name being unknown.
        runtime::core::Registry::add<demo::rec::Loose>("net.tesmo.demo.rec.Loose");
    }

    static Ref<demo::rec::Worker> worker(const std::string& name, double pay, const std::string& card = "")
    {
        auto made = make<demo::rec::Worker>();
        made->name = name;
        made->pay = pay;
        // An empty title leaves the card null, which lets the tests cover an absent nested record.
        // Level 3 differs from the default 1, so a restored level cannot be mistaken for an
        // untouched one.
        if (!card.empty()) {
            made->card = make<demo::rec::Card>();
            made->card->title = card;
            made->card->level = 3;
        }
        return made;
    }

    static Ref<demo::rec::Master> sample()
    {
        // Name, money and open all differ from their defaults, so a field that was not read back
        // shows up.
        auto master = make<demo::rec::Master>();
        master->name = "艾琳";
        master->money = 2500;
        master->open = true;
        master->boss = worker("Vera", 12.5, "gold");
        master->staff = {worker("Ann", 3), worker("Bo", 4, "silver")};
        master->cards = Value::object();
        // The cards field is an untyped Value, so on reading nothing but the stored tag says that
        // this entry is a Worker.
        master->cards["c7"] = Value(worker("Cy", 1));
        return master;
    }
};

// Values are compared through their JSON text, which covers nested content in one check.
std::string text(const Value& value) { return runtime::core::json::stringify(value); }

Value form(const char* json) { return runtime::core::json::parse(json); }

} // namespace

TEST_F(QoObjectTest, RecordsOfRecordsComeBackThroughJsonText)
{
    auto master = sample();
    Value saved = master->toObject();
    EXPECT_EQ(master->___classTypeName, "net.tesmo.demo.rec.Master");
    EXPECT_EQ(saved["___classTypeName"].asString(), "net.tesmo.demo.rec.Master");
    EXPECT_EQ(saved["boss"]["___classTypeName"].asString(), "net.tesmo.demo.rec.Worker");
    EXPECT_EQ(saved["boss"]["card"]["___classTypeName"].asString(), "net.tesmo.demo.rec.Card");
    EXPECT_EQ(saved["cards"]["c7"]["name"].asString(), "Cy");

    std::string json = text(saved);
    auto back = make<demo::rec::Master>();
    back->readObject(runtime::core::json::parse(json));
    EXPECT_EQ(back->reads, 1);
    EXPECT_EQ(back->name, "艾琳");
    EXPECT_EQ(back->money, 2500);
    EXPECT_TRUE(back->open);
    ASSERT_TRUE(back->boss && back->boss->card);
    EXPECT_EQ(back->boss->pay, 12.5);
    EXPECT_EQ(back->boss->card->title, "gold");
    EXPECT_EQ(back->boss->card->level, 3);
    ASSERT_EQ(back->staff.size(), 2u);
    EXPECT_EQ(back->staff[1]->card->title, "silver");
    EXPECT_EQ(back->staff[0]->card, nullptr);
    auto cy = back->cards["c7"].as<demo::rec::Worker>();
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(cy->name, "Cy");
    // A second trip writes the same text.
    EXPECT_EQ(text(back->toObject()), json);
}

TEST_F(QoObjectTest, SharingIsNotKeptDatesDropAndDictionariesBecomePlainObjects)
{
    auto master = make<demo::rec::Master>();
    master->boss = worker("Vera", 1);
    // One worker is held in two places. The stored form has no notion of identity, so reading
    // gives two equal but separate workers.
    master->staff = {master->boss};
    auto table = make<tkit::data::Dictionary>();
    // Number and boolean keys become the strings "7" and "true", since a plain object has string
    // keys.
    table->set(Value(7), Value("seven"));
    table->set(Value(true), Value(worker("Di", 2)));
    Value extra = Value::array();
    extra.asArray().push_back(Value(make<tkit::data::Date>(5)));
    extra.asArray().push_back(Value(table));
    extra.asArray().push_back(Value(make<demo::rec::Loose>()));
    master->extra = extra;

    const Value saved = master->toObject();
    const Array& items = saved["extra"].asArray();
    // Objects that cannot be stored leave null in their slot, so the items after them keep their
    // positions.
    EXPECT_EQ(text(items[0]), "null");
    EXPECT_EQ(text(items[2]), "null");
    const Value& plain = items[1];
    EXPECT_EQ(plain["7"].asString(), "seven");
    EXPECT_EQ(plain["true"]["name"].asString(), "Di");

    auto back = make<demo::rec::Master>();
    back->readObject(saved);
    ASSERT_EQ(back->staff.size(), 1u);
    EXPECT_NE(back->staff[0], back->boss);
    EXPECT_EQ(back->staff[0]->name, back->boss->name);
}

TEST_F(QoObjectTest, MissingFieldsKeepTheirValuesAndUnknownKeysAreIgnored)
{
    auto back = make<demo::rec::Master>();
    // Called directly, readObject takes the tag as data and does not compare it with the record's
    // own class.
    back->readObject(form(R"({"money":5,"nothingLikeThis":[1,2],"___classTypeName":"whatever"})"));
    EXPECT_EQ(back->money, 5);
    EXPECT_EQ(back->name, "new");
    EXPECT_EQ(back->___classTypeName, "whatever");

    // Without a tag, or with a null one, there is no class to build and the form comes back as a
    // plain object with the same content.
    for (const char* plain : {R"({"a":{"b":[1,"x"]}})", R"({"___classTypeName":null,"a":1})"}) {
        Value read = QoObject::readQoObj(form(plain));
        ASSERT_TRUE(read.isObject());
        EXPECT_EQ(text(read), text(form(plain)));
    }
    // The class name is also accepted with "::" before its last part.
    auto card = QoObject::readQoObj(form(R"({"___classTypeName":"net.tesmo.demo.rec::Card","title":"t"})"))
                    .as<demo::rec::Card>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title, "t");
}

TEST_F(QoObjectTest, OnlyRecordClassesAreBuiltFromStoredTags)
{
    for (const char* name : {"net.tesmo.tkit.data.SingletonPool", "net.tesmo.tkit.data.Date",
             "net.tesmo.demo.rec.Loose", "net.tesmo.nowhere.Missing", "Object", "Array"}) {
        Value stored = Value::object();
        stored["___classTypeName"] = name;
        EXPECT_THROW(QoObject::readQoObj(stored), ClassNotFoundError) << name;
    }
    // Refusal must come before construction: building the named class and rejecting it afterwards
    // would already have created the singleton.
    EXPECT_FALSE(tkit::utils::core::Singleton::hasIns<tkit::data::SingletonPool>());
}

TEST_F(QoObjectTest, AValueThatDoesNotFitNamesItsField)
{
    // An untagged object does not fit a record field, and neither does a record of another class.
    // In the last row the error names "pay", the field inside the list element, because that is
    // where the value fails.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"money":"lots"})", "money"},
        {R"({"name":12})", "name"},
        {R"({"open":"yes"})", "open"},
        {R"({"boss":{"name":"plain, no tag"}})", "boss"},
        {R"({"boss":{"___classTypeName":"net.tesmo.demo.rec.Card"}})", "boss"},
        {R"({"staff":{"a":1}})", "staff"},
        {R"({"staff":[{"___classTypeName":"net.tesmo.demo.rec.Worker","pay":"x"}]})", "pay"},
    };
    for (const auto& [stored, field] : cases) {
        auto record = make<demo::rec::Master>();
        try {
            record->readObject(form(stored));
            // Reached when the read did not throw, which is the failure here.
            ADD_FAILURE() << stored;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

TEST_F(QoObjectTest, CyclesAndDeepFormsFailInsteadOfRunningAway)
{
    auto master = make<demo::rec::Master>();
    master->extra = Value(master);
    EXPECT_THROW(master->toObject(), std::invalid_argument);
    // Breaks the reference cycle; otherwise the record would keep itself alive after the test.
    // Clearing loop below does the same.
    master->extra = Value();
    Value loop = Value::object();
    loop["self"] = loop;
    EXPECT_THROW(QoObject::toQoObj(loop), std::invalid_argument);
    loop.asObject().clear();

    Value deep = Value::object();
    // Copies of an object Value share the object, so writing through at extends the chain that
    // deep holds.
    Value at = deep;
    for (int i = 0; i < 100000; ++i) {
        Value next = Value::object();
        at["x"] = next;
        at = next;
    }
    // Recursion through 100000 levels could exhaust the stack, so both directions must stop at a
    // limit and throw.
    EXPECT_THROW(QoObject::readQoObj(deep), std::invalid_argument);
    EXPECT_THROW(QoObject::toQoObj(deep), std::invalid_argument);
    // After a failure the guards are clear again.
    EXPECT_EQ(text(QoObject::toQoObj(form(R"({"a":[1]})"))), R"({"a":[1]})");
    // Takes the chain apart one level at a time. Dropping it whole would run nested destructors
    // 100000 deep. Next must hold the remainder before clear releases the link to it.
    while (deep.isObject() && deep.has("x")) {
        Value next = deep["x"];
        deep.asObject().clear();
        deep = next;
    }
}
