/*
 * Loads all clip files of a folder into a library, then follows what each symbol refers to and
 * builds its frames on a stage to see whether anything fails. run() drives it all and hands texts,
 * stories, skins and sheets to checks of their own, which report back through callbacks. Faults
 * from every check end in one list without repeats. What the learn functions store is read by
 * run(), so they must be called before it.
 */
#include "ContentCheck.h"

#include "SheetCheck.h"
#include "SkinCheck.h"
#include "StoryCheck.h"

#include "runtime/clip/ArtCache.h"
#include "runtime/clip/ClipError.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <fmt/format.h>

namespace contentcheck {

namespace fs = std::filesystem;
using runtime::clip::ChildDef;
using runtime::clip::Symbol;

namespace {

// Sorted, because a directory walk has no fixed order and the faults should come out alike on each
// run.
std::vector<fs::path> clipFiles(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".clip") {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool hasLabel(const Symbol& symbol, const std::string& label)
{
    return std::any_of(symbol.labels.begin(), symbol.labels.end(), [&](const auto& l) { return l.name == label; });
}

} // namespace

// The folder is made absolute and cleaned of dots because fault() cuts it from reported paths by
// comparing text, without asking the file system.
ContentCheck::ContentCheck(fs::path contentFolder)
    : folder_(fs::absolute(contentFolder).lexically_normal())
{
}

void ContentCheck::learn(NeedsOf needsOf, std::string documentSymbol)
{
    needsOf_ = std::move(needsOf);
    documentSymbol_ = std::move(documentSymbol);
}

// Asks needsOf_ what the scripts of the made object use and compares that with the symbol's
// definition. needsOf_ must be set, since calling an empty std::function throws; run() tests for
// that.
void ContentCheck::checkNeeds(
    const runtime::clip::Library& library, const Symbol& symbol, const runtime::display::DisplayObject& object)
{
    // An owner that is not in the library counts as lacking the label.
    auto labelled = [&](const std::string& owner, const std::string& label) {
        auto found = library.find(owner);
        return found && hasLabel(*found, label);
    };
    for (const Need& need : needsOf_(object)) {
        switch (need.of) {
        case Need::Of::Child: {
            // Name and span must match on the same child. Several children may share a name on
            // different frames, and one that covers the needed frame is enough.
            bool there = std::any_of(symbol.children.begin(), symbol.children.end(), [&](const ChildDef& child) {
                return child.name == need.name &&
                    (child.span.everyFrame || child.span.contains(need.frame, symbol.totalFrames));
            });
            if (!there) {
                fault(symbol.file, symbol.line,
                    fmt::format(
                        "'{}' has no '{}' on frame {}, where its script uses it", symbol.name, need.name, need.frame));
            }
            break;
        }
        case Need::Of::Label:
            if (!hasLabel(symbol, need.name)) {
                fault(symbol.file, symbol.line,
                    fmt::format("'{}' has no label '{}' that its script plays", symbol.name, need.name));
            }
            break;
        case Need::Of::DocumentLabel:
            if (!labelled(documentSymbol_, need.name)) {
                fault(symbol.file, symbol.line,
                    fmt::format(
                        "'{}' plays '{}' of '{}', which has no such label", symbol.name, need.name, documentSymbol_));
            }
            break;
        case Need::Of::EnclosingLabel: {
            // The label must exist in each clip that places this symbol, as the script may run
            // inside any of them. If A and B place it and only A has the label, there is one
            // fault, naming B. Having no placer at all is a fault too, which is why they are
            // counted.
            int placers = 0;
            for (const std::string& other : library.names()) {
                auto outer = library.find(other);
                bool places = std::any_of(outer->children.begin(), outer->children.end(), [&](const ChildDef& child) {
                    return child.kind == ChildDef::Kind::Place && child.symbol == symbol.name;
                });
                if (!places) {
                    continue;
                }
                ++placers;
                if (!hasLabel(*outer, need.name)) {
                    // The fault points at the symbol whose script plays the label, and its text
                    // names the clip that lacks it.
                    fault(symbol.file, symbol.line,
                        fmt::format("'{}' plays '{}' of '{}', which has no such label", symbol.name, need.name, other));
                }
            }
            if (placers == 0) {
                fault(symbol.file, symbol.line,
                    fmt::format(
                        "'{}' plays '{}' of the clip around it, but no clip places it", symbol.name, need.name));
            }
            break;
        }
        }
    }
}

void ContentCheck::fault(const std::string& file, int line, const std::string& cause)
{
    std::string where = fs::path(file).is_absolute() ? fs::path(file).lexically_relative(folder_).string() : file;
    keep(fmt::format("{}:{}: {}", where, line, cause));
}

void ContentCheck::fault(const std::string& file, const std::string& cause)
{
    keep(fmt::format("{}: {}", file, cause));
}

void ContentCheck::keep(std::string text)
{
    // A file read again through another's include reports its fault again: once is enough.
    if (std::find(faults_.begin(), faults_.end(), text) == faults_.end()) {
        faults_.push_back(std::move(text));
    }
}

// The counters and faults add up in the object and are not reset here, so a second run would count
// on top of the first. The returned list belongs to this object and lives no longer than it.
const std::vector<std::string>& ContentCheck::run()
{
    runtime::core::Ref<runtime::clip::Library> library;
    if (sheets_) {
        library = runtime::clip::Library::shared();
        // The shared library was not made for this folder, so it has to be told the root that a
        // private one gets when constructed.
        library->setContentRoot(folder_);
    } else {
        library = runtime::core::make<runtime::clip::Library>(folder_);
    }
    // All files are read before any symbol is checked, because a symbol may refer to one defined
    // in a later file.
    for (const fs::path& file : clipFiles(folder_)) {
        ++files_;
        try {
            runtime::clip::ClipReader::readFile(*library, file, folder_);
        } catch (const runtime::clip::ClipError& error) {
            // The error brings its own file and line, which can be those of an included file and
            // not the one being read.
            fault(error.file(), error.line(), error.cause());
        }
    }

    auto checkChildren = [&](const std::vector<ChildDef>& children) {
        for (const ChildDef& child : children) {
            if (child.kind == ChildDef::Kind::Art && !library->art().has(child.artFile, child.artId)) {
                fault(child.file, child.line, fmt::format("no art '{}'", child.symbol));
            }
            for (const auto& [file, id] : child.pieces) {
                if (!library->art().has(file, id)) {
                    fault(child.file, child.line, fmt::format("no art '{}#{}'", file, id));
                }
            }
            // What follows concerns labels of a placed symbol, so other kinds of children are done
            // once their art is checked.
            if (child.kind != ChildDef::Kind::Place) {
                continue;
            }
            // A label names a frame of the symbol shown then: the placed one, or the last a key showed.
            auto checkLabel = [&](const runtime::clip::Props& props, const std::string& shown, int line) {
                // Without a frame, or with one given by number, there is no label to look up.
                if (!props.frame || props.frame->label.empty()) {
                    return;
                }
                auto placed = library->find(shown);
                if (placed && !hasLabel(*placed, props.frame->label)) {
                    fault(child.file, line, fmt::format("'{}' has no label '{}'", shown, props.frame->label));
                }
            };
            checkLabel(child.props, child.symbol, child.line);
            // Follows the symbol through the keys in order. If a child starts as A, one key swaps
            // in B and a later key names only the label "open", that label is looked up in B.
            const std::string* shown = &child.symbol;
            for (const auto& key : child.keys) {
                if (key.props.symbol) {
                    shown = &*key.props.symbol;
                }
                checkLabel(key.props, *shown, key.line);
            }
        }
    };

    TextCheck texts(
        *library, [this](const std::string& file, int line, const std::string& cause) { fault(file, line, cause); });
    // The translations have to be handed over before the first text is checked in the loop below.
    texts.learn(translations_);
    auto stage = runtime::core::make<runtime::display::Stage>();
    for (const std::string& name : library->names()) {
        auto symbol = library->find(name);
        ++symbols_;
        checkChildren(symbol->children);
        // Children inside states go through the same tests as those placed directly.
        for (const auto& state : symbol->states) {
            checkChildren(state);
        }
        texts.check(*symbol);
        for (const auto& part : symbol->parts) {
            // artFiles and artIds run side by side: the same index gives the file and the element
            // within it.
            for (std::size_t i = 0; i < part.artFiles.size(); ++i) {
                if (!library->art().has(part.artFiles[i], part.artIds[i])) {
                    fault(symbol->file, part.line, fmt::format("no art '{}#{}'", part.artFiles[i], part.artIds[i]));
                }
            }
        }
        if (symbol->kind == Symbol::Kind::Sound || symbol->kind == Symbol::Kind::Bitmap) {
            // With an error code, a missing or unreadable path gives false instead of throwing.
            std::error_code error;
            fs::path source = symbol->path;
            // A file counts as present when it exists itself or its source does: "star.png" is
            // satisfied by "star.png.svg".
            bool built = fs::is_regular_file(source, error) || fs::is_regular_file(source.string() + ".svg", error);
            if (!built) {
                fault(symbol->file, symbol->line,
                    fmt::format("no file '{}'", source.lexically_relative(folder_).string()));
            } else if (!symbol->artId.empty()) {
                // A picture drawn from one element of a drawing: the source of a built picture counts.
                std::string art = source.extension() == ".svg" || fs::is_regular_file(source, error)
                    ? source.string()
                    : source.string() + ".svg";
                // The element is looked up in the path itself if that is an .svg or an existing
                // file, otherwise in the source: for an absent "star.png", in "star.png.svg".
                if (!library->art().has(art, symbol->artId)) {
                    fault(symbol->file, symbol->line,
                        fmt::format(
                            "no art '{}#{}'", fs::path(art).lexically_relative(folder_).string(), symbol->artId));
                }
            }
            // Sounds and bitmaps end here; they are not made, put on the stage or counted in
            // frames.
            continue;
        }
        // The art of a rig's parts was checked above, and a rig is not built by itself.
        if (symbol->kind == Symbol::Kind::Rig) {
            continue;
        }
        try {
            auto object = library->create(name);
            if (!object) {
                fault(symbol->file, symbol->line, fmt::format("'{}' cannot be made", name));
                continue;
            }
            // Comes before the object joins the stage or changes frame, so needsOf_ sees it as it
            // was made.
            if (needsOf_) {
                checkNeeds(*library, *symbol, *object);
            }
            stage->addChild(object);
            if (auto clip = runtime::core::cast<runtime::clip::MovieClip>(object)) {
                // Frames count from 1 and the last is included. Going to each one makes it build,
                // and an exception leaves the remaining frames of this symbol unvisited.
                for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                    clip->gotoAndStop(frame);
                    ++frames_;
                }
            } else {
                ++frames_;
            }
            stage->removeChild(*object);
        } catch (const std::exception& error) {
            fault(symbol->file, symbol->line, fmt::format("'{}' does not build: {}", name, error.what()));
            // The exception may have skipped removeChild, so the stage is emptied before the next
            // symbol uses it.
            stage->removeChildren();
        }
    }
    StoryCheck stories(
        folder_, *library, [this](const std::string& file, std::optional<int> command, const std::string& cause) {
            // The command number takes the place of the line: command 7 is reported as "file:7:
            // cause". Without one the fault concerns the whole file.
            if (command) {
                fault(file, *command, cause);
            } else {
                fault(file, cause);
            }
        });
    stories.run();
    scripts_ = stories.scripts();
    // Without learnt packages the check is left out and its count stays 0.
    if (!skinPackages_.empty()) {
        SkinCheck skins(*library, skinPackages_,
            [this](const std::string& file, int line, const std::string& cause) { fault(file, line, cause); });
        skins.run();
        skins_ = skins.skins();
    }
    if (sheets_) {
        // The sheets ask the story check whether a script exists. The callback holds it by
        // reference, so stories must stay alive until sheets.run() is over.
        SheetCheck sheets(
            folder_, [&stories](std::string_view name) { return stories.hasScript(name); },
            [this](const std::string& file, const std::string& cause) { fault(file, cause); });
        sheets.run();
        sheetRows_ = sheets.rows();
    }
    return faults_;
}

} // namespace contentcheck
