#pragma once
// A browser that records the pages it was asked to open.

#include "mobile/support/Calls.h"
#include "phone/Browser.h"

namespace mobile_test {

class RecordingBrowser : public phone::Browser {
public:
    Calls calls;

    void open(const std::string& url, const std::string& window) override { calls("open " + url + " " + window); }
};

} // namespace mobile_test
