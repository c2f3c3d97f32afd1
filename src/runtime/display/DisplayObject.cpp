/*
 * Places an object in its parent's space, converts points and bounds between spaces, tests hits
 * and records what must be drawn again. Scales and rotation are kept beside the matrix: their
 * setters rebuild it, while setMatrix works them out from it. Bounds and hits go through the
 * scroll rectangle first, then the object's content, then its children, with defaults here that
 * describe an object with neither. Setters end in invalidateDisplay, which marks the object and
 * its ancestors and passes the change on to the owner of a mask.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/render/RasterCache.h"

#include <cmath>
#include <numbers>

namespace runtime::display {

namespace {
constexpr double kHalfTurn = 180;
constexpr double kFullTurn = 360;

// The remainder keeps the sign of its input, so one step is enough to reach -180 to 180: 270
// becomes -90. Both ends stay as they are, so 540 gives 180 and -180 remains.
double normalizedDegrees(double degrees)
{
    double d = std::fmod(degrees, kFullTurn);
    if (d > kHalfTurn) {
        d -= kFullTurn;
    } else if (d < -kHalfTurn) {
        d += kFullTurn;
    }
    return d;
}

double radians(double degrees) { return degrees * std::numbers::pi / kHalfTurn; }
} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // The mask may outlive this object, and its pointer back must not.
    if (mask_ && mask_->maskOwner_ == this) {
        mask_->maskOwner_ = nullptr;
    }
}

// The position lives only in the matrix, so no rebuild from the scales and rotation is needed.
void DisplayObject::setX(double x)
{
    if (matrix_.tx != x) {
        matrix_.tx = x;
        invalidateDisplay();
    }
}

void DisplayObject::setY(double y)
{
    if (matrix_.ty != y) {
        matrix_.ty = y;
        invalidateDisplay();
    }
}

void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale)
{
    if (scaleX_ != scale) {
        scaleX_ = scale;
        updateMatrix();
    }
}

void DisplayObject::setScaleY(double scale)
{
    if (scaleY_ != scale) {
        scaleY_ = scale;
        updateMatrix();
    }
}

void DisplayObject::setRotation(double degrees)
{
    double d = normalizedDegrees(degrees);
    if (rotation_ != d) {
        rotation_ = d;
        updateMatrix();
    }
}

void DisplayObject::updateMatrix()
{
    // The position is carried over from the old matrix. Skew given through setMatrix is not part
    // of the scales and rotation, so it ends with this rebuild.
    matrix_ = geom::Matrix::compose(scaleX_, scaleY_, radians(rotation_), matrix_.tx, matrix_.ty);
    invalidateDisplay();
}

void DisplayObject::setAlpha(double alpha)
{
    if (alpha_ != alpha) {
        alpha_ = alpha;
        invalidateDisplay();
    }
}

void DisplayObject::setVisible(bool visible)
{
    if (visible_ != visible) {
        visible_ = visible;
        invalidateDisplay();
    }
}

// Measured in the parent's coordinates, so turning an object changes its width and height.
double DisplayObject::width() const { return boundsIn(matrix_, {}).width; }
double DisplayObject::height() const { return boundsIn(matrix_, {}).height; }

void DisplayObject::setWidth(double width)
{
    geom::Rectangle local = boundsIn({}, {});
    // Without any width of its own the object cannot be given one by scaling.
    if (local.width == 0) {
        return;
    }
    if (matrix_.isAxisAligned()) {
        // Works from the unscaled width and keeps the sign, so a mirrored object stays mirrored:
        // local width 50, scale -1 and a wanted width of 100 give -2.
        setScaleX(std::copysign(width / local.width, scaleX_));
        return;
    }
    // The width of a turned object depends on both scales, so the scale is changed in proportion
    // to the present width; a width of 0 gives no ratio.
    double current = this->width();
    if (current != 0) {
        setScaleX(scaleX_ * width / current);
    }
}

void DisplayObject::setHeight(double height)
{
    geom::Rectangle local = boundsIn({}, {});
    if (local.height == 0) {
        return;
    }
    if (matrix_.isAxisAligned()) {
        setScaleY(std::copysign(height / local.height, scaleY_));
        return;
    }
    double current = this->height();
    if (current != 0) {
        setScaleY(scaleY_ * height / current);
    }
}

void DisplayObject::setMatrix(const geom::Matrix& matrix)
{
    // The matrix is kept exactly as given. A negative determinant means a mirror, and it is always
    // put down to scaleY: a = -1 with d = 1 reads back as scaleX 1, scaleY -1 and rotation 180.
    matrix_ = matrix;
    scaleX_ = std::hypot(matrix.a, matrix.b);
    scaleY_ = std::hypot(matrix.c, matrix.d);
    if (matrix.a * matrix.d - matrix.b * matrix.c < 0) {
        scaleY_ = -scaleY_;
    }
    rotation_ = normalizedDegrees(std::atan2(matrix.b, matrix.a) * kHalfTurn / std::numbers::pi);
    invalidateDisplay();
}

void DisplayObject::setColorTransform(const geom::ColorTransform& transform)
{
    if (!(colorTransform_ == transform)) {
        colorTransform_ = transform;
        invalidateDisplay();
    }
}

// Maps content and children into the parent. A scroll rectangle at x 20 brings content at x 20 to
// the object's own x 0.
geom::Matrix DisplayObject::innerMatrix() const
{
    if (!scrollRect_) {
        return matrix_;
    }
    return geom::Matrix::translation(-scrollRect_->x, -scrollRect_->y).concat(matrix_);
}

geom::Matrix DisplayObject::concatenatedMatrix() const
{
    // The stage's coordinates are the global ones; its mapping onto the window is the renderer's.
    if (isStage()) {
        return {};
    }
    // Starts with the plain matrix, because the object's own coordinates lie outside its scroll
    // offset. The ancestors use innerMatrix, because their children lie inside theirs.
    geom::Matrix m = matrix_;
    for (const DisplayObject* p = parent_; p != nullptr && !p->isStage(); p = p->parent_) {
        m = m.concat(p->innerMatrix());
    }
    return m;
}

// Alpha is folded into the alpha multiplier at each level. Unlike concatenatedMatrix, the walk
// takes in the stage as well.
geom::ColorTransform DisplayObject::concatenatedColorTransform() const
{
    geom::ColorTransform own = colorTransform_;
    own.alphaMultiplier *= alpha_;
    for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) {
        geom::ColorTransform up = p->colorTransform_;
        up.alphaMultiplier *= p->alpha_;
        own = up.concat(own);
    }
    return own;
}

void DisplayObject::setFilters(std::vector<Ref<BitmapFilter>> filters)
{
    filters_.clear();
    for (const auto& filter : filters) {
        if (filter) {
            // The clone cuts the tie to the caller's filter, and leaving out nulls lets boundsIn
            // use each entry unchecked.
            filters_.push_back(filter->clone());
        }
    }
    invalidateDisplay();
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask)
{
    if (mask_ == mask) {
        return;
    }
    if (mask.get() == this) {
        throw std::invalid_argument("an object cannot mask itself");
    }
    if (mask_ && mask_->maskOwner_ == this) {
        // Cleared first, so that the mask's own invalidation no longer comes back to this object.
        mask_->maskOwner_ = nullptr;
        mask_->invalidateDisplay();
    }
    mask_ = mask;
    if (mask_) {
        // A mask serves one owner at a time. The former owner drops it through its own setMask,
        // which clears maskOwner_, so this must come before the new owner is written.
        if (mask_->maskOwner_ != nullptr && mask_->maskOwner_ != this) {
            mask_->maskOwner_->setMask(nullptr);
        }
        mask_->maskOwner_ = this;
        mask_->invalidateDisplay();
    }
    invalidateDisplay();
}

void DisplayObject::setBlendMode(BlendMode mode)
{
    if (blendMode_ != mode) {
        blendMode_ = mode;
        invalidateDisplay();
    }
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    if (cacheAsBitmap_ != cache) {
        cacheAsBitmap_ = cache;
        ++render_.pictureVersion;
        invalidateDisplay();
    }
}

void DisplayObject::setScrollRect(const std::optional<geom::Rectangle>& rect)
{
    scrollRect_ = rect;
    invalidateDisplay();
}

Stage* DisplayObject::stage() const { return stage_; }

// Gives the ancestor just below the stage, or the topmost one when there is no stage. An object
// without a parent is its own root.
DisplayObject* DisplayObject::root() const
{
    const DisplayObject* top = this;
    while (top->parent_ != nullptr && !top->parent_->isStage()) {
        top = top->parent_;
    }
    return const_cast<DisplayObject*>(top);
}

geom::Rectangle DisplayObject::boundsIn(const geom::Matrix& toTarget, const BoundsQuery& query) const
{
    // Hidden objects are left out only when visual bounds are asked for; the other bounds still
    // count them.
    if (query.visual && !visible_) {
        return {};
    }
    geom::Matrix inner =
        scrollRect_ ? geom::Matrix::translation(-scrollRect_->x, -scrollRect_->y).concat(toTarget) : toTarget;
    geom::Rectangle result;
    if (scrollRect_) {
        // The scroll window alone sets the bounds, however large or small the content behind it
        // is.
        result = toTarget.apply(geom::Rectangle{0, 0, scrollRect_->width, scrollRect_->height});
    } else {
        geom::Rectangle own = contentBounds(query.strokes);
        if (!own.isEmpty()) {
            result = inner.apply(own);
        }
        result = result.unite(childBounds(inner, query));
    }
    // Each filter grows what the one before it left: margins of 2 and then 3 turn x 10, width 20
    // into x 5, width 30. A filterScale of 0 leaves filters out.
    if (query.filterScale > 0 && !filters_.empty() && !result.isEmpty()) {
        for (const auto& filter : filters_) {
            BitmapFilter::Margin m = filter->margin();
            result = {result.x - m.left * query.filterScale, result.y - m.top * query.filterScale,
                result.width + (m.left + m.right) * query.filterScale,
                result.height + (m.top + m.bottom) * query.filterScale};
        }
    }
    return result;
}

geom::Rectangle DisplayObject::childBounds(const geom::Matrix& /*toTarget*/, const BoundsQuery& /*query*/) const
{
    return {};
}

bool DisplayObject::hitTestChildren(const geom::Point& /*inner*/, bool /*shapeFlag*/) const { return false; }

namespace {
// The transform from this object's coordinates into targetSpace's.
geom::Matrix toSpace(const DisplayObject& object, const DisplayObject* targetSpace)
{
    // Besides saving work, this avoids inverting a matrix that has no inverse, such as one with a
    // scale of 0.
    if (targetSpace == &object) {
        return {};
    }
    // Goes by way of global coordinates; a null targetSpace stops there.
    geom::Matrix m = object.concatenatedMatrix();
    if (targetSpace != nullptr) {
        m = m.concat(targetSpace->concatenatedMatrix().inverted());
    }
    return m;
}
} // namespace

geom::Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    // Null means the object's own space here, whereas toSpace would take it as global, so it is
    // replaced first.
    return boundsIn(toSpace(*this, targetSpace == nullptr ? this : targetSpace), {});
}

geom::Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const
{
    return boundsIn(toSpace(*this, targetSpace == nullptr ? this : targetSpace), {.strokes = false});
}

geom::Rectangle DisplayObject::getVisualBounds(const DisplayObject* targetSpace) const
{
    return boundsIn(toSpace(*this, targetSpace == nullptr ? this : targetSpace),
        {.strokes = true, .visual = true, .filterScale = 1});
}

geom::Point DisplayObject::localToGlobal(const geom::Point& point) const { return concatenatedMatrix().apply(point); }

geom::Point DisplayObject::globalToLocal(const geom::Point& point) const
{
    return concatenatedMatrix().inverted().apply(point);
}

bool DisplayObject::hitTestLocal(const geom::Point& local, bool shapeFlag) const
{
    geom::Point inner = local;
    if (scrollRect_) {
        // The window is tested in the object's own coordinates, before the scroll offset is added
        // to reach the content.
        if (!geom::Rectangle{0, 0, scrollRect_->width, scrollRect_->height}.contains(local)) {
            return false;
        }
        inner = {local.x + scrollRect_->x, local.y + scrollRect_->y};
    }
    if (mask_) {
        // Uses local and not inner, since localToGlobal starts outside the scroll offset. The mask
        // is tested by shape even when the object itself is tested by its box.
        geom::Point global = localToGlobal(local);
        if (!mask_->hitTestPoint(global.x, global.y, true)) {
            return false;
        }
    }
    return hitTestContent(inner.x, inner.y, shapeFlag) || hitTestChildren(inner, shapeFlag);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (!shapeFlag) {
        // The box test takes no account of masks; only the shape test goes through hitTestLocal.
        return boundsIn(concatenatedMatrix(), {}).contains(stageX, stageY);
    }
    return hitTestLocal(globalToLocal({stageX, stageY}), true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    // Compares upright boxes in stage coordinates, so two turned objects can meet here without
    // their shapes touching.
    return boundsIn(concatenatedMatrix(), {}).intersects(other.boundsIn(other.concatenatedMatrix(), {}));
}

double DisplayObject::mouseX() const
{
    // An object off the stage uses the current stage's pointer; with no stage at all the result is
    // 0.
    const Stage* s = stage_ != nullptr ? stage_ : Stage::current();
    return s == nullptr ? 0 : globalToLocal(s->pointer()).x;
}

double DisplayObject::mouseY() const
{
    const Stage* s = stage_ != nullptr ? stage_ : Stage::current();
    return s == nullptr ? 0 : globalToLocal(s->pointer()).y;
}

bool DisplayObject::isInside(const DisplayObject& container) const
{
    // Starts at the object itself, so an object counts as inside itself.
    for (const DisplayObject* p = this; p != nullptr; p = p->parent_) {
        if (p == &container) {
            return true;
        }
    }
    return false;
}

geom::Rectangle DisplayObject::contentBounds(bool /*withStrokes*/) const { return {}; }

void DisplayObject::paintContent(render::Painter& /*painter*/) const {}

bool DisplayObject::hitTestContent(double localX, double localY, bool /*shapeFlag*/) const
{
    // The default takes the whole content box as the shape; a finer test has to replace it.
    return contentBounds(true).contains(localX, localY);
}

void DisplayObject::contentChanged()
{
    // Moves and fades leave the picture version alone, because they change how the picture is
    // shown and not what is in it.
    ++render_.pictureVersion;
    invalidateDisplay();
}

void DisplayObject::invalidateDisplay()
{
    render_.selfDirty = true;
    markChildDirty();
    // A mask shapes its owner's picture, so a change to the mask means drawing the owner again.
    if (maskOwner_ != nullptr) {
        maskOwner_->invalidateDisplay();
    }
}

void DisplayObject::markChildDirty()
{
    for (DisplayObject* p = parent_; p != nullptr; p = p->parent_) {
        // Whoever marked this ancestor also marked those above it, so the walk can stop. Code that
        // clears the flags must not leave a marked object below a cleared ancestor, or later
        // changes would stop short of it. The stop also means that the version rises once per
        // marking, not once per change.
        if (p->render_.childDirty) {
            break;
        }
        p->render_.childDirty = true;
        ++p->render_.pictureVersion;
        // Filters and cached pictures spread or hold their children's pixels: redraw them whole.
        if (!p->filters_.empty() || p->cacheAsBitmap_) {
            p->render_.selfDirty = true;
        }
        if (p->maskOwner_ != nullptr) {
            p->maskOwner_->invalidateDisplay();
        }
    }
}

void DisplayObject::collectPath(std::vector<Ref<core::EventDispatcher>>& ancestors) const
{
    // Nearest parent first, without the object itself. The strong references keep the ancestors
    // alive for as long as the list is held.
    for (DisplayObject* p = parent_; p != nullptr; p = p->parent_) {
        ancestors.push_back(std::static_pointer_cast<core::EventDispatcher>(p->shared_from_this()));
    }
}

void DisplayObject::listenersChanged(std::string_view type, bool any)
{
    // Only the presence of listeners is passed on; losing the last one does not reach the stage
    // from here.
    if (any) {
        Stage::listenBroadcast(type, *this);
    }
}

} // namespace runtime::display
