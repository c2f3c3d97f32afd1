#pragma once
// The parameters of one story command, read by name. A read that finds a parameter missing, or not of the
// form the command needs, throws std::invalid_argument naming it, so that a command can read all it uses
// before it changes anything and a bad one is skipped whole.

#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace reel {

class KodPara {
public:
    explicit KodPara(const runtime::core::Value& para)
        : para_(para)
    {
    }

    // A JSON number, or a text that reads as one.
    double number(std::string_view key) const;
    // A text, or a number written as text.
    std::string text(std::string_view key) const;
    // True for true and for numbers other than 0; false when missing.
    bool flag(std::string_view key) const;
    // A colour: hexadecimal digits after an optional "#", as isColor has them.
    std::uint32_t color(std::string_view key) const;
    // Whatever is there, undefined when missing.
    const runtime::core::Value& get(std::string_view key) const { return para_[key]; }
    bool has(std::string_view key) const { return !para_[key].isNothing(); }

    // Whether a text is a colour as the story reads one: one to six hexadecimal digits after an optional
    // "#", the number they make.
    static bool isColor(std::string_view text);

private:
    // The value under the key; throws when there is none.
    const runtime::core::Value& required(std::string_view key) const;

    runtime::core::Value para_;
};

} // namespace reel
