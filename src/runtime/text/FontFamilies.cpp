#include "runtime/text/FontFamilies.h"

#include <algorithm>
#include <cctype>

namespace runtime::text {

namespace {

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

} // namespace

FontFamilies::Style FontFamilies::styleOf(std::string_view face)
{
    // Song faces count as sans: at interface sizes the system Song face drew from bitmap strikes with
    // plain, even strokes, which the sans family matches better than a serif one.
    static const std::string_view kSerif[] = {
        "_serif", "serif", "times new roman", "times", "georgia", "noto serif", "garamond", "palatino", "cambria"};
    static const std::string_view kMono[] = {
        "_typewriter", "monospace", "courier new", "courier", "consolas", "lucida console", "noto sans mono"};
    std::string name = lowerAscii(face);
    for (std::string_view s : kSerif) {
        if (startsWith(name, s)) {
            return Style::Serif;
        }
    }
    for (std::string_view m : kMono) {
        if (startsWith(name, m)) {
            return Style::Mono;
        }
    }
    return Style::Sans;
}

std::string_view FontFamilies::cjkRegion(std::string_view language)
{
    std::string tag = lowerAscii(language);
    std::replace(tag.begin(), tag.end(), '_', '-');
    if (startsWith(tag, "ja")) {
        return "JP";
    }
    if (startsWith(tag, "ko")) {
        return "KR";
    }
    if (startsWith(tag, "zh")) {
        if (tag.find("hk") != std::string::npos || tag.find("mo") != std::string::npos) {
            return "HK";
        }
        if (tag.find("tw") != std::string::npos || tag.find("hant") != std::string::npos) {
            return "TC";
        }
    }
    return "SC";
}

std::string FontFamilies::resolve(std::string_view face, std::string_view language)
{
    std::string region(cjkRegion(language));
    std::string out;
    // A Noto family named outright is installed with the games: it goes first as it is.
    if (startsWith(face, "Noto ")) {
        out = std::string(face) + ",";
    }
    switch (styleOf(face)) {
    case Style::Serif:
        out += "Noto Serif,Noto Serif CJK " + region + ",Noto Naskh Arabic,Noto Serif Thai";
        break;
    case Style::Mono:
        out += "Noto Sans Mono CJK " + region + ",Noto Sans Arabic,Noto Sans Thai";
        break;
    case Style::Sans:
        out += "Noto Sans,Noto Sans CJK " + region + ",Noto Sans Arabic,Noto Sans Thai";
        break;
    }
    return out;
}

} // namespace runtime::text
