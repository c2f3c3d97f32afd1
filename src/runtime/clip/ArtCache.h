#pragma once
// Vector art of the clip files, parsed when a symbol that shows it is first built and kept from then
// on: each element of a drawing becomes art of its own, placed where the drawing has it.

#include "runtime/core/Object.h"
#include "runtime/geom/Matrix.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace runtime::display {
class BitmapData;
class SvgArt;
} // namespace runtime::display

namespace runtime::clip {

class ArtCache {
public:
    // One element (or the whole drawing): its art, and the transform that puts the art where the
    // drawing has it. No art when the file or the element cannot be read or draws nothing.
    struct Piece {
        core::Ref<display::SvgArt> art;
        geom::Matrix placement;
    };

    ArtCache();
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // `id` empty for the whole drawing. A piece being read ahead is waited for.
    const Piece& piece(const std::string& file, const std::string& id);
    // Has a piece read on a worker, for art about to be shown; `ready` runs on the game thread once the
    // piece is here, at once when it is here already.
    void pieceAhead(const std::string& file, const std::string& id, std::function<void(const Piece&)> ready);
    // Whether the drawing can be read and has the element (any drawing has the empty id).
    bool has(const std::string& file, const std::string& id);
    // A picture file (PNG, or art drawn to a picture when the file is SVG or the PNG is only there as
    // its .png.svg source) at `scale`; null with a debug line when it cannot be read.
    core::Ref<display::BitmapData> bitmap(const std::string& file, const std::string& id, double scale);

private:
    struct Documents;
    struct Reading;
    // Moves a piece read ahead into the cache and hands it to those who wait for it.
    const Piece& settle(const std::string& key);

    std::unique_ptr<Documents> documents_;
    std::map<std::string, Piece> pieces_;
    std::map<std::string, std::shared_ptr<Reading>> reading_;
};

} // namespace runtime::clip
