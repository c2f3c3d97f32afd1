/*
 * Loads or accepts delimited text and holds it in data_ either as text or as a list of records,
 * one form at a time. A load puts the text there in received; the COMPLETE event then runs decode,
 * which cuts it into records and fields. The record methods work on the list, while encode writes
 * the list out and leaves the resulting text in data_. The header is kept apart in header_ and may
 * be taken from, or written as, the first row.
 */
#include "tkit/utils/csv/Csv.h"

#include "runtime/core/Event.h"
#include "tkit/utils/Paster.h"
#include "tkit/utils/csv/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace tkit::utils::csv {

using runtime::core::Value;

namespace {

constexpr std::size_t kNoField = std::numeric_limits<std::size_t>::max();
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kDoubledQuote = "\"\"";

// Every piece between occurrences of the separator, the empty ones included. An empty separator occurs
// nowhere, so that it cannot cut without end.
std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The rest after the last separator is a piece even when empty: "a;b;" cut at ";" gives "a",
    // "b" and "". The pieces are views, so the text must outlive them.
    pieces.push_back(text.substr(from));
    return pieces;
}

// A field in double quotes, with no line feed inside, loses them and has its doubled quotes made one.
std::string unquote(std::string field)
{
    // The length test keeps a lone quote from serving as both ends. A find without a hit returns
    // npos, the largest size, and so passes the comparison.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"' && field.find('\n', 1) >= field.size() - 1) {
        return Paster::replace(std::string_view(field).substr(1, field.size() - 2), kDoubledQuote, kQuote);
    }
    return field;
}

const std::string* fieldAt(const Csv::Record& record, std::size_t index)
{
    return index < record.size() ? &record[index] : nullptr;
}

} // namespace

void Csv::constructed()
{
    URLLoader::constructed();
    setHeader({});
    setDataFormat(runtime::io::DataFormat::Text);
    // The listener goes in before the load starts, so that the completion cannot arrive unheard.
    addEventListener(runtime::core::Event::COMPLETE, {this, &Csv::decode});
    if (request_) {
        load(*request_);
    }
}

void Csv::received(runtime::io::FetchResult& result)
{
    URLLoader::received(result);
    data_ = text();
}

void Csv::setHeader(Record value)
{
    // With headerOverwrite_ off, a header is accepted only while none is set and the data is not
    // said to bring its own.
    if (headerOverwrite_ || (!embededHeader_ && header_.empty())) {
        header_ = std::move(value);
    }
}

bool Csv::dataHasValues() const
{
    if (const auto* text = std::get_if<std::string>(&data_)) {
        return !text->empty();
    }
    const Records* list = records();
    return list && !list->empty();
}

std::optional<Csv::Record> Csv::getRecordSet(std::size_t index) const
{
    const Records* list = records();
    if (!list || index >= list->size()) {
        return std::nullopt;
    }
    return (*list)[index];
}

void Csv::addRecordSet(Record recordset, std::optional<std::size_t> index)
{
    // An empty text gives way to a fresh list; a text with content is kept and ends in the
    // exception below.
    if (!dataHasValues() && !records()) {
        data_ = Records{};
    }
    Records* list = std::get_if<Records>(&data_);
    if (!list) {
        throw std::logic_error("Csv: the loaded data is a text, not a list of records");
    }
    if (!index) {
        list->push_back(std::move(recordset));
    } else {
        list->insert(list->begin() + static_cast<std::ptrdiff_t>(std::min(*index, list->size())), std::move(recordset));
    }
}

bool Csv::deleteRecordSet(std::size_t startIndex, std::size_t endIndex)
{
    // endIndex is a count, not a place: with five records, start 1 and count 2 remove places 1 and
    // 2, and count 9 removes places 1 to 4.
    Records* list = std::get_if<Records>(&data_);
    if (!list || startIndex >= list->size() || endIndex == 0) {
        return false;
    }
    // A count past the end stops at the end; the sum of the two could wrap around.
    const std::size_t stop = endIndex >= list->size() - startIndex ? list->size() : startIndex + endIndex;
    list->erase(
        list->begin() + static_cast<std::ptrdiff_t>(startIndex), list->begin() + static_cast<std::ptrdiff_t>(stop));
    return true;
}

Csv::Records Csv::search(const Value& needle, bool removeDuplicates) const
{
    std::vector<std::size_t> found; // places in the data, so that a repeat is the same record
    if (const Records* list = records()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Record& record = (*list)[i];
            auto holds = [&record](const std::string& text) {
                return std::find(record.begin(), record.end(), text) != record.end();
            };
            // Each matching entry of an array adds the record once more: for "a" and "b", a record
            // holding both is found twice unless removeDuplicates is on. Entries must equal a
            // whole field.
            if (needle.isArray()) {
                for (const Value& entry : needle.asArray()) {
                    if (holds(entry.toString())) {
                        found.push_back(i);
                    }
                }
            } else if (needle.isString() && holds(needle.asString())) {
                found.push_back(i);
            }
        }
    }
    if (removeDuplicates && found.size() >= 2) {
        std::unordered_set<std::size_t> seen;
        std::erase_if(found, [&seen](std::size_t i) { return !seen.insert(i).second; });
    }
    Records result;
    result.reserve(found.size());
    for (std::size_t i : found) {
        result.push_back((*records())[i]);
    }
    return result;
}

void Csv::sort(const Value& fieldNameOrIndex, std::string_view sequence)
{
    sortSequence_ = sequence;
    auto named = fieldNameOrIndex.isString() && headerHasValues()
        ? std::find(header_.begin(), header_.end(), fieldNameOrIndex.asString())
        : header_.end();
    if (named != header_.end()) {
        sortField_ = static_cast<std::size_t>(named - header_.begin());
    } else {
        // What is no known column name is read as a place. A negative or non-finite number becomes
        // kNoField, which no record reaches, so all compare equal and the stable sort leaves the
        // order alone.
        const double place = fieldNameOrIndex.toNumber();
        sortField_ = std::isfinite(place) && place >= 0 ? static_cast<std::size_t>(place) : kNoField;
    }
    Records* list = std::get_if<Records>(&data_);
    if (!list) {
        return;
    }
    const bool ascending = sortSequence_ == "ASC";
    const std::size_t field = sortField_;
    static const std::string empty;
    std::stable_sort(list->begin(), list->end(), [ascending, field](const Record& a, const Record& b) {
        const std::string* left = fieldAt(a, field);
        const std::string* right = fieldAt(b, field);
        const std::string& x = left ? *left : empty;
        const std::string& y = right ? *right : empty;
        // Fields compare as text, so "10" comes before "9" in ascending order. Descending swaps
        // the sides instead of negating the result, because stable_sort needs equal records to be
        // less in neither direction.
        return ascending ? x < y : y < x;
    });
}

void Csv::decode() { data_ = decodeText(dataText()); }

const Csv::Records& Csv::csvDecode(const Value& input)
{
    // Leaves data_ as it is, but an embedded header in the input can still change header_. The
    // returned reference shows new content after the next call.
    arr = decodeText(input.toString());
    return arr;
}

Csv::Records Csv::decodeText(std::string_view text)
{
    // Pieces join while the enclosure tokens seen so far are odd: a quoted field spans a delimiter.
    std::vector<std::string> lines;
    std::size_t tokens = 0;
    for (std::string_view piece : split(text, recordsetDelimiter_)) {
        if (tokens % 2 == 0 || lines.empty()) {
            lines.emplace_back(piece);
        } else {
            lines.back().append(piece);
        }
        tokens += StringUtils::count(piece, fieldEnclosureToken_);
    }
    Records records;
    for (const std::string& line : lines) {
        // Blank lines go here, and with them the empty piece after the final delimiter that encode
        // writes.
        if (!StringUtils::trim(line).empty()) {
            records.push_back(splitFields(line));
        }
    }
    if (embededHeader_) {
        // An embedded header row never stays among the records. It becomes header_ only when none
        // is set and headerOverwrite_ is off; otherwise it is dropped and the present header
        // stays.
        if (headerOverwrite_ || headerHasValues()) {
            if (!records.empty()) {
                records.erase(records.begin());
            }
        } else if (records.empty()) {
            header_.clear();
        } else {
            header_ = std::move(records.front());
            records.erase(records.begin());
        }
    }
    return records;
}

Csv::Record Csv::splitFields(std::string_view record) const
{
    Record fields;
    std::size_t tokens = 0;
    for (std::string_view piece : split(record, fieldSeperator_)) {
        // Take 1,"a,b",c with the double quote as token: the piece "a brings the count to one, so
        // b" is joined to it with its comma; the count is then two and c starts a field of its
        // own.
        if (tokens % 2 == 0 || fields.empty()) {
            fields.push_back(StringUtils::trim(piece));
        } else {
            fields.back().append(fieldSeperator_).append(piece);
        }
        tokens += StringUtils::count(piece, fieldEnclosureToken_);
    }
    for (std::string& field : fields) {
        field = unquote(std::move(field));
    }
    return fields;
}

std::string Csv::encodeField(const std::string& field) const
{
    // Blanks at the ends call for quotes because splitFields trims a bare field. The field a,"b"
    // comes out as "a,""b""".
    const bool needsQuotes = field.find(fieldSeperator_) != std::string::npos ||
        field.find(fieldEnclosureToken_) != std::string::npos || field.find('"') != std::string::npos ||
        StringUtils::trim(field) != field;
    if (!needsQuotes) {
        return field;
    }
    return std::string(kQuote) + Paster::replace(field, kQuote, kDoubledQuote) + std::string(kQuote);
}

std::string Csv::encode()
{
    std::string text;
    // Each record is written where it lies: copying them all first doubled the work on large tables.
    auto write = [&](const Record& record) {
        if (record.size() == 1 && record.front().empty()) {
            // A blank line is no record when read back; two quotes are one empty field.
            text += kDoubledQuote;
        }
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) {
                text += fieldSeperator_;
            }
            text += encodeField(record[i]);
        }
        text += recordsetDelimiter_;
    };
    if (headerHasValues()) {
        // The header becomes the first row of the text, and a later decode must take it off again.
        embededHeader_ = true;
        write(header_);
    }
    if (const Records* list = records()) {
        for (const Record& record : *list) {
            write(record);
        }
    }
    // Assigned only after the loop, since the list being written lies in data_ itself.
    data_ = text;
    return text;
}

std::string Csv::dump() const
{
    std::string out = "data:Array -> [\r";
    if (const Records* list = records()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            out += "\t[" + std::to_string(i) + "]:Array -> [\r";
            const Record& record = (*list)[i];
            for (std::size_t j = 0; j < record.size(); ++j) {
                out += "\t\t[" + std::to_string(j) + "]:String -> " + record[j] + "\r";
            }
            out += "\t]\r";
        }
    }
    out += "]\r";
    return out;
}

std::string Csv::dataText() const
{
    if (const auto* text = std::get_if<std::string>(&data_)) {
        return *text;
    }
    std::string joined;
    if (const Records* list = records()) {
        for (const Record& record : *list) {
            for (const std::string& field : record) {
                if (!joined.empty()) {
                    joined += ',';
                }
                joined += field;
            }
        }
    }
    return joined;
}

} // namespace tkit::utils::csv
