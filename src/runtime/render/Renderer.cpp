/*
 * Repaints a tree of display objects into a pixel buffer, touching only the parts that changed.
 * render() first walks the tree with measure() or collect(), which refresh the device bounds
 * stored in each visited object and gather damaged rectangles; draw() then paints through a clip
 * of those rectangles and skips objects whose bounds miss them. paint() chooses a route for each
 * object (filtered, masked, cached, grouped or direct), and the routes meet in paintInside(),
 * which paints content and then children. The flags culling_ and offscreen_ and the list drawing_
 * steer that walk, so code that paints into a picture of its own changes them for a while and puts
 * them back.
 */
#include "runtime/render/Renderer.h"

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/RasterCache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace runtime::render {

using display::DisplayObject;

namespace {
constexpr double kFull = 255.0;
// Antialiasing and whole-pixel placement reach this far beyond exact bounds.
constexpr double kBleed = 1;

bool sameLinear(const geom::Matrix& a, const geom::Matrix& b)
{
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

geom::Matrix innerOf(
    const DisplayObject& object, const geom::Matrix& device, const std::optional<geom::Rectangle>& scroll)
{
    (void)object;
    // The shift comes before the device matrix, so the scroll rectangle's top-left corner lands on
    // the object's origin: with a scroll x of 30, content at 30 shows at 0.
    return scroll ? geom::Matrix::translation(-scroll->x, -scroll->y).concat(device) : device;
}

cairo_operator_t operatorOf(display::BlendMode mode)
{
    switch (mode) {
    case display::BlendMode::Add:
        return CAIRO_OPERATOR_ADD;
    case display::BlendMode::Multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case display::BlendMode::Screen:
        return CAIRO_OPERATOR_SCREEN;
    // Erase removes what lies below in proportion to the source's alpha; the source's colour plays
    // no part.
    case display::BlendMode::Erase:
        return CAIRO_OPERATOR_DEST_OUT;
    case display::BlendMode::Normal:
    case display::BlendMode::Layer:
        break;
    }
    return CAIRO_OPERATOR_OVER;
}

void clipToQuad(cairo_t* cr, const geom::Matrix& device, const geom::Rectangle& r)
{
    // The corners are transformed one by one, so a turned rectangle clips to its true shape and
    // not to its bounding box. The context is left with an identity matrix and the narrower clip,
    // so the caller must save and restore around this.
    geom::Point corners[] = {device.apply(geom::Point{r.x, r.y}), device.apply(geom::Point{r.right(), r.y}),
        device.apply(geom::Point{r.right(), r.bottom()}), device.apply(geom::Point{r.x, r.bottom()})};
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, corners[0].x, corners[0].y);
    for (int i = 1; i < 4; ++i) {
        cairo_line_to(cr, corners[i].x, corners[i].y);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
}

double groupAlpha(const geom::ColorTransform& color)
{
    // The multiplier counts from 0 to 1 and the offset in 0..255 units: 0.5 with an offset of 51
    // gives 0.7.
    return std::clamp(color.alphaMultiplier + color.alphaOffset / kFull, 0.0, 1.0);
}

geom::ColorTransform opaque(geom::ColorTransform color)
{
    // For content drawn into a picture that is itself drawn with groupAlpha(). Left in both
    // places, an alpha of 0.5 would come out as 0.25.
    color.alphaMultiplier = 1;
    color.alphaOffset = 0;
    return color;
}

// An object scaled to nothing on either axis covers no pixel. The vector library takes such a transform
// as a fault of the whole drawing and draws nothing more, so nothing of it or inside it is drawn.
bool covers(const geom::Matrix& device)
{
    // A NaN also compares as unequal to zero, so the finite tests are needed besides the first
    // one.
    double determinant = device.a * device.d - device.b * device.c;
    return determinant != 0 && std::isfinite(determinant) && std::isfinite(device.tx) && std::isfinite(device.ty);
}
} // namespace

Renderer::Renderer(display::Stage& stage)
    : stage_(&stage)
{
}

void Renderer::drawObject(_cairo* cr, const DisplayObject& object, const geom::Matrix& matrix,
    const geom::ColorTransform& color, int width, int height)
{
    // A renderer of its own, so that the state of the one drawing the stage is not disturbed.
    // Culling is off because the stored device bounds belong to the stage's frame, not to this
    // matrix. The object's own visibility, alpha and colour transform are not read here: the given
    // colour stands for them, while those of its children apply as usual.
    Renderer renderer;
    renderer.culling_ = false;
    renderer.offscreen_ = true;
    renderer.surfaceRect_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!object.filters_.empty()) {
        renderer.paintFiltered(cr, object, matrix, color, renderer.surfaceRect_);
    } else if (object.mask_) {
        renderer.paintMasked(cr, object, matrix, color, renderer.surfaceRect_);
    } else {
        renderer.paintInside(cr, object, matrix, color, renderer.surfaceRect_);
    }
}

double Renderer::filterScale() const
{
    if (offscreen_) {
        return 1;
    }
    // The geometric mean of the two axis scales: 2 across and 8 down give 4.
    return std::sqrt(std::abs(stageMatrix_.a * stageMatrix_.d));
}

void Renderer::addDamage(const geom::Rectangle& deviceRect)
{
    if (!deviceRect.isEmpty()) {
        damage_.push_back(deviceRect);
    }
}

void Renderer::settleLater(const DisplayObject& object)
{
    if (offscreen_) {
        return;
    }
    // Held weakly, so waiting for the next render() does not keep a removed object alive.
    // shared_from_this() requires that the object is owned by a shared_ptr.
    settling_.push_back(std::static_pointer_cast<const DisplayObject>(object.shared_from_this()));
}

geom::Rectangle Renderer::finishBounds(
    const DisplayObject& object, const geom::Matrix& device, geom::Rectangle bounds) const
{
    // The scroll rectangle cuts before the filter margins are added, as a blur or shadow may reach
    // past it. From 10.4 with width 20, a margin of 4 on both sides at scale 2 gives 2.4 to 38.4,
    // then 2 to 39 by rounding out and 1 to 40 with the bleed.
    if (object.scrollRect_) {
        bounds = bounds.intersection(
            device.apply(geom::Rectangle{0, 0, object.scrollRect_->width, object.scrollRect_->height}));
    }
    if (bounds.isEmpty()) {
        return {};
    }
    double scale = filterScale();
    for (const auto& filter : object.filters_) {
        display::BitmapFilter::Margin m = filter->margin();
        bounds = {bounds.x - m.left * scale, bounds.y - m.top * scale, bounds.width + (m.left + m.right) * scale,
            bounds.height + (m.top + m.bottom) * scale};
    }
    return bounds.roundedOut().inflated(kBleed, kBleed);
}

geom::Rectangle Renderer::gather(DisplayObject& object, const geom::Matrix& device, Step step)
{
    geom::Matrix inner = innerOf(object, device, object.scrollRect_);
    geom::Rectangle bounds;
    geom::Rectangle own = object.contentBounds(true);
    if (!own.isEmpty()) {
        bounds = inner.apply(own);
    }
    if (const auto* children = object.childList()) {
        for (const auto& child : *children) {
            const auto& cs = child->render_;
            // Only collect() may reuse a child's bounds: it gets here when the object itself is
            // not dirty, so the matrix above the child still holds. measure() visits every child,
            // since a changed parent moves them all.
            bool clean = step == &Renderer::collect && cs.drawn && !cs.selfDirty && !cs.childDirty;
            geom::Rectangle b = clean ? cs.deviceBounds : (this->*step)(*child, child->matrix_.concat(inner));
            // A mask is visited like the others, to keep its state up to date, but it is not
            // painted as a child and so adds nothing to the bounds.
            if (child->maskOwner_ == nullptr) {
                bounds = bounds.unite(b);
            }
        }
    }
    return finishBounds(object, device, bounds);
}

geom::Rectangle Renderer::measure(DisplayObject& object, const geom::Matrix& device)
{
    auto& state = object.render_;
    // Compared before deviceMatrix is overwritten. A pure move does not count, and neither does
    // the first measurement, which has nothing to compare with.
    state.linearChanged = state.drawn && !sameLinear(state.deviceMatrix, device);
    state.deviceMatrix = device;
    state.selfDirty = false;
    state.childDirty = false;
    state.drawn = true;
    if (!object.visible_) {
        state.deviceBounds = {};
        return {};
    }
    state.deviceBounds = gather(object, device, &Renderer::measure);
    return state.deviceBounds;
}

geom::Rectangle Renderer::collect(DisplayObject& object, const geom::Matrix& device)
{
    auto& state = object.render_;
    if (state.selfDirty || !state.drawn) {
        // The old bounds are read before measure() replaces them. Both places are damaged: the old
        // one to uncover what lay behind the object, the new one to show it.
        geom::Rectangle old = state.drawn ? state.deviceBounds : geom::Rectangle{};
        geom::Rectangle now = measure(object, device);
        addDamage(old);
        addDamage(now);
        return now;
    }
    if (!state.childDirty) {
        return state.deviceBounds;
    }
    state.childDirty = false;
    if (!object.visible_) {
        return state.deviceBounds;
    }
    // Only something below has changed, so no damage is added for this object; the dirty
    // descendants add their own.
    state.deviceBounds = gather(object, device, &Renderer::collect);
    return state.deviceBounds;
}

std::vector<geom::Rectangle> Renderer::mergedDamage()
{
    std::vector<geom::Rectangle> rects;
    for (const auto& r : damage_) {
        geom::Rectangle clipped = r.roundedOut().intersection(surfaceRect_);
        if (!clipped.isEmpty()) {
            rects.push_back(clipped);
        }
    }
    // Overlapping rectangles become one, until none overlap.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (rects[i].intersects(rects[j]) || rects[i].containsRect(rects[j]) ||
                    rects[j].containsRect(rects[i])) {
                    rects[i] = rects[i].unite(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    // The search starts over because the grown rectangle may now touch one already
                    // passed. With spans 0..10, 20..30 and 5..25, the first and third become
                    // 0..25, which only then overlaps the second.
                    merged = true;
                    break;
                }
            }
        }
    }
    // Beyond this count one enclosing rectangle is used, at the price of repainting what lies
    // between.
    if (rects.size() > kMaxDamageRects) {
        geom::Rectangle all;
        for (const auto& r : rects) {
            all = all.unite(r);
        }
        rects = {all};
    }
    return rects;
}

std::vector<geom::Rectangle> Renderer::render(const PixelView& target)
{
    geom::Rectangle surface{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    geom::Matrix stageMatrix = stage_->stageToDevice();
    // Painting only the damage relies on the buffer still holding the previous frame at the same
    // size and stage matrix. If one of these differs, everything is painted. The flag survives an
    // empty target, as it is cleared only further down.
    if (target.pixels != lastPixels_ || !(surface == surfaceRect_) || !(stageMatrix == stageMatrix_)) {
        full_ = true;
    }
    surfaceRect_ = surface;
    stageMatrix_ = stageMatrix;
    lastPixels_ = target.pixels;
    if (target.empty()) {
        return {};
    }
    ++frame_;
    // The list is emptied first so that objects added while this frame is drawn wait for the next
    // one. The invalidation has to come before the tree walk below, which looks for dirty objects.
    auto settling = std::move(settling_);
    settling_.clear();
    for (const auto& weak : settling) {
        if (auto object = weak.lock()) {
            const_cast<DisplayObject&>(*object).invalidateDisplay();
        }
    }
    if (full_) {
        full_ = false;
        // Every visible object gets new bounds, and the whole surface replaces any damage noted so
        // far.
        measure(*stage_, stageMatrix_);
        damage_ = {surface};
    } else {
        collect(*stage_, stageMatrix_);
    }
    std::vector<geom::Rectangle> rects = mergedDamage();
    damage_.clear();
    if (rects.empty()) {
        return {};
    }
    cairo_surface_t* out = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels),
        CAIRO_FORMAT_ARGB32, target.width, target.height, target.stride * 4);
    cairo_t* cr = cairo_create(out);
    geom::Rectangle box;
    // Several rectangles in one path clip to their union. The box around them serves as a quick
    // first test, and drawing_ holds the exact parts for inDamage().
    for (const auto& r : rects) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        box = box.unite(r);
    }
    cairo_clip(cr);
    drawing_ = rects;
    draw(cr, box);
    drawing_.clear();
    cairo_destroy(cr);
    cairo_surface_flush(out);
    cairo_surface_destroy(out);
    return rects;
}

// Nothing is measured here: the stage matrix and the bounds used for culling are those left by the
// last render(), and the noted damage stays as it is.
void Renderer::drawEverything(const PixelView& target)
{
    if (target.empty()) {
        return;
    }
    cairo_surface_t* out = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels),
        CAIRO_FORMAT_ARGB32, target.width, target.height, target.stride * 4);
    cairo_t* cr = cairo_create(out);
    draw(cr, {0, 0, static_cast<double>(target.width), static_cast<double>(target.height)});
    cairo_destroy(cr);
    cairo_surface_flush(out);
    cairo_surface_destroy(out);
}

bool Renderer::inDamage(const geom::Rectangle& bounds, const geom::Rectangle& clip) const
{
    if (!bounds.intersects(clip)) {
        return false;
    }
    // With fewer than two rectangles the clip test has already decided. With damage in two
    // opposite corners, an object in the middle meets the enclosing box but neither rectangle, and
    // is skipped.
    return drawing_.size() < 2 ||
        std::any_of(drawing_.begin(), drawing_.end(), [&](const geom::Rectangle& r) { return bounds.intersects(r); });
}

void Renderer::draw(_cairo* cr, const geom::Rectangle& clip)
{
    std::uint32_t color = stage_->color();
    cairo_save(cr);
    // SOURCE replaces the old pixels within the clip instead of blending with them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, static_cast<double>((color >> 16) & 0xFF) / kFull,
        static_cast<double>((color >> 8) & 0xFF) / kFull, static_cast<double>(color & 0xFF) / kFull);
    cairo_paint(cr);
    cairo_restore(cr);
    paintInside(cr, *stage_, stageMatrix_, {}, clip);
}

void Renderer::paint(_cairo* cr, const DisplayObject& object, const geom::Matrix& device,
    const geom::ColorTransform& parentColor, const geom::Rectangle& clip)
{
    const auto& state = object.render_;
    if (!object.visible_ || object.maskOwner_ != nullptr || (culling_ && !inDamage(state.deviceBounds, clip))) {
        return;
    }
    geom::ColorTransform own = object.colorTransform_;
    own.alphaMultiplier *= object.alpha_;
    geom::ColorTransform color = parentColor.concat(own);
    // With neither a positive multiplier nor a positive offset no pixel can get an alpha above
    // zero, in the children either.
    if (color.alphaMultiplier <= 0 && color.alphaOffset <= 0) {
        return;
    }
    // Filters come before the mask because paintFiltered() handles a mask itself, inside the
    // picture it filters. Both routes, like the cached one, apply blend mode and alpha on their
    // own, so each ends the work here.
    if (!object.filters_.empty()) {
        paintFiltered(cr, object, device, color, clip);
        return;
    }
    if (object.mask_) {
        paintMasked(cr, object, device, color, clip);
        return;
    }
    if (object.cacheAsBitmap_ && device.isAxisAligned() && !offscreen_) {
        paintCached(cr, object, device, color);
        return;
    }
    display::BlendMode mode = object.blendMode_;
    bool layer = mode == display::BlendMode::Layer && groupAlpha(color) < 1;
    bool blended = mode != display::BlendMode::Normal && mode != display::BlendMode::Layer;
    if (!layer && !blended) {
        paintInside(cr, object, device, color, clip);
        return;
    }
    // One picture of the whole object, faded or blended as one.
    cairo_save(cr);
    cairo_push_group(cr);
    // In a faded layer the alpha is taken out here and applied once to the finished group, so
    // overlapping children do not show through each other. For the other modes the alpha goes down
    // with the colour and the group is painted at 1.
    paintInside(cr, object, device, layer ? opaque(color) : color, clip);
    cairo_pop_group_to_source(cr);
    cairo_set_operator(cr, operatorOf(mode));
    cairo_paint_with_alpha(cr, layer ? groupAlpha(color) : 1);
    cairo_restore(cr);
}

void Renderer::paintInside(_cairo* cr, const DisplayObject& object, const geom::Matrix& device,
    const geom::ColorTransform& color, const geom::Rectangle& clip)
{
    if (!covers(device)) {
        return;
    }
    const auto& scroll = object.scrollRect_;
    // The clip is set with the outer matrix, as the visible window stays at the object's origin
    // while the content moves under it. It holds for content and children alike until the restore
    // at the end.
    if (scroll) {
        cairo_save(cr);
        clipToQuad(cr, device, {0, 0, scroll->width, scroll->height});
    }
    geom::Matrix inner = innerOf(object, device, scroll);
    {
        cairo_save(cr);
        // Pictures drawn offscreen count as settled; on the stage the flag from the last measure()
        // decides. The save and restore around it keep the content's changes to the context away
        // from the children.
        Painter painter(cr, inner, color, offscreen_ || !object.render_.linearChanged, this);
        object.paintContent(painter);
        cairo_restore(cr);
    }
    if (const auto* children = object.childList()) {
        for (const auto& child : *children) {
            // paint() makes the same test; here it also spares the matrix product for a child that
            // will not be drawn.
            if (culling_ && child->visible_ && !inDamage(child->render_.deviceBounds, clip)) {
                continue;
            }
            paint(cr, *child, child->matrix_.concat(inner), color, clip);
        }
    }
    if (scroll) {
        cairo_restore(cr);
    }
}

void Renderer::paintCached(
    _cairo* cr, const DisplayObject& object, const geom::Matrix& device, const geom::ColorTransform& color)
{
    auto& state = object.render_;
    if (!state.picture) {
        state.picture = std::make_unique<RasterCache>();
    }
    RasterCache& picture = *state.picture;
    // The key leaves out alpha and position, so an object that only fades or moves reuses its
    // picture. Both are applied when the picture is copied below.
    geom::ColorTransform key = opaque(color);
    geom::Matrix linear{device.a, 0, 0, device.d, 0, 0};
    if (!picture.matches(linear, key, state.pictureVersion, &object)) {
        geom::Rectangle area = object.boundsIn(linear, {.strokes = true, .visual = true, .filterScale = 0})
                                   .roundedOut()
                                   .inflated(kBleed, kBleed);
        if (area.isEmpty()) {
            return;
        }
        cairo_surface_t* surface = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height));
        // The offset lets drawing use the object's coordinates, which may be negative. Unlike a
        // translation in the context, it survives cairo_identity_matrix(), which clipToQuad()
        // calls.
        cairo_surface_set_device_offset(surface, -area.x, -area.y);
        cairo_t* pcr = cairo_create(surface);
        // The whole object, whatever is damaged now, as nothing in it is in motion.
        std::vector<geom::Rectangle> drawing = std::move(drawing_);
        drawing_.clear();
        bool culling = culling_;
        bool offscreen = offscreen_;
        culling_ = false;
        offscreen_ = true;
        paintInside(pcr, object, linear, key, area);
        culling_ = culling;
        offscreen_ = offscreen;
        drawing_ = std::move(drawing);
        cairo_destroy(pcr);
        // Reset before the surface serves as a source, where the offset would move it a second
        // time.
        cairo_surface_set_device_offset(surface, 0, 0);
        picture.store(
            surface, linear, key, state.pictureVersion, &object, static_cast<int>(area.x), static_cast<int>(area.y));
    }
    // Position is rounded to whole pixels so the picture is copied without resampling: a tx of
    // 100.6 and an origin of -3 give 98.
    int x = static_cast<int>(std::lround(device.tx)) + picture.originX();
    int y = static_cast<int>(std::lround(device.ty)) + picture.originY();
    cairo_surface_t* surface = picture.surface();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    cairo_clip(cr);
    cairo_set_operator(cr, operatorOf(object.blendMode_));
    cairo_paint_with_alpha(cr, groupAlpha(color));
    cairo_restore(cr);
}

void Renderer::paintMasked(_cairo* cr, const DisplayObject& object, const geom::Matrix& device,
    const geom::ColorTransform& color, const geom::Rectangle& clip)
{
    const DisplayObject& mask = *object.mask_;
    cairo_save(cr);
    // Content and mask are each painted into a group of their own and then combined.
    cairo_push_group(cr);
    paintInside(cr, object, device, color, clip);
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_push_group(cr);
    // The mask's shape counts wherever it is, in or out of the tree: no culling by last bounds.
    bool culling = culling_;
    culling_ = false;
    // The mask is placed by its own position in the tree, not by the object's matrix.
    // paintInside() is called directly because paint() turns away any object that has a
    // maskOwner_.
    paintInside(cr, mask, mask.concatenatedMatrix().concat(stageMatrix_), {}, clip);
    culling_ = culling;
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_set_source(cr, content);
    cairo_set_operator(cr, operatorOf(object.blendMode_));
    // The content is weighed by the alpha of the mask's picture: 0.8 under a mask of 0.5 comes out
    // as 0.4. The context holds its own reference to the content, but both patterns from
    // cairo_pop_group() must still be released here.
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

void Renderer::paintFiltered(_cairo* cr, const DisplayObject& object, const geom::Matrix& device,
    const geom::ColorTransform& color, const geom::Rectangle& clip)
{
    (void)clip;
    double scale = filterScale();
    double reachX = 0;
    double reachY = 0;
    // Reaches add up because each filter works on the result of the one before and spreads it
    // further.
    for (const auto& filter : object.filters_) {
        display::BitmapFilter::Margin m = filter->margin();
        reachX += std::max(m.left, m.right) * scale;
        reachY += std::max(m.top, m.bottom) * scale;
    }
    // The picture covers the whole object (a blur needs its neighbours), within reach of the surface.
    geom::Rectangle bounds = culling_
        ? object.render_.deviceBounds
        : finishBounds(object, device, object.boundsIn(device, {.strokes = true, .visual = true, .filterScale = 0}));
    // What lies farther from the surface than the summed reach cannot affect a visible pixel, so a
    // huge object does not need a huge picture.
    geom::Rectangle area = bounds.intersection(surfaceRect_.inflated(reachX + 1, reachY + 1));
    area = area.roundedOut();
    if (area.isEmpty()) {
        return;
    }
    int w = static_cast<int>(area.width);
    int h = static_cast<int>(area.height);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_set_device_offset(picture, -area.x, -area.y);
    cairo_t* pcr = cairo_create(picture);
    // The alpha waits until the filters have run, so a glow or shadow fades together with the
    // object.
    geom::ColorTransform inside = opaque(color);
    // The whole picture is needed, not only its damaged parts.
    std::vector<geom::Rectangle> drawing = std::move(drawing_);
    drawing_.clear();
    if (object.mask_) {
        paintMasked(pcr, object, device, inside, area);
    } else {
        paintInside(pcr, object, device, inside, area);
    }
    drawing_ = std::move(drawing);
    cairo_destroy(pcr);
    // Cairo must finish its drawing before the pixels are touched directly, and has to be told
    // with cairo_surface_mark_dirty() once they have changed.
    cairo_surface_flush(picture);
    PixelView view{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture)), w, h,
        cairo_image_surface_get_stride(picture) / 4};
    for (const auto& filter : object.filters_) {
        filter->apply(view, scale);
    }
    cairo_surface_mark_dirty(picture);
    cairo_surface_set_device_offset(picture, 0, 0);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, picture, area.x, area.y);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    display::BlendMode mode = object.blendMode_;
    cairo_set_operator(cr, operatorOf(mode));
    cairo_paint_with_alpha(cr, groupAlpha(color));
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

} // namespace runtime::render
