#pragma once
// Opens a web page in the system browser.

#include "runtime/core/Object.h"

#include <string>

namespace phone {

class Browser : public runtime::core::Object {
public:
    virtual void open(const std::string& url, const std::string& window) = 0;
};

} // namespace phone
