#pragma once
// All symbols of the loaded .clip files by qualified name: read once, instantiated on request. Art is
// parsed only when a symbol that shows it is first built.

#include "runtime/clip/Symbol.h"
#include "runtime/core/Object.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::display {
class BitmapData;
class DisplayObject;
} // namespace runtime::display

namespace runtime::audio {
class Sound;
}

namespace runtime::clip {

class ArtCache;
class TimelineIndex;

class Library : public core::Object {
public:
    explicit Library(std::filesystem::path contentRoot = {});
    ~Library() override;

    // The library that loaders fill by default and that the games' symbol factory asks.
    static const core::Ref<Library>& shared();

    // The symbol of a qualified name (dots, or "::"), or null.
    std::shared_ptr<const Symbol> find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Every symbol name, sorted.
    std::vector<std::string> names() const;

    // A new instance of the symbol: of its registered class when it declares one, else a plain clip,
    // sprite or button. Null, with a debug line, when there is no such symbol (or it is a bitmap or
    // a sound).
    core::Ref<display::DisplayObject> create(std::string_view name);
    // The pixels of a `bitmap` symbol, made once and shared; null with a debug line when there is none.
    core::Ref<display::BitmapData> createBitmapData(std::string_view name);
    // The sound of a `sound` symbol, made once and shared; null with a debug line when there is none.
    core::Ref<audio::Sound> sound(std::string_view name);

    // ---- for the reader ----
    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    void setContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
    // Adds a symbol; a second symbol of the same name is a ClipError at the second one's line.
    void add(std::shared_ptr<Symbol> symbol);
    // Records a file as read; false when it was read before.
    bool markRead(const std::filesystem::path& file);
    // Checks every name used by the symbols added since the last check (ClipError on the first fault).
    void check();
    // Forgets the symbols and files added since the last check that passed: a load that failed leaves
    // the library as it was.
    void rollback();

    // An action clip as it plays on another rig (a child's `rig=`): made once per action and rig; the
    // action itself when the rig is its own or no rig of that name exists.
    std::shared_ptr<const Symbol> onRig(const std::shared_ptr<const Symbol>& action, std::string_view rig);

    ArtCache& art() { return *art_; }
    // The frame index of a sprite or clip (state -1), or of one state of a button; made once.
    std::shared_ptr<const TimelineIndex> index(const Symbol& symbol, int state = -1);

private:
    void checkSymbol(const Symbol& symbol) const;
    void checkNesting(const Symbol& symbol) const;
    void checkOnRig(const ChildDef& child) const;
    // Whether `rig` is `base` or made from it, directly or through others.
    bool madeFrom(const Symbol& rig, const Symbol& base) const;

    std::filesystem::path contentRoot_;
    std::map<std::string, std::shared_ptr<Symbol>, std::less<>> symbols_;
    std::vector<std::shared_ptr<Symbol>> unchecked_;
    std::set<std::filesystem::path> read_;
    std::vector<std::filesystem::path> unconfirmedFiles_;
    std::unique_ptr<ArtCache> art_;
    std::map<std::string, core::Ref<display::BitmapData>, std::less<>> bitmaps_;
    std::map<std::string, core::Ref<audio::Sound>, std::less<>> sounds_;
    std::map<std::pair<const Symbol*, int>, std::shared_ptr<const TimelineIndex>> indices_;
    std::map<std::pair<const Symbol*, const Symbol*>, std::shared_ptr<const Symbol>> onRigs_; // (action, rig)
};

} // namespace runtime::clip
