// contentcheck [FOLDER…]: checks the content of each game (by default every game folder of bin/content
// beside this program) and prints each fault as "file:line: cause"; exits 1 when it found any. In the
// escape game every text that the player sees is in a language clip or names its language; a game with a
// story folder has its story scripts checked, a fault of a command as "file:command-index: cause"; in the
// agency game every skin of its classes has the children they bind, and its data sheets name only what
// is there.

#include "ContentCheck.h"

#include "escape/Document.h"
#include "escape/LangChoice6.h"
#include "escape/Languages.h"
#include "escape/Quillmoor.h"
#include "escape/ScriptedClip.h"
#include "mirel/Registration.h"
#include "portal/Registration.h"
#include "runtime/core/MainQueue.h"
#include "runtime/host/Game.h"
#include "tkit/utils/core/Registration.h"

#include <iostream>

namespace {

// The packages of the agency game's classes and of its portal's windows.
constexpr std::string_view kMirelPackage = "net.tesmo.mirel.";
constexpr std::string_view kPortalPackage = "net.tesmo.portal.";

// What the escape game's scripted clips use of their content.
std::vector<contentcheck::ContentCheck::Need> escapeNeeds(const runtime::display::DisplayObject& object)
{
    using Need = contentcheck::ContentCheck::Need;
    using Of = escape::ScriptedClip::Need::Of;
    std::vector<Need> needs;
    if (const auto* clip = dynamic_cast<const escape::ScriptedClip*>(&object)) {
        for (const auto& need : clip->needs()) {
            Need::Of of = need.of == Of::Child ? Need::Of::Child
                : need.of == Of::Label         ? Need::Of::Label
                : need.of == Of::DocumentLabel ? Need::Of::DocumentLabel
                                               : Need::Of::EnclosingLabel;
            needs.push_back({of, need.frame, need.name});
        }
    }
    return needs;
}

// The escape game's language clips: one frame per language, the first four languages, or a list.
contentcheck::Translations escapeTranslations()
{
    contentcheck::Translations translations;
    translations.languages.assign(escape::Languages::kCodes.begin(), escape::Languages::kCodes.end());
    translations.perFrame = {{"escape.LangChoice8", static_cast<int>(escape::Languages::kCount)},
        {"escape.LangChoice", escape::Languages::kShortListFrames}};
    translations.lists = {{"escape.LangChoice6", {"txt0", "txt", escape::LangChoice6::kSeparator}}};
    translations.untranslated = true;
    return translations;
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with('-')) {
            // Taken as a folder, an option would end the run in a failed read, not say what was wrong.
            std::cerr << "contentcheck: unknown option " << argument << "\nusage: contentcheck [FOLDER...]\n";
            return 2;
        }
        folders.emplace_back(argument);
    }
    if (folders.empty()) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(runtime::host::programFolder() / "content", error)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            }
        }
        std::sort(folders.begin(), folders.end());
    }
    escape::registerClasses();
    tkit::utils::core::registerFrameworkClasses();
    portal::registerClasses();
    mirel::registerClasses();

    int faults = 0;
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            std::cerr << "contentcheck: " << folder.string() << ": no such folder\n";
            ++faults;
            continue;
        }
        contentcheck::ContentCheck check(folder);
        if (folder.filename() == "quillmoor") {
            check.learn(escapeNeeds, std::string(escape::Document::kSymbol));
            check.learnTranslations(escapeTranslations());
        }
        if (folder.filename() == "mirel") {
            check.learnSkins({std::string(kMirelPackage), std::string(kPortalPackage)});
            check.learnSheets();
        }
        for (const std::string& fault : check.run()) {
            std::cerr << folder.filename().string() << "/" << fault << '\n';
            ++faults;
        }
        std::cout << "contentcheck: " << folder.filename().string() << ": " << check.files() << " files, "
                  << check.symbols() << " symbols, " << check.frames() << " frames";
        if (check.scripts() > 0) {
            std::cout << ", " << check.scripts() << " story scripts";
        }
        if (check.skins() > 0) {
            std::cout << ", " << check.skins() << " skins";
        }
        if (check.sheetRows() > 0) {
            std::cout << ", " << check.sheetRows() << " sheet rows";
        }
        std::cout << '\n';
    }
    // Building frames started loads of their sounds: let them end before the program does.
    runtime::core::MainQueue::instance().settle();
    if (folders.empty()) {
        std::cerr << "contentcheck: no content to check\n";
        return 1;
    }
    return faults == 0 ? 0 : 1;
}
