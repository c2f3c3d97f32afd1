#pragma once
// What a recording extension was asked, in order, as text; a call whose text starts with `failing`
// throws, for the cases where an extension breaks.

#include "phone/Notice.h"
#include "runtime/core/EventDispatcher.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mobile_test {

class Calls {
public:
    std::vector<std::string> list;
    std::string failing;

    void operator()(std::string call)
    {
        list.push_back(call);
        if (!failing.empty() && call.starts_with(failing)) {
            throw std::runtime_error(failing + " broke");
        }
    }
    std::size_t count(std::string_view prefix) const
    {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [&](const std::string& call) { return call.starts_with(prefix); }));
    }
    bool has(std::string_view call) const { return std::find(list.begin(), list.end(), call) != list.end(); }

    // Sends a notice from an extension, as the phone would.
    static void notify(runtime::core::EventDispatcher& from, std::string_view type, std::string data = {},
        std::string subject = {}, std::string code = {}, std::string category = {})
    {
        phone::Notice notice{std::string(type)};
        notice.data = std::move(data);
        notice.subject = std::move(subject);
        notice.code = std::move(code);
        notice.category = std::move(category);
        from.dispatchEvent(notice);
    }
};

} // namespace mobile_test
