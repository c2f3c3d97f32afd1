#include "LangChoice6.h"

#include "Languages.h"

#include "runtime/text/TextField.h"

#include <vector>

namespace escape {

namespace {

constexpr int kEnglishFrame = 1;
constexpr std::string_view kList = "txt0";
constexpr std::string_view kShown = "txt";

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

} // namespace

std::vector<ScriptedClip::Need> LangChoice6::needs() const
{
    return {
        {Need::Of::Child, kDecisionFrame, std::string(kList)}, {Need::Of::Child, kDecisionFrame, std::string(kShown)}};
}

void LangChoice6::decide(const std::string& code)
{
    auto list = std::dynamic_pointer_cast<runtime::text::TextField>(getChildByName(kList));
    std::vector<std::string> translations = split(list ? list->text() : std::string(), kSeparator);
    setText(kShown, "");
    if (code == Languages::kCodes.front()) {
        gotoAndStop(kEnglishFrame);
        return;
    }
    // The list holds the languages after English, in button order.
    int entry = Languages::position(code) - 1;
    setText(kList, "");
    if (entry >= 1 && static_cast<std::size_t>(entry) <= translations.size()) {
        // The chosen text is drawn in its own language's glyph forms, whatever the device's language.
        if (auto shown = std::dynamic_pointer_cast<runtime::text::TextField>(getChildByName(kShown))) {
            shown->setTextLanguage(code);
        }
        setText(kShown, translations[static_cast<std::size_t>(entry) - 1]);
        return;
    }
    // An unknown code, or a list too short for this one: the English frame.
    gotoAndStop(kEnglishFrame);
}

} // namespace escape
