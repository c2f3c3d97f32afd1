#pragma once
// The checks of a symbol's texts: every text is drawn by some installed font, a static text fits its
// field, a clip that carries a text per language has all of them, and, where asked, no text that the
// player sees is left without its language.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace runtime::clip {
class Library;
struct ChildDef;
struct Symbol;
} // namespace runtime::clip

namespace contentcheck {

// The clips that carry a translated text, by the class that they are made as.
struct Translations {
    // Frame n of such a clip is drawn in the n-th language.
    std::vector<std::string> languages;
    // Classes whose first frames each show one language's text: the class and its number of frames.
    std::map<std::string, int, std::less<>> perFrame;
    // Classes that show the first language's text on frame 1 and list all the other languages' texts
    // in one field, split at a separator.
    struct List {
        std::string field;
        std::string shownIn;
        char separator = '|';
    };
    std::map<std::string, List, std::less<>> lists;
    // Every static text that the player sees must be in such a clip or name its language (`lang=`).
    bool untranslated = false;
};

class TextCheck {
public:
    using Fault = std::function<void(const std::string& file, int line, const std::string& cause)>;

    TextCheck(runtime::clip::Library& library, Fault fault);
    // Teaches the check the game's translated clips; without it only glyphs and sizes are checked.
    void learn(Translations translations) { translations_ = std::move(translations); }

    void check(const runtime::clip::Symbol& symbol);

private:
    void checkLaidOut(const runtime::clip::Symbol& symbol, const runtime::clip::ChildDef& child,
        const std::string& text, const std::string& what, bool mustFit);
    void checkPerFrame(const runtime::clip::Symbol& symbol, int frames);
    void checkList(const runtime::clip::Symbol& symbol, const Translations::List& list);
    std::string language(std::size_t index) const;

    runtime::clip::Library& library_;
    Fault fault_;
    Translations translations_;
};

} // namespace contentcheck
