#pragma once
// Finds broken content before a player does: reads every clip file of a game, then makes every symbol
// and builds every frame of it, and checks that every file, element, symbol, label and sound that the
// content names exists, that every text is drawn and fits, and, once it has learnt the game, that what
// the game's scripts use is there on their frames and every text is translated; and every story script
// of the game (StoryCheck), the skins of the game's classes (SkinCheck) and the agency game's data sheets
// (SheetCheck). Each fault is one line: "file:line: cause", or "file: cause" for a whole file.

#include "TextCheck.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace runtime::display {
class DisplayObject;
}

namespace runtime::clip {
class Library;
struct Symbol;
} // namespace runtime::clip

namespace contentcheck {

class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path contentFolder);

    // What a game's code uses of an object made from a symbol: children on the frame whose script uses
    // them, labels of the symbol itself, of the game's document timeline, or of every symbol placing it.
    struct Need {
        enum class Of { Child, Label, DocumentLabel, EnclosingLabel };
        Of of;
        int frame;
        std::string name;
    };
    using NeedsOf = std::function<std::vector<Need>(const runtime::display::DisplayObject&)>;
    // Teaches the check what the game's scripts use; without it only the content itself is checked.
    void learn(NeedsOf needsOf, std::string documentSymbol);
    // Teaches the check which clips carry the game's translated texts.
    void learnTranslations(Translations translations) { translations_ = std::move(translations); }
    // Teaches the check the game's classes, by the packages their qualified names begin with, so that
    // their skins are held to the children they bind (SkinCheck).
    void learnSkins(std::vector<std::string> packages) { skinPackages_ = std::move(packages); }
    // Teaches the check the agency game's data sheets (SheetCheck). Its symbols are then read into the
    // shared library, where the game takes its rectangles from.
    void learnSheets() { sheets_ = true; }

    // Runs every check; the faults found, in file order.
    const std::vector<std::string>& run();

    int files() const { return files_; }
    int symbols() const { return symbols_; }
    int frames() const { return frames_; }
    int scripts() const { return scripts_; }
    int skins() const { return skins_; }
    int sheetRows() const { return sheetRows_; }

private:
    void fault(const std::string& file, int line, const std::string& cause);
    void fault(const std::string& file, const std::string& cause);
    void keep(std::string text);
    void checkNeeds(const runtime::clip::Library& library, const runtime::clip::Symbol& symbol,
        const runtime::display::DisplayObject& object);

    std::filesystem::path folder_;
    NeedsOf needsOf_;
    std::string documentSymbol_;
    Translations translations_;
    std::vector<std::string> skinPackages_;
    bool sheets_ = false;
    std::vector<std::string> faults_;
    int files_ = 0;
    int symbols_ = 0;
    int frames_ = 0;
    int scripts_ = 0;
    int skins_ = 0;
    int sheetRows_ = 0;
};

} // namespace contentcheck
