#pragma once
// One resource record: where a file is, what type it is, its expected size, team and parameter, and the
// content once loaded. Records are shared: the configuration, the loader and the stores hold the same ones.

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "tkit/interfaces/IDispose.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common::net::resource {

class ResourceVo : public runtime::core::Object, public tkit::interfaces::IDispose {
public:
    // The size of a record that was given none.
    static constexpr std::int32_t kNoSize = -1;

    // With a source, id and type are derived from its file name (setBySrc).
    explicit ResourceVo(std::string src = "");

    std::string id;
    std::string src;
    // A type name; none when the file name has no ".".
    std::optional<std::string> type;
    std::int32_t size = kNoSize;
    // Anything but 0 puts the record in the start set.
    std::int32_t loadwhenstart = 0;
    std::optional<std::string> team;
    std::optional<std::string> param;
    runtime::core::Value paramObj = runtime::core::Value::object();
    // Failed attempts so far; never reset.
    std::int32_t retryCount = 0;

    // Stores the source and derives from the text after its last "/": the id is the file name's text
    // before its first ".", the type the text between its first and second "."; not loaded, no size.
    void setBySrc(std::string_view source);

    bool loaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    const runtime::core::Value& data() const { return data_; }
    // Storing the content makes the record loaded.
    void setData(runtime::core::Value data);
    void removeData();
    bool failed() const { return failed_; }
    void setFailed(bool failed) { failed_ = failed; }

    // Not loaded, not failed, no content.
    void dispose() override;

private:
    bool loaded_ = false;
    bool failed_ = false;
    runtime::core::Value data_;
};

} // namespace common::net::resource
