/*
 * Turns values into their serializable form with Serializer and rebuilds them, checking that
 * types, sharing and cycles survive. In the form, ___className says what to build, ___id numbers
 * an object, ___idRef points back to a numbered one and ___propertiesOrder lists the fields to
 * read. Some tests pass the form through JSON text on the way, which shows that it needs no live
 * pointers. Class names are resolved through the registry, so the fixture registers the demo and
 * framework classes before each test. The last tests feed in broken forms and try the compression
 * and Base64 helpers.
 */
#include "tkit/utils/Serializer.h"

#include "runtime/core/Json.h"
#include "runtime/core/Registry.h"
#include "runtime/io/IOError.h"
#include "tkit/data/Date.h"
#include "tkit/data/Dictionary.h"
#include "tkit/data/Vector.h"
#include "tkit/data/Xml.h"
#include "tkit/utils/ClassNotFoundError.h"
#include "tkit/utils/core/Registration.h"

#include <gtest/gtest.h>

#include <chrono>

using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Registry;
using runtime::core::Value;
using tkit::utils::ClassNotFoundError;
using tkit::utils::Serializer;

namespace demo::model {

// next can point back to its own object, which the cycle test uses, and extra takes a value of any
// kind.
class Part : public runtime::core::Object {
public:
    std::string label = "none";
    double weight = 0;
    Value extra;
    Ref<Part> next;
    int hidden = 7; // not listed: comes back as the constructor leaves it
    BOOST_DESCRIBE_CLASS(Part, (), (label, weight, extra, next), (), ())
};

// Describes only tags itself; the fields of Part come in through the listed base and stand ahead
// of tags in the written order.
class Heavy : public Part {
public:
    std::vector<std::string> tags;
    BOOST_DESCRIBE_CLASS(Heavy, (Part), (tags), (), ())
};

// Its list fields are read as lists made afresh on every read.
class Pair : public runtime::core::Object {
public:
    std::vector<std::string> left{"l"};
    std::vector<std::string> right{"r"};
    std::vector<std::string> more{"m"};
    BOOST_DESCRIBE_CLASS(Pair, (), (left, right, more), (), ())
};

} // namespace demo::model

namespace {

// SetUp runs for each test, so within one process the same names are registered again and again,
// and Registry::add has to accept that.
class SerializerTest : public testing::Test {
protected:
    void SetUp() override
    {
        tkit::utils::core::registerFrameworkClasses();
        Registry::add<demo::model::Part>("net.tesmo.demo.model.Part");
        Registry::add<demo::model::Heavy>("net.tesmo.demo.model.Heavy");
        Registry::add<demo::model::Pair>("net.tesmo.demo.model.Pair");
    }
};

std::string text(const Value& value) { return runtime::core::json::stringify(value); }

} // namespace

TEST_F(SerializerTest, ClassNamesOfEveryKind)
{
    auto strings = make<tkit::data::Vector>("String");
    // Whole numbers are int and fractions are Number, and an explicit null is told from an unset
    // value, which is void. Date, Vector and the XML kinds go by short names, while Dictionary and
    // the demo classes give their full registered name.
    const std::pair<Value, const char*> cases[] = {{Value(3), "int"}, {Value(2.5), "Number"}, {Value("a"), "String"},
        {Value(true), "Boolean"}, {Value(nullptr), "null"}, {Value(), "void"}, {Value::array(), "Array"},
        {Value::object(), "Object"}, {Value(make<tkit::data::Date>(5)), "Date"}, {Value(strings), "Vector.<String>"},
        {Value(make<tkit::data::Dictionary>()), "net.tesmo.tkit.data.Dictionary"},
        {Value(tkit::data::Xml::parse("<a/>")), "XML"}, {Value(tkit::data::Xml::parse("<a/><b/>", true)), "XMLList"},
        {Value(make<demo::model::Heavy>()), "net.tesmo.demo.model.Heavy"}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(Serializer::getNameClass(value), name);
    }
}

TEST_F(SerializerTest, ClassesByNameInBothFormsAndByObject)
{
    // The last separator may be a dot or a double colon; both spellings must lead to equal class
    // handles.
    auto dotted = Serializer::getClassByName("net.tesmo.demo.model.Part");
    auto colons = Serializer::getClassByName("net.tesmo.demo.model::Part");
    EXPECT_EQ(dotted, colons);
    EXPECT_EQ(Serializer::getClassByObject(make<demo::model::Part>()), dotted);
    // The cast succeeds only if the handle really built a Part, so this checks more than the name.
    auto made = dotted.newInstance();
    EXPECT_NE(std::dynamic_pointer_cast<demo::model::Part>(made), nullptr);
    const std::type_info* type = Serializer::getClassByObject(make<demo::model::Heavy>()).type();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(*type, typeid(demo::model::Heavy));
    EXPECT_THROW(Serializer::getClassByName("net.tesmo.demo.model.Missing"), ClassNotFoundError);
    EXPECT_EQ(Serializer::clearClassName(""), "Object");
    // The package in front of Vector is cut off, while the name in the brackets keeps its package
    // and only has its double colon turned into a dot.
    EXPECT_EQ(Serializer::clearClassName("net.tesmo.tkit.data::Vector.<a::B>"), "Vector.<a.B>");

    // Vectors of vectors nested 300,000 deep are cleaned in one pass; cutting each prefix out in place
    // took half a minute.
    constexpr int kDepth = 300000;
    // Each level adds 28 characters in front and one bracket behind, so the whole name has about
    // 8.7 million characters, and any work that moves the rest of the text once per level becomes
    // very slow.
    std::string nested;
    std::string expected;
    for (int i = 0; i < kDepth; ++i) {
        nested += "net.tesmo.tkit.data.Vector.<";
        expected += "Vector.<";
    }
    nested += "String";
    expected += "String";
    nested.append(kDepth, '>');
    expected.append(kDepth, '>');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Serializer::clearClassName(nested), expected);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(SerializerTest, OneListUnderTwoKeysIsWrittenOnceAndStaysShared)
{
    Value list = runtime::core::json::parse("[1,2]");
    Value source = Value::object();
    source["a"] = list;
    // Both keys get the same list, not two equal ones.
    source["b"] = list;
    Value form = Serializer::toSerializableObject(source);
    // Numbers are given in the order in which objects are met: the outer object is 1 and the list
    // under a is 2. Under b the list is already known, so only a reference to 2 is written.
    EXPECT_EQ(text(form),
        R"({"___className":"Object","___id":"1","___propertiesOrder":["a","b"],)"
        R"("a":{"___className":"Array","___id":"2","___value":[1,2]},"b":{"___className":"Array","___idRef":"2"}})");
    Value back = Serializer::toOriginalObject(runtime::core::json::parse(text(form)));
    EXPECT_TRUE(back["a"] == back["b"]);
    EXPECT_EQ(text(back), R"({"a":[1,2],"b":[1,2]})");
    // Each call numbers afresh.
    EXPECT_EQ(Serializer::toSerializableObject(source)["___id"].asString(), "1");
}

TEST_F(SerializerTest, ListFieldsMadeAfreshOnEachReadAreNeverTakenForOneAnother)
{
    // A list field gives a new list each time it is read; one freed after writing must not be taken for
    // the next one made at the same address, within one object or across objects.
    Value records = Value::array();
    // Three objects with three list fields each make nine short-lived lists, which gives a freed
    // address many chances to be used again.
    for (int i = 0; i < 3; ++i) {
        auto pair = make<demo::model::Pair>();
        // Only left differs between the objects, so a mix-up would show as l0 in place of l1, or
        // as r where m belongs.
        pair->left = {"l" + std::to_string(i)};
        records.asArray().push_back(Value(pair));
    }
    Value form = Serializer::toSerializableObject(records);
    // Nothing in this input is shared, so any reference in the text would be a false match.
    EXPECT_EQ(text(form).find("___idRef"), std::string::npos) << text(form);
    Value back = Serializer::toOriginalObject(form);
    ASSERT_EQ(back.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto pair = back[i].as<demo::model::Pair>();
        EXPECT_EQ(pair->left, std::vector<std::string>{"l" + std::to_string(i)});
        EXPECT_EQ(pair->right, std::vector<std::string>{"r"});
        EXPECT_EQ(pair->more, std::vector<std::string>{"m"});
    }
}

TEST_F(SerializerTest, InstancesComeBackWithTheirClassFieldsAndCycles)
{
    auto first = make<demo::model::Heavy>();
    first->label = "first";
    first->weight = 2.5;
    first->tags = {"x", "y"};
    // This field isn't described, so 99 must be lost and the rebuilt object must show the
    // constructor's 7.
    first->hidden = 99;
    // The object is its own next, the shortest possible cycle. Its number has to be known before
    // its fields are written, or writing next would never end.
    first->next = first;
    first->extra = Value(make<tkit::data::Date>(1234));
    Value form = Serializer::toSerializableObject(Value(first));
    // A reference to an instance still names its class, but its property list is empty because the
    // fields stand with the first mention.
    EXPECT_EQ(
        text(form["next"]), R"({"___className":"net.tesmo.demo.model.Heavy","___idRef":"1","___propertiesOrder":[]})");
    EXPECT_EQ(text(form["___propertiesOrder"]), R"(["label","weight","extra","next","tags"])");
    // A date is written as its time alone, without an ___id, so nothing can refer back to it.
    EXPECT_EQ(text(form["extra"]), R"({"___className":"Date","___value":1234})");

    auto back = Serializer::toOriginalObject(runtime::core::json::parse(text(form))).as<demo::model::Heavy>();
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, first);
    // The rebuilt cycle must close on the new object, not on the one that was serialized.
    EXPECT_EQ(back->next, back);
    EXPECT_EQ(back->label, "first");
    EXPECT_EQ(back->weight, 2.5);
    EXPECT_EQ(back->tags, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(back->hidden, 7);
    auto date = back->extra.as<tkit::data::Date>();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->getTime(), 1234);
    // An object that owns a counted reference to itself is never freed, so both cycles are broken
    // by hand.
    back->next.reset();
    first->next.reset();
}

TEST_F(SerializerTest, DatesXmlVectorsAndDictionariesSurviveClone)
{
    auto date = make<tkit::data::Date>(86400000);
    auto strings = make<tkit::data::Vector>("String");
    strings->items = {Value("a"), Value("b")};
    auto key = make<demo::model::Part>();
    auto table = make<tkit::data::Dictionary>();
    // One key is an object, so keys have to be serialized as well as values. The second entry
    // holds the same vector that also stands in the source list by itself.
    table->set(Value(key), Value("by object"));
    table->set(Value(1), Value(strings));
    Value source = Value::array();
    for (const Value& item : {Value(date), Value(date), Value(strings), Value(table),
             Value(tkit::data::Xml::parse("<a b=\"1\"/><c/>", true))}) {
        source.asArray().push_back(item);
    }
    Value copy = Serializer::clone(source);
    ASSERT_EQ(copy.size(), 5u);
    auto d1 = copy.asArray()[0].as<tkit::data::Date>();
    auto d2 = copy.asArray()[1].as<tkit::data::Date>();
    ASSERT_TRUE(d1 && d2);
    // The source holds one date twice; since dates aren't numbered, it comes back as two separate
    // objects with the same time.
    EXPECT_NE(d1, d2);
    EXPECT_EQ(d1->getTime(), 86400000);
    auto vector = copy.asArray()[2].as<tkit::data::Vector>();
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->className(), "Vector.<String>");
    EXPECT_EQ(text(Value(vector->items)), R"(["a","b"])");
    auto dictionary = copy.asArray()[3].as<tkit::data::Dictionary>();
    ASSERT_NE(dictionary, nullptr);
    ASSERT_EQ(dictionary->size(), 2u);
    // Entries are read by index here, so the copy must keep the order in which they were set.
    EXPECT_NE(dictionary->entries()[0].first.as<demo::model::Part>(), nullptr);
    EXPECT_EQ(dictionary->entries()[0].second.asString(), "by object");
    // Unlike the date, the vector is numbered, so the copy in the table and the copy in the list
    // are one object.
    EXPECT_EQ(dictionary->get(Value(1)).as<tkit::data::Vector>(), vector);
    auto xml = copy.asArray()[4].as<tkit::data::Xml>();
    ASSERT_NE(xml, nullptr);
    // Two root elements form an XML list, and the copy must still be a list and not a single
    // element.
    EXPECT_TRUE(xml->isList());
    EXPECT_EQ(xml->elements().size(), 2u);
    EXPECT_EQ(xml->elements()[0].attribute("b"), "1");
}

TEST_F(SerializerTest, BadFormsFailWithClearErrors)
{
    auto form = [](const char* json) { return runtime::core::json::parse(json); };
    EXPECT_THROW(Serializer::toOriginalObject(form(R"({"___className":"net.tesmo.nothing.Here","___id":"1"})")),
        ClassNotFoundError);
    // A bare list has no ___className, so there is nothing to say what it should become.
    EXPECT_THROW(Serializer::toOriginalObject(form(R"([1,2])")), std::invalid_argument);
    try {
        // next can hold only a Part, so a list is refused, and the message has to name the field
        // for the bad spot to be found.
        Serializer::toOriginalObject(form(
            R"({"___className":"net.tesmo.demo.model.Part","___propertiesOrder":["next"],"next":{"___className":"Array"}})"));
        FAIL() << "a list went into a record field";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("next"), std::string::npos) << error.what();
    }
    // Unknown references give null; unlisted and unknown properties are ignored.
    Value plain = Serializer::toOriginalObject(form(
        R"({"___className":"Object","___propertiesOrder":["a","zz"],"a":{"___className":"Array","___idRef":"9"},"b":1})"));
    // zz is listed but has no value and still gets an entry holding null, whereas b has a value
    // but isn't listed and vanishes.
    EXPECT_EQ(text(plain), R"({"a":null,"zz":null})");

    Value deep = Value::array();
    // inner refers to the same list as deep, so pushing into it lengthens the chain hanging from
    // deep.
    Value inner = deep;
    for (int i = 0; i < 100000; ++i) {
        Value next = Value::array();
        inner.asArray().push_back(next);
        inner = next;
    }
    // The input is nested 100000 levels deep, so it has to be refused with an exception before
    // recursion uses up the stack.
    EXPECT_THROW(Serializer::toSerializableObject(deep), std::invalid_argument);
    Value deepForm = Value::object();
    // at walks down the chain: each turn fills the current object and then steps into the empty
    // one it has just linked.
    Value at = deepForm;
    for (int i = 0; i < 100000; ++i) {
        Value next = Value::object();
        at["___className"] = "Object";
        at["___propertiesOrder"] = form(R"(["x"])");
        at["x"] = next;
        at = next;
    }
    EXPECT_THROW(Serializer::toOriginalObject(deepForm), std::invalid_argument);
    // Unwind the long chains without recursion.
    while (deep.isArray() && deep.size() == 1) {
        // next keeps the inner list alive while the link to it is cleared, so each level is freed
        // alone. Dropping the chain as a whole would nest one destructor call inside another for
        // every level.
        Value next = deep.asArray()[0];
        deep.asArray().clear();
        deep = next;
    }
    // The innermost object was linked but never filled, so it has no x and ends the loop.
    while (deepForm.isObject() && deepForm.has("x")) {
        Value next = deepForm["x"];
        deepForm.asObject().clear();
        deepForm = next;
    }
}

TEST_F(SerializerTest, TextHelpers)
{
    // The samples cover empty text, plain ASCII, characters of several bytes and a long run that
    // compresses well.
    for (const char* sample : {"", "plain", "中文 and ascii ✓", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
        EXPECT_EQ(Serializer::decompress(Serializer::compress(sample)), sample);
        EXPECT_EQ(Serializer::base64DecodeString(Serializer::base64EncodeString(sample)), sample);
    }
    EXPECT_EQ(Serializer::base64EncodeString("foob"), "Zm9vYg==");
    // Reading ends with the first padded group, so the four characters after it are dropped;
    // Base64::Decode would read on.
    EXPECT_EQ(Serializer::base64DecodeString("Zm9vYg==Zm9v"), "foob");
    Value data = runtime::core::json::parse(R"({"a":[1,"二",true,null],"b":{"c":-0.5}})");
    EXPECT_EQ(text(Serializer::base64DecodeObject(Serializer::base64EncodeObject(data))), text(data));
    // An unset value and an explicit null are refused alike, with the same exact message.
    for (const Value& nothing : {Value(), Value(nullptr)}) {
        try {
            Serializer::base64EncodeObject(nothing);
            FAIL();
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "null isn't a legal utils.serialization candidate");
        }
    }
    // Text that doesn't hold a compressed stream must give an IOError, not an empty or garbled
    // result.
    EXPECT_THROW(Serializer::decompress("bm90IHpsaWI="), runtime::io::IOError);
    std::string coded = Serializer::base64EncodeObject(data);
    // Half of the text is a stream that breaks off, which has to throw and not return the part
    // that could be read.
    EXPECT_THROW(Serializer::base64DecodeObject(coded.substr(0, coded.size() / 2)), runtime::io::IOError);
    std::string zipped = Serializer::compress("some text long enough to be cut");
    EXPECT_THROW(Serializer::decompress(zipped.substr(0, zipped.size() / 2)), runtime::io::IOError);
}
