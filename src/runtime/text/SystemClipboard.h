#pragma once
// The desktop's clipboard, through SDL; for a host with a window (SDL's video must be running).

#include "runtime/text/Clipboard.h"

namespace runtime::text {

class SystemClipboard : public Clipboard {
public:
    std::string text() const override;
    void setText(std::string_view text) override;
};

} // namespace runtime::text
