/*
 * Holds the symbols by normalized name and builds what they describe on request. New symbols and
 * files are provisional: add and markRead also put them on pending lists, check verifies the
 * pending symbols and then empties both lists, and rollback takes everything pending out again.
 * Loading therefore means adding first, then one check, with a rollback if anything throws.
 * Bitmaps, sounds, timeline indices and actions moved to another rig are made at first use and
 * kept in maps, while create builds a new object at each call.
 */
#include "runtime/clip/Library.h"

#include "runtime/clip/ArtCache.h"
#include "runtime/clip/ClipError.h"
#include "runtime/clip/SymbolBuild.h"
#include "runtime/clip/TimelineIndex.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace runtime::clip {

Library::Library(std::filesystem::path contentRoot)
    : contentRoot_(std::move(contentRoot))
    , art_(std::make_unique<ArtCache>())
{
}

// Defined here because the header only forward-declares ArtCache, and the unique_ptr needs the
// complete type to delete it.
Library::~Library() = default;

// Built at the first call with an empty content root, which stays so until setContentRoot is
// called.
const core::Ref<Library>& Library::shared()
{
    static const core::Ref<Library> instance = core::make<Library>();
    return instance;
}

// The keys were normalized by add, so a name already in that form is found at once. Only a miss
// that contains "::" pays for normalizing and a second lookup.
std::shared_ptr<const Symbol> Library::find(std::string_view name) const
{
    auto it = symbols_.find(name);
    if (it != symbols_.end()) {
        return it->second;
    }
    if (name.find("::") == std::string_view::npos) {
        return nullptr;
    }
    it = symbols_.find(core::Registry::normalize(name));
    return it == symbols_.end() ? nullptr : it->second;
}

// The order comes from the map, which iterates by key.
std::vector<std::string> Library::names() const
{
    std::vector<std::string> all;
    all.reserve(symbols_.size());
    for (const auto& [name, symbol] : symbols_) {
        all.push_back(name);
    }
    return all;
}

void Library::add(std::shared_ptr<Symbol> symbol)
{
    // Normalizing before the lookup makes two spellings of one name collide. The throw below comes
    // before either container changes, so a duplicate leaves the library untouched.
    symbol->name = core::Registry::normalize(symbol->name);
    auto it = symbols_.find(symbol->name);
    if (it != symbols_.end()) {
        throw ClipError(symbol->file, symbol->line,
            fmt::format("a second symbol named '{}' (the first is at {}:{})", symbol->name, it->second->file,
                it->second->line));
    }
    // This must copy the pointer before the next line moves it into the map; the other way round
    // the pending list would hold a null.
    unchecked_.push_back(symbol);
    symbols_.emplace(symbol->name, std::move(symbol));
}

// Paths are compared as written, so the caller must pass the same form each time for the same
// file.
bool Library::markRead(const std::filesystem::path& file)
{
    if (!read_.insert(file).second) {
        return false;
    }
    unconfirmedFiles_.push_back(file);
    return true;
}

void Library::rollback()
{
    for (const auto& symbol : unchecked_) {
        auto it = symbols_.find(symbol->name);
        // Erases the entry only if it holds this very object, not merely one of the same name.
        if (it != symbols_.end() && it->second == symbol) {
            symbols_.erase(it);
        }
    }
    unchecked_.clear();
    for (const auto& file : unconfirmedFiles_) {
        read_.erase(file);
    }
    unconfirmedFiles_.clear();
}

namespace {

// Sounds and rigs cannot stand on a timeline. Every other kind passes, bitmaps included.
bool placeable(const Symbol& symbol) { return symbol.kind != Symbol::Kind::Sound && symbol.kind != Symbol::Kind::Rig; }

} // namespace

// Runs in two passes because checkNesting silently skips names it cannot find and relies on
// checkSymbol having reported them. Symbols may name one another in any order, since all are in
// the map by now. A throw leaves both pending lists filled, which is what rollback needs.
void Library::check()
{
    for (const auto& symbol : unchecked_) {
        checkSymbol(*symbol);
    }
    for (const auto& symbol : unchecked_) {
        checkNesting(*symbol);
    }
    unchecked_.clear();
    unconfirmedFiles_.clear();
}

void Library::checkSymbol(const Symbol& symbol) const
{
    auto checkChildren = [&](const std::vector<ChildDef>& children) {
        // Holds the names of this one list, so a mask must be a child of the same timeline or of
        // the same button state.
        std::unordered_set<std::string_view> names;
        for (const ChildDef& child : children) {
            names.insert(child.name);
        }
        // An object masks one other at a time: for each mask, the children it masks with their frames.
        std::unordered_map<std::string_view, std::vector<std::pair<std::pair<int, int>, const ChildDef*>>> masked;
        for (const ChildDef& child : children) {
            if (child.kind == ChildDef::Kind::Place) {
                auto placed = find(child.symbol);
                if (!placed) {
                    throw ClipError(child.file, child.line, fmt::format("no symbol '{}'", child.symbol));
                }
                if (!placeable(*placed)) {
                    throw ClipError(child.file, child.line, fmt::format("'{}' is not a symbol to place", child.symbol));
                }
            }
            // A key can swap the symbol a child shows, so each swap must pass the same tests as
            // the first placement. Errors then point at the key's line, not the child's.
            for (const Key& key : child.keys) {
                if (!key.props.symbol) {
                    continue;
                }
                auto shown = find(*key.props.symbol);
                if (!shown) {
                    throw ClipError(child.file, key.line, fmt::format("no symbol '{}'", *key.props.symbol));
                }
                if (!placeable(*shown)) {
                    throw ClipError(
                        child.file, key.line, fmt::format("'{}' is not a symbol to place", *key.props.symbol));
                }
            }
            if (!child.rig.empty()) {
                checkOnRig(child);
            }
            if (child.props.mask) {
                if (names.count(*child.props.mask) == 0 || *child.props.mask == child.name) {
                    throw ClipError(
                        child.file, child.line, fmt::format("no sibling '{}' to mask with", *child.props.mask));
                }
                const Span& span = child.span;
                // Turns the span into closed frame numbers. In a symbol of 20 frames, an
                // every-frame span becomes 1..20, and one from 5 with a `to` of 0 becomes 5..20.
                int from = span.everyFrame ? 1 : span.from;
                int to = span.everyFrame || span.to == 0 ? symbol.totalFrames : span.to;
                masked[*child.props.mask].push_back({{from, to}, &child});
            }
        }
        for (auto& [mask, users] : masked) {
            // Sorting by start frame makes it enough to compare each range with the one before it.
            std::sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 1; i < users.size(); ++i) {
                // Both ends are included: 1..10 and 10..20 clash on frame 10, while 1..10 and
                // 11..20 may share the mask.
                if (users[i].first.first <= users[i - 1].first.second) {
                    const ChildDef& child = *users[i].second;
                    throw ClipError(child.file, child.line,
                        fmt::format("'{}' masks another child on the same frames (put both in one sprite)", mask));
                }
                // Carries the largest end so far forward, so the next comparison covers all
                // earlier ranges and not just the last.
                users[i].first.second = std::max(users[i].first.second, users[i - 1].first.second);
            }
        }
    };
    checkChildren(symbol.children);
    for (const auto& state : symbol.states) {
        checkChildren(state);
    }
    for (const FrameAction& action : symbol.actions) {
        bool sounds = action.kind == FrameAction::Kind::Sound || action.kind == FrameAction::Kind::Music;
        // Music named "none" refers to no symbol and is not looked up. A Sound action has no such
        // exception.
        if (!sounds || (action.kind == FrameAction::Kind::Music && action.name == "none")) {
            continue;
        }
        auto sound = find(action.name);
        if (!sound || sound->kind != Symbol::Kind::Sound) {
            throw ClipError(symbol.file, action.line, fmt::format("no sound '{}'", action.name));
        }
    }
    if (!symbol.rig.empty()) {
        auto rig = find(symbol.rig);
        if (!rig || rig->kind != Symbol::Kind::Rig) {
            throw ClipError(symbol.file, symbol.line, fmt::format("no rig '{}'", symbol.rig));
        }
        std::unordered_map<std::string_view, const RigPart*> parts;
        for (const RigPart& part : rig->parts) {
            parts.emplace(part.name, &part);
        }
        for (const Pose& pose : symbol.poses) {
            for (const auto& [name, props] : pose.parts) {
                auto it = parts.find(name);
                if (it == parts.end()) {
                    throw ClipError(symbol.file, pose.line, fmt::format("rig '{}' has no part '{}'", symbol.rig, name));
                }
                std::size_t pieces = it->second->artFiles.size();
                // The art frame may equal the number of pieces but not exceed it: with 3 art
                // files, 3 passes and 4 fails.
                if (props.artFrame && *props.artFrame > static_cast<int>(pieces)) {
                    throw ClipError(symbol.file, pose.line,
                        fmt::format("part '{}' has {} pieces of art, not {}", name, pieces, *props.artFrame));
                }
            }
        }
    }
}

// Walks from the rig through its bases and compares by address. The raw pointers outlast the
// temporaries from find because the map still owns the symbols.
bool Library::madeFrom(const Symbol& rig, const Symbol& base) const
{
    // Each rig's base was read before it, so the chain ends.
    for (const Symbol* at = &rig; at != nullptr; at = at->base.empty() ? nullptr : find(at->base).get()) {
        if (at == &base) {
            return true;
        }
    }
    return false;
}

void Library::checkOnRig(const ChildDef& child) const
{
    auto rig = find(child.rig);
    if (!rig || rig->kind != Symbol::Kind::Rig) {
        throw ClipError(child.file, child.line, fmt::format("no rig '{}'", child.rig));
    }
    // What the child shows, placed or by a key's do=, must be an action of that rig or of one it is made from.
    auto check = [&](const std::string& name, int line) {
        auto shown = find(name);
        // The rig the shown action was written for; null when the name is missing, is no clip or
        // names no rig, which picks the second message below.
        auto own = shown && shown->kind == Symbol::Kind::Clip && !shown->rig.empty() ? find(shown->rig) : nullptr;
        // The direction matters. If rig B is made from rig A, an action of A may play on B, but an
        // action of B may not play on A, which can lack some of its parts.
        if (!own || !madeFrom(*rig, *own)) {
            throw ClipError(child.file, line,
                own ? fmt::format("rig '{}' is not '{}' nor made from it, the rig of '{}'", child.rig, shown->rig, name)
                    : fmt::format("'{}' is no action of a rig, to play on rig '{}'", name, child.rig));
        }
    };
    check(child.symbol, child.line);
    for (const Key& key : child.keys) {
        if (key.props.symbol) {
            check(*key.props.symbol, key.line);
        }
    }
}

std::shared_ptr<const Symbol> Library::onRig(const std::shared_ptr<const Symbol>& action, std::string_view rig)
{
    auto target = find(rig);
    // Nothing to convert when the target is unknown, the action has no rig, or its rig is already
    // the target.
    if (!target || action->rig.empty() || find(action->rig) == target) {
        return action;
    }
    auto& slot = onRigs_[{action.get(), target.get()}];
    if (!slot) {
        // The same action, posing the parts of the other rig: the poses name only parts that it has too.
        auto copy = std::make_shared<Symbol>(*action);
        // Only the rig's name changes. index looks the rig up by that name and caches by symbol
        // address, so the copy gets a timeline index of its own.
        copy->rig = target->name;
        slot = std::move(copy);
    }
    return slot;
}

void Library::checkNesting(const Symbol& start) const
{
    // Depth-first through what each symbol places, without recursion: a long chain of symbols must not
    // deepen the stack. A symbol met again while it is still open closes a cycle.
    struct Step {
        const Symbol* symbol;
        std::vector<std::pair<std::string, std::pair<std::string, int>>> uses; // name, (file, line)
        std::size_t next = 0;
    };
    // Collects the names in child order, each with the file and line to blame. Symbols shown by a
    // key count as nested just like placed ones.
    auto usesOf = [](const Symbol& symbol) {
        std::vector<std::pair<std::string, std::pair<std::string, int>>> uses;
        auto add = [&](const std::vector<ChildDef>& children) {
            for (const ChildDef& child : children) {
                if (child.kind == ChildDef::Kind::Place) {
                    uses.push_back({child.symbol, {child.file, child.line}});
                }
                for (const Key& key : child.keys) {
                    if (key.props.symbol) {
                        uses.push_back({*key.props.symbol, {child.file, key.line}});
                    }
                }
            }
        };
        add(symbol.children);
        for (const auto& state : symbol.states) {
            add(state);
        }
        return uses;
    };
    // `open` holds the path from the start to the current symbol, `done` those fully walked. If A
    // places B and C and both place D, D is walked once and is no cycle, as it has left `open` by
    // the second meeting.
    std::unordered_set<const Symbol*> open;
    std::unordered_set<const Symbol*> done;
    std::vector<Step> stack;
    stack.push_back({&start, usesOf(start)});
    open.insert(&start);
    while (!stack.empty()) {
        Step& step = stack.back();
        if (step.next == step.uses.size()) {
            open.erase(step.symbol);
            done.insert(step.symbol);
            stack.pop_back();
            continue;
        }
        // Advancing `next` first lets the walk resume at the following use when it returns here.
        // The references point into the top step, so they must not be used after the push_back
        // below, which may move the steps.
        const auto& [name, where] = step.uses[step.next++];
        auto used = find(name);
        if (!used || done.count(used.get()) != 0) {
            continue;
        }
        // If A places B and B places A, the walk from A reaches B with A still open, and the error
        // names the line in B.
        if (open.count(used.get()) != 0) {
            throw ClipError(where.first, where.second,
                used.get() == step.symbol ? fmt::format("'{}' places itself", name)
                                          : fmt::format("placing '{}' here nests it inside itself", name));
        }
        open.insert(used.get());
        stack.push_back({used.get(), usesOf(*used)});
    }
}

std::shared_ptr<const TimelineIndex> Library::index(const Symbol& symbol, int state)
{
    auto& slot = indices_[{&symbol, state}];
    if (!slot) {
        if (state >= 0) {
            // A button state that is not defined shows state 0 instead. Each state is indexed as a
            // timeline of a single frame.
            std::size_t shown = symbol.hasState[static_cast<std::size_t>(state)] ? static_cast<std::size_t>(state) : 0;
            slot = std::make_shared<TimelineIndex>(symbol.states[shown], 1);
        } else {
            // The rig and the poses matter only for a whole timeline; a symbol without a rig
            // passes null.
            auto rig = symbol.rig.empty() ? nullptr : find(symbol.rig);
            auto index = std::make_shared<TimelineIndex>(symbol.children, symbol.totalFrames, rig.get(), &symbol.poses);
            index->indexLabels(symbol.labels);
            slot = std::move(index);
        }
    }
    return slot;
}

core::Ref<display::DisplayObject> Library::create(std::string_view name)
{
    auto symbol = find(name);
    if (!symbol || !placeable(*symbol)) {
        core::Log::debug("[clip] no symbol named {} to create", name);
        return nullptr;
    }
    return SymbolBuild::instantiate(*this, symbol);
}

core::Ref<display::BitmapData> Library::createBitmapData(std::string_view name)
{
    auto symbol = find(name);
    if (!symbol || symbol->kind != Symbol::Kind::Bitmap) {
        core::Log::debug("[clip] no bitmap named {}", name);
        return nullptr;
    }
    // Cached under the symbol's own name, not the one asked for, so both spellings of a name share
    // the same pixels.
    auto it = bitmaps_.find(symbol->name);
    if (it != bitmaps_.end()) {
        return it->second;
    }
    auto data = art_->bitmap(symbol->path, symbol->artId, symbol->scale);
    bitmaps_.emplace(symbol->name, data);
    return data;
}

core::Ref<audio::Sound> Library::sound(std::string_view name)
{
    auto symbol = find(name);
    if (!symbol || symbol->kind != Symbol::Kind::Sound) {
        core::Log::debug("[clip] no sound named {}", name);
        return nullptr;
    }
    // As with bitmaps, the normalized name is the key, so a sound is loaded once however it is
    // spelled.
    auto it = sounds_.find(symbol->name);
    if (it != sounds_.end()) {
        return it->second;
    }
    auto sound = SymbolBuild::loadSound(*symbol);
    sounds_.emplace(symbol->name, sound);
    return sound;
}

} // namespace runtime::clip
