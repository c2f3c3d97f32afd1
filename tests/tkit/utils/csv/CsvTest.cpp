/*
 * Exercises the CSV text helpers and the Csv object, from splitting raw text into records to
 * searching, sorting, dumping and loading a file. Two stores matter in a Csv: csvDecode returns
 * its records and keeps them in arr, while setData, addRecordSet, encode and a finished load work
 * on data(). The header is a third piece of state that outlives a decoding and decides what the
 * next one does with its first row, so most tests begin with a fresh object. The last test needs
 * the main queue pumped by hand before its result is there.
 */
#include "tkit/utils/csv/Csv.h"
#include "tkit/utils/csv/StringUtils.h"

#include "runtime/core/MainQueue.h"
#include "runtime/io/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

using runtime::core::make;
using runtime::core::Value;
using tkit::utils::csv::Csv;
using tkit::utils::csv::StringUtils;
using Records = Csv::Records;

TEST(StringUtils, CountsNonOverlappingTokensWithinTheStretch)
{
    EXPECT_EQ(StringUtils::count("a\"b\"\"", "\""), 3u);
    EXPECT_EQ(StringUtils::count("aaaa", "aa"), 2u);
    // The search starts at index 2, so the "a" at index 1 is passed over and the one at index 3 is
    // counted.
    EXPECT_EQ(StringUtils::count("xaxax", "a", 2), 1u);
    EXPECT_EQ(StringUtils::count("xaxax", "a", 0, 2), 1u) << "the length acts as an end position";
    EXPECT_EQ(StringUtils::count("abc", ""), 0u);
}

TEST(StringUtils, TrimsBlanksAndLineBreaksOrAGivenList)
{
    EXPECT_EQ(StringUtils::trim(" \t\r\na b\n\r\t "), "a b");
    EXPECT_EQ(StringUtils::trimLeft("  a  "), "a  ");
    EXPECT_EQ(StringUtils::trimRight("  a  "), "  a");
    // A given list replaces the default blanks and line breaks.
    EXPECT_EQ(StringUtils::trim("xxaxx", {"x"}), "a");
    EXPECT_EQ(StringUtils::trim(" \t "), "");
}

TEST(Csv, DecodesHeaderAndRecords)
{
    struct Case {
        const char* text;
        Csv::Record header;
        Records records;
    };
    // A record ends at a carriage return outside quotes. While the quotes read so far are odd in
    // number, the next piece is joined on and the carriage return between them is dropped, so
    // "x\ry" in quotes becomes xy. Pieces with nothing but blanks and line breaks give no record,
    // yet ",," gives one of three empty fields. Quotes come off only when they enclose the whole
    // field: in the padded case the blank before the quote keeps them in place.
    const Case cases[] = {
        {"id,name\r1,a\r2,b\r", {"id", "name"}, {{"1", "a"}, {"2", "b"}}},
        // Line feeds alone do not end a record: the whole text is the header row.
        {"id,name\n1,a\n", {"id", "name\n1", "a"}, {}},
        // With CR LF the line feed leading each record is trimmed off its first field.
        {"id,name\r\n1,a\r\n", {"id", "name"}, {{"1", "a"}}},
        {"h\ra,\"b,c\",d\r", {"h"}, {{"a", "b,c", "d"}}},
        {"h\r\"say \"\"hi\"\"\",\"\"\r", {"h"}, {{"say \"hi\"", ""}}},
        {"h\r  a  , \"b,c\"  \r", {"h"}, {{"a", "\"b,c\"  "}}},
        // A quoted field over a CR LF keeps the line feed and, with it, its quotes.
        {"h\r\n\"x\r\ny\",z\r\n", {"h"}, {{"\"x\ny\"", "z"}}},
        {"h\r\"x\ry\",z\r", {"h"}, {{"xy", "z"}}},
        // A stray quote joins the following records until the next odd one.
        {"h\ra\"b\rc\rd\"e\rf", {"h"}, {{"a\"bcd\"e"}, {"f"}}},
        {"h\r \t\r\n\r,,\r", {"h"}, {{"", "", ""}}},
        {"h1,h2\r", {"h1", "h2"}, {}},
        {"", {}, {}},
        {" \r\n\r", {}, {}},
    };
    for (const Case& c : cases) {
        // A new object for each case, because the header kept from one decoding would still be
        // there in the next.
        auto csv = make<Csv>();
        EXPECT_EQ(csv->csvDecode(c.text), c.records) << c.text;
        EXPECT_EQ(csv->arr, c.records) << c.text;
        EXPECT_EQ(csv->header(), c.header) << c.text;
        EXPECT_FALSE(csv->dataHasValues()) << "csvDecode leaves the loaded data alone";
    }
}

TEST(Csv, HeaderRowDependsOnTheHeaderSettings)
{
    auto csv = make<Csv>();
    csv->csvDecode("a,b\r1,2\r");
    // The first row is left out of the result even though the header is already filled; the names
    // a and b stay.
    EXPECT_EQ(csv->csvDecode("c,d\r3,4\r"), (Records{{"3", "4"}})) << "a second decoding drops the new header row";
    EXPECT_EQ(csv->header(), (Csv::Record{"a", "b"}));

    csv->setHeader({"x"});
    EXPECT_EQ(csv->header(), (Csv::Record{"a", "b"})) << "the write is ignored without headerOverwrite";
    csv->setHeaderOverwrite(true);
    csv->setHeader({"x"});
    EXPECT_EQ(csv->header(), (Csv::Record{"x"}));
    EXPECT_EQ(csv->csvDecode("c\r3\r"), (Records{{"3"}}));

    auto plain = make<Csv>();
    // Without an embedded header the first row is an ordinary record and the header stays empty.
    plain->setEmbededHeader(false);
    EXPECT_EQ(plain->csvDecode("a\r1\r"), (Records{{"a"}, {"1"}}));
    EXPECT_FALSE(plain->headerHasValues());
    plain->setHeader({"k"});
    // The first setHeader found an empty header and filled it. This one finds "k" and changes
    // nothing, since overwriting was not switched on.
    plain->setHeader({"other"});
    EXPECT_EQ(plain->header(), (Csv::Record{"k"})) << "only an empty header is replaced";
}

TEST(Csv, AnEmptySeparatorOrDelimiterCutsNothing)
{
    auto csv = make<Csv>();
    csv->setEmbededHeader(false);
    csv->setFieldSeperator("");
    // With no field separator each record is a single field, comma included; the carriage return
    // still parts the records.
    EXPECT_EQ(csv->csvDecode("a,b\rc"), (Records{{"a,b"}, {"c"}}));
    csv->setRecordsetDelimiter("");
    // With no record delimiter either, the whole text is one field of one record and keeps its
    // carriage return.
    EXPECT_EQ(csv->csvDecode("a,b\rc"), (Records{{"a,b\rc"}}));
}

TEST(Csv, EncodedFieldsDecodeToTheSameFields)
{
    // Fields chosen for what could break a round trip: the separator, quotes alone and inside
    // text, blanks at both ends that decoding would trim, and empty fields.
    const Records records = {
        {"plain", "a,b", "say \"hi\"", "\"", ""},
        {" padded ", "x\",y", "end"},
        {""},
    };
    auto csv = make<Csv>();
    csv->setEmbededHeader(false);
    csv->setHeader({"h1", "h,2"});
    csv->setData(records);
    const std::string text = csv->encode();
    // The flag was set to false above, but it is on once the text with its header row has been
    // written.
    EXPECT_TRUE(csv->embededHeader());
    // A field is quoted when it holds a comma, a quote or outer blanks, and quotes inside it are
    // doubled, so a lone quote becomes four. The empty field closing the first record is written
    // as nothing after its comma.
    EXPECT_EQ(text, "h1,\"h,2\"\rplain,\"a,b\",\"say \"\"hi\"\"\",\"\"\"\",\r\" padded \",\"x\"\",y\",end\r\"\"\r")
        << "a record of one empty field is quoted, or it would read as a blank line and vanish";
    // Encoding replaces the records in data() with the text, so the variant now holds a string and
    // asking it for Records would throw.
    EXPECT_EQ(std::get<std::string>(csv->data()), text);

    // A second object does the reading: its empty header takes the first row, which shows that the
    // header survives as well.
    auto reader = make<Csv>();
    EXPECT_EQ(reader->csvDecode(text), records);
    EXPECT_EQ(reader->header(), (Csv::Record{"h1", "h,2"}));
}

TEST(Csv, RecordOperations)
{
    auto csv = make<Csv>();
    EXPECT_FALSE(csv->getRecordSet(0));
    EXPECT_FALSE(csv->deleteRecordSet(0));
    csv->addRecordSet({"b"});
    csv->addRecordSet({"c"});
    // Place 0 puts the record in front of the others; without a place it goes to the end.
    csv->addRecordSet({"a"}, 0);
    EXPECT_EQ(csv->getRecordSet(0), (Csv::Record{"a"}));
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"a"}, {"b"}, {"c"}}));
    EXPECT_FALSE(csv->deleteRecordSet(3));
    // A count of zero removes nothing and reports false, like a place past the end.
    EXPECT_FALSE(csv->deleteRecordSet(0, 0));
    // Five records are asked for and two are left from place 1 on, so the count is cut to what is
    // there.
    EXPECT_TRUE(csv->deleteRecordSet(1, 5)) << "the second argument counts records";
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"a"}}));
    csv->addRecordSet({"b"});
    // Place 1 plus this count would wrap round to 0 in std::size_t, so the case guards the way the
    // end of the range is worked out.
    EXPECT_TRUE(csv->deleteRecordSet(1, std::numeric_limits<std::size_t>::max())) << "a count of every record";
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"a"}}));

    csv->setData(std::string("text"));
    // With text loaded there is no record list to add to, and the call throws instead of dropping
    // the text.
    EXPECT_THROW(csv->addRecordSet({"x"}), std::logic_error);
}

TEST(Csv, SearchFindsRecordsAndRemovesRepeats)
{
    auto csv = make<Csv>();
    csv->setData(Records{{"1", "x", "y"}, {"2", "z"}, {"3", "x"}});
    EXPECT_EQ(csv->search("x"), (Records{{"1", "x", "y"}, {"3", "x"}}));
    EXPECT_EQ(csv->search(1), Records{}) << "fields are texts";
    const Value both = runtime::core::Array{"x", "y"};
    // Results come in record order, with one entry for each match: the first record holds both x
    // and y and is listed twice before the third.
    EXPECT_EQ(csv->search(both, false), (Records{{"1", "x", "y"}, {"1", "x", "y"}, {"3", "x"}}));
    EXPECT_EQ(csv->search(both), (Records{{"1", "x", "y"}, {"3", "x"}}));
    // A result of two is cleaned too: one record found by two entries.
    const Value twice = runtime::core::Array{"1", "y"};
    EXPECT_EQ(csv->search(twice, false).size(), 2u);
    EXPECT_EQ(csv->search(twice), (Records{{"1", "x", "y"}}));
    EXPECT_EQ(csv->search(runtime::core::Array{1, "z"}), (Records{{"1", "x", "y"}, {"2", "z"}})) << "entries as texts";
}

TEST(Csv, SortsByNameOrPlaceAsTexts)
{
    auto csv = make<Csv>();
    // Only the header is wanted here; it gives sort the name to look up in "name".
    csv->csvDecode("id,name\r");
    csv->setData(Records{{"9", "b"}, {"10", "c"}, {"2", "a"}});
    // With no arguments the first field is compared, ascending. As texts "10" comes before "2" and
    // "2" before "9".
    csv->sort();
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"10", "c"}, {"2", "a"}, {"9", "b"}}));
    csv->sort("name", "DESC");
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"10", "c"}, {"9", "b"}, {"2", "a"}}));
    // A number is the place of the field counted from 0, so 1 sorts by the same column as "name",
    // this time ascending.
    csv->sort(1);
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"2", "a"}, {"9", "b"}, {"10", "c"}}));
}

TEST(Csv, DumpsTheLoadedRecords)
{
    auto csv = make<Csv>();
    csv->setData(Records{{"a", "b"}});
    EXPECT_EQ(csv->dump(), "data:Array -> [\r\t[0]:Array -> [\r\t\t[0]:String -> a\r\t\t[1]:String -> b\r\t]\r]\r");
}

TEST(Csv, FetchesItsOwnTextAndDecodesIt)
{
    // The process id keeps the folders of test runs going on at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / ("csv-fetch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The relative name in the request is looked up below this root, so it must be set before the
    // Csv is built and starts loading.
    runtime::io::Paths::setContentRoot(folder);
    std::ofstream(folder / "table.csv") << "k,v\r1,one\r2,two\r";
    auto csv = make<Csv>(runtime::io::URLRequest("table.csv"));
    auto& queue = runtime::core::MainQueue::instance();
    // Loading ends on the main queue: waitForJobs lets the background work finish, and drain then
    // runs what it posted. The limit of 100 passes turns a load that never ends into a failed
    // assertion rather than a hang.
    for (int pass = 0; pass < 100 && csv->loading(); ++pass) {
        queue.waitForJobs();
        queue.drain();
    }
    // Removed before the assertions, because a failing ASSERT leaves the test at once and the
    // folder would stay behind.
    std::filesystem::remove_all(folder);
    ASSERT_FALSE(csv->loading());
    // Unlike a direct csvDecode, a finished load puts the decoded records into data().
    EXPECT_EQ(std::get<Records>(csv->data()), (Records{{"1", "one"}, {"2", "two"}}));
    EXPECT_EQ(csv->header(), (Csv::Record{"k", "v"}));
}
