#pragma once
// Comma-separated text read into a header and records of text fields, and written back; it can also
// fetch its own text and decode it when the text arrives.

#include "runtime/core/Value.h"
#include "runtime/io/URLLoader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tkit::utils::csv {

class Csv : public runtime::io::URLLoader {
public:
    using Record = std::vector<std::string>;
    using Records = std::vector<Record>;
    // Nothing, the fetched or encoded text, or the decoded records.
    using Data = std::variant<std::monostate, std::string, Records>;

    Csv() = default;
    // Fetches the request as text once built and decodes it on completion.
    explicit Csv(runtime::io::URLRequest request)
        : request_(std::move(request))
    {
    }

    const std::string& fieldSeperator() const { return fieldSeperator_; }
    void setFieldSeperator(std::string value) { fieldSeperator_ = std::move(value); }
    const std::string& fieldEnclosureToken() const { return fieldEnclosureToken_; }
    void setFieldEnclosureToken(std::string value) { fieldEnclosureToken_ = std::move(value); }
    const std::string& recordsetDelimiter() const { return recordsetDelimiter_; }
    void setRecordsetDelimiter(std::string value) { recordsetDelimiter_ = std::move(value); }
    bool embededHeader() const { return embededHeader_; }
    void setEmbededHeader(bool value) { embededHeader_ = value; }
    bool headerOverwrite() const { return headerOverwrite_; }
    void setHeaderOverwrite(bool value) { headerOverwrite_ = value; }

    const Record& header() const { return header_; }
    // Taken only when headerOverwrite is on, or embededHeader is off and the header is still empty.
    void setHeader(Record value);
    bool headerHasValues() const { return !header_.empty(); }

    // The loaded data: what the transfer fetched, then what decode or encode made of it.
    const Data& data() const { return data_; }
    void setData(Data value) { data_ = std::move(value); }
    bool dataHasValues() const;

    // The record at that place, or none without records there.
    std::optional<Record> getRecordSet(std::size_t index) const;
    // Appends, or inserts at `index`; the data becomes a list of records first when it holds nothing.
    // Throws std::logic_error when the data is a non-empty text.
    void addRecordSet(Record recordset, std::optional<std::size_t> index = std::nullopt);
    // Removes `endIndex` records (a count) from `startIndex`; false when nothing could be removed.
    bool deleteRecordSet(std::size_t startIndex, std::size_t endIndex = 1);

    // The records holding a field equal to the needle (a text, or each entry of a list as text); a
    // record comes once per matching list entry unless duplicates are removed.
    Records search(const runtime::core::Value& needle, bool removeDuplicates = true) const;
    // By the named field, or by the field at that place; "ASC" puts the smaller text first, any other
    // sequence the larger. A record without the field sorts as if it held the empty text.
    void sort(const runtime::core::Value& fieldNameOrIndex = 0, std::string_view sequence = "ASC");

    // Decodes the loaded text; the records replace the loaded data.
    void decode();
    // Decodes the value's text form into `arr` and returns the records; the loaded data stays.
    const Records& csvDecode(const runtime::core::Value& input);
    // The header and the loaded records as text, which becomes the loaded data. A field that holds the
    // separator, a quote or surrounding blanks is quoted, with its quotes doubled, so it reads back
    // unchanged.
    std::string encode();
    std::string dump() const;

    // The records of the last csvDecode, without the header.
    Records arr;

protected:
    void constructed() override;
    void received(runtime::io::FetchResult& result) override;

private:
    Records decodeText(std::string_view text);
    Record splitFields(std::string_view record) const;
    std::string encodeField(const std::string& field) const;
    // The data as text: the text itself, or every field of the records joined by commas.
    std::string dataText() const;
    const Records* records() const { return std::get_if<Records>(&data_); }

    std::optional<runtime::io::URLRequest> request_;
    std::string fieldSeperator_ = ",";
    std::string fieldEnclosureToken_ = "\"";
    std::string recordsetDelimiter_ = "\r";
    Record header_;
    bool embededHeader_ = true;
    bool headerOverwrite_ = false;
    Data data_;
    std::size_t sortField_ = 0;
    std::string sortSequence_;
};

} // namespace tkit::utils::csv
