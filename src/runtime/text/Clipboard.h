#pragma once
// The clipboard that text fields copy to and paste from. It keeps its text in memory until a host
// installs the system's clipboard (the window host does; the headless host keeps the memory one, so
// tests and headless runs never touch the desktop's).

#include <memory>
#include <string>
#include <string_view>

namespace runtime::text {

class Clipboard {
public:
    Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    virtual ~Clipboard() = default;

    virtual std::string text() const { return text_; }
    virtual void setText(std::string_view text) { text_ = text; }

    static Clipboard& current();
    // Replaces the clipboard; null goes back to an empty one in memory.
    static void install(std::unique_ptr<Clipboard> clipboard);

private:
    std::string text_;
};

} // namespace runtime::text
