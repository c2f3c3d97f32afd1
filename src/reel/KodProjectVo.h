#pragma once
// The story project as read at start-up: the stage size and name it declares, and the stage set-up under
// "init" (the path prefix of every story file, the image layers and the sound channels).

#include "runtime/core/Fields.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <string>

namespace reel {

class KodProjectVo : public runtime::core::Object {
public:
    // Spelled as the project files spell it.
    std::int32_t stageWidht = 0;
    std::int32_t stageHeight = 0;
    std::string name;
    runtime::core::Value init = runtime::core::Value::object();

    // The text put in front of every "src" of the file list; empty when "init" has none.
    std::string kodSrc() const;
    void setKodSrc(const std::string& value);

    BOOST_DESCRIBE_CLASS(KodProjectVo, (), (stageWidht, stageHeight, name, init), (), ())
};

} // namespace reel
