#pragma once
// Loads a text or raw bytes from a path or an address (see Transfer for the events it sends).

#include "runtime/core/Value.h"
#include "runtime/io/ByteArray.h"
#include "runtime/io/Transfer.h"

namespace runtime::io {

enum class DataFormat { Text, Binary };

class URLLoader : public Transfer {
public:
    DataFormat dataFormat() const { return dataFormat_; }
    void setDataFormat(DataFormat format) { dataFormat_ = format; }

    void load(const URLRequest& request) { start(request); }

    // After "complete": the text (UTF-8, without a byte-order mark) or a ByteArray, by the data format
    // at completion; undefined before.
    const core::Value& data() const { return data_; }
    std::string text() const { return data_.isString() ? data_.asString() : std::string(); }
    core::Ref<ByteArray> bytes() const { return data_.as<ByteArray>(); }

protected:
    void received(FetchResult& result) override;
    void forget() override { data_ = core::Value(); }

private:
    DataFormat dataFormat_ = DataFormat::Text;
    core::Value data_;
};

} // namespace runtime::io
