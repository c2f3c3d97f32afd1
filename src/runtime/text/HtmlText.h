#pragma once
// The small mark-up of text fields: <b> <i> <u> <font color size face letterspacing kerning>
// <p align> <br> <a href target> <span lang> <textformat leftmargin rightmargin indent leading>, and the
// entities &amp; &lt; &gt; &quot; &apos; &nbsp; &#n; &#xh;. Reading never fails: broken or unknown
// mark-up shows as well as it can (an unknown tag is dropped and its content kept, a '<' that opens no
// tag and an unknown entity show as written, invalid UTF-8 shows U+FFFD).

#include "runtime/text/StyledText.h"
#include "runtime/text/TextFormat.h"

#include <string>
#include <string_view>

namespace runtime::text {

class HtmlText {
public:
    // The text and formats of `html`; every character starts from `base` and takes the tags around it.
    static StyledText parse(std::string_view html, const TextFormat& base);
    // Mark-up that parse() reads back to the same text and formats: one <p> per paragraph.
    static std::string write(const StyledText& text);
    // `text` with & < > " written as entities.
    static std::string escape(std::string_view text);
};

} // namespace runtime::text
