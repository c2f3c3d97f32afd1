#include "runtime/clip/ArtAhead.h"

#include "runtime/clip/ArtCache.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/TimelineIndex.h"
#include "runtime/display/SvgArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace runtime::clip {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// The turn and scale that a child's settings put on it; where it stands does not change the scale of its art.
geom::Matrix linearOf(const FrameProps& props)
{
    const auto& n = props.numbers;
    return geom::Matrix::compose(
        n[Props::ScaleX] * (props.mirror ? -1 : 1), n[Props::ScaleY], n[Props::Rotation] * kRadiansPerDegree, 0, 0);
}

geom::Matrix withoutTranslation(geom::Matrix m)
{
    m.tx = 0;
    m.ty = 0;
    return m;
}

// Device pixels per unit of art under a transform, as the art measures it when it is drawn.
double scaleOf(const geom::Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

} // namespace

ArtAhead::ArtAhead(Library& library, std::shared_ptr<const TimelineIndex> index, std::vector<int> stops)
    : library_(library)
    , index_(std::move(index))
    , stops_(std::move(stops))
{
}

void ArtAhead::lookFrom(int frame, const ToDevice& toDevice, const CameraAt& camera)
{
    int total = index_->totalFrames();
    int horizon = std::min(frame + kFrames, total);
    auto stop = std::upper_bound(stops_.begin(), stops_.end(), frame);
    if (stop != stops_.end()) {
        horizon = std::min(horizon, *stop);
    }
    std::optional<geom::Matrix> device;
    for (int ahead = std::max(lookedTo_, frame) + 1; ahead <= horizon; ++ahead) {
        const auto& before = index_->alive(ahead - 1, scratch_);
        if (&before == &scratch_) {
            before_ = scratch_;
        }
        const auto& earlier = &before == &scratch_ ? before_ : before;
        const auto& now = index_->alive(ahead, scratch_);
        geom::Matrix view = camera ? withoutTranslation(camera(ahead)) : geom::Matrix{};
        // While the camera zooms, what it shows is drawn at new scales too.
        bool zooms = camera && !(view == withoutTranslation(camera(ahead - 1)));
        if (&now == &earlier && !zooms) {
            continue; // the same row of the table and the same view: nothing new to draw
        }
        for (std::uint32_t child : now) {
            const ChildDef& def = index_->children()[child];
            bool fresh = !std::binary_search(earlier.begin(), earlier.end(), child);
            bool moved = camera && !def.fixed && index_->parentOf(child) < 0;
            if (!fresh && !(zooms && moved)) {
                continue;
            }
            if (!device) {
                device = withoutTranslation(toDevice());
            }
            geom::Matrix linear = moved ? view.concat(*device) : *device;
            prepareChild(def, index_->props(child, ahead), linear, 0);
            // A child that pops in grows or shrinks through its first frames.
            int until = fresh && index_->animated(child) ? std::min(ahead + kEntranceFrames, total) : ahead;
            for (int later = ahead + 1; later <= until; ++later) {
                prepareChild(def, index_->props(child, later), linear, 0);
            }
        }
    }
    lookedTo_ = std::max(lookedTo_, horizon);
}

void ArtAhead::prepareChild(const ChildDef& child, const FrameProps& props, const geom::Matrix& linear, int depth)
{
    geom::Matrix own = linearOf(props).concat(linear);
    switch (child.kind) {
    case ChildDef::Kind::Art:
        prepareArt(child.artFile, child.artId, own);
        return;
    case ChildDef::Kind::Part:
        for (const auto& [file, id] : child.pieces) {
            prepareArt(file, id, own);
        }
        return;
    case ChildDef::Kind::Place:
        break;
    case ChildDef::Kind::Text:
    case ChildDef::Kind::Shape:
        return;
    }
    auto symbol = library_.find(props.symbol != nullptr ? *props.symbol : child.symbol);
    if (symbol && !child.rig.empty()) {
        symbol = library_.onRig(symbol, child.rig);
    }
    bool timeline = symbol && (symbol->kind == Symbol::Kind::Sprite || symbol->kind == Symbol::Kind::Clip);
    bool button = symbol && symbol->kind == Symbol::Kind::Button;
    if (depth >= kDepth || (!timeline && !button)) {
        return;
    }
    // A placed clip starts on the frame its child names, else on its first; a button shows its up state.
    auto index = button ? library_.index(*symbol, Symbol::Up) : library_.index(*symbol);
    int first =
        std::min(props.frame != nullptr && props.frame->number > 0 ? props.frame->number : 1, index->totalFrames());
    std::vector<std::uint32_t> scratch;
    for (std::uint32_t inner : index->alive(first, scratch)) {
        prepareChild(index->children()[inner], index->props(inner, first), own, depth + 1);
    }
}

void ArtAhead::prepareArt(const std::string& file, const std::string& id, const geom::Matrix& linear)
{
    // The piece is read on a worker too: isolating an element of a large drawing takes as long as a frame.
    library_.art().pieceAhead(file, id, [linear](const ArtCache::Piece& piece) {
        if (piece.art) {
            piece.art->prepare(scaleOf(withoutTranslation(piece.placement).concat(linear)));
        }
    });
}

} // namespace runtime::clip
