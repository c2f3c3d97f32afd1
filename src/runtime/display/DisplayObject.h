#pragma once
// Anything that can stand in the display tree: its place, scale, turn, opacity and colour, its effects
// (filters, mask, blend mode, scroll rectangle), its bounds and hit tests, and the hooks through which a
// subclass describes, paints and hit-tests its own content.

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"
#include "runtime/display/BlendMode.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::render {
class Painter;
class RasterCache;
class Renderer;
} // namespace runtime::render

namespace runtime::display {

using core::make;
using core::Ref;
using core::WeakRef;

class BitmapFilter;
class DisplayObjectContainer;
class Stage;

class DisplayObject : public core::EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return matrix_.tx; }
    void setX(double x);
    double y() const { return matrix_.ty; }
    void setY(double y);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    void setScaleX(double scale);
    double scaleY() const { return scaleY_; }
    void setScaleY(double scale);
    // Degrees, clockwise, kept in -180..180.
    // Turn, opacity and visibility may be taken over by a class (a sprite that shows a turned picture
    // instead of turning, a box whose opacity its backdrop follows); tweens and other code reach them
    // through the class.
    virtual double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);
    virtual double alpha() const { return alpha_; }
    virtual void setAlpha(double alpha);
    virtual bool visible() const { return visible_; }
    virtual void setVisible(bool visible);

    // The size of the bounds in the parent's coordinates; setting one scales the object to it (a text
    // field resizes its box instead). A class with a size of its own overrides both halves, and is then
    // measured by it wherever it is measured.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);

    // The transform into the parent's coordinates (setting it updates scale and rotation).
    const geom::Matrix& matrix() const { return matrix_; }
    void setMatrix(const geom::Matrix& matrix);
    const geom::ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const geom::ColorTransform& transform);
    // Into stage coordinates, and the colour change with every ancestor's (alpha included).
    geom::Matrix concatenatedMatrix() const;
    geom::ColorTransform concatenatedColorTransform() const;

    const std::vector<Ref<BitmapFilter>>& filters() const { return filters_; }
    void setFilters(std::vector<Ref<BitmapFilter>> filters);
    // Only the parts of this object under the mask's shape show; the mask itself is not drawn.
    const Ref<DisplayObject>& mask() const { return mask_; }
    void setMask(const Ref<DisplayObject>& mask);
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode);
    // The object and everything inside it are kept as one picture at device scale, drawn again only when
    // something inside changes; moving it copies the picture. It fades as one picture too.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache);
    // The object shows this window of its own coordinates, moved to its origin.
    const std::optional<geom::Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(const std::optional<geom::Rectangle>& rect);
    // The authored nine-slice grid, kept for the components that stretch by it.
    const std::optional<geom::Rectangle>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(const std::optional<geom::Rectangle>& grid) { scale9Grid_ = grid; }

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    // The document this object belongs to: on the stage, the stage's child that holds it (the game's
    // root or timeline); off the stage, the topmost container above it. The stage's root is itself.
    DisplayObject* root() const;

    // Bounds in the coordinates of targetSpace (this object when null), strokes included; filters are not.
    geom::Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The same without strokes.
    geom::Rectangle getRect(const DisplayObject* targetSpace) const;
    // The bounds with the margins of the filters on this object and below it: what drawing it covers.
    geom::Rectangle getVisualBounds(const DisplayObject* targetSpace) const;
    geom::Point localToGlobal(const geom::Point& point) const;
    geom::Point globalToLocal(const geom::Point& point) const;
    // Stage coordinates; with shapeFlag the object's drawn shape counts, else its bounds.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;
    // The pointer in this object's coordinates.
    double mouseX() const;
    double mouseY() const;

    // True when this object is inside `container` (or is it).
    bool isInside(const DisplayObject& container) const;

protected:
    // ---- hooks for subclasses ----
    // The bounds of the object's own content, without children, in its coordinates.
    virtual geom::Rectangle contentBounds(bool withStrokes) const;
    // Paints the object's own content; the painter carries the transform into device pixels.
    virtual void paintContent(render::Painter& painter) const;
    // Whether a point of the object's own coordinates lies on its content (its shape with shapeFlag).
    virtual bool hitTestContent(double localX, double localY, bool shapeFlag) const;
    // Tells the renderer that the content changed and must be drawn again.
    void contentChanged();

    // What a bounds query counts: strokes, and for drawing, only visible objects with their filters'
    // margins at filterScale (0: no margins).
    struct BoundsQuery {
        bool strokes = true;
        bool visual = false;
        double filterScale = 0;
    };
    // The bounds of children, and whether a point of the inner coordinates hits one; containers override
    // them.
    virtual geom::Rectangle childBounds(const geom::Matrix& toTarget, const BoundsQuery& query) const;
    virtual bool hitTestChildren(const geom::Point& inner, bool shapeFlag) const;
    void collectPath(std::vector<Ref<core::EventDispatcher>>& ancestors) const override;
    void listenersChanged(std::string_view type, bool any) override;

    // Marks this object for a redraw of its old and new area at the next render.
    void invalidateDisplay();

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class StageInput;
    friend class render::Painter;
    friend class render::Renderer;

    void updateMatrix();
    // This object's bounds with its local coordinates mapped by toTarget.
    geom::Rectangle boundsIn(const geom::Matrix& toTarget, const BoundsQuery& query) const;
    // The transform of the children and content into the parent's coordinates (the scroll offset first).
    geom::Matrix innerMatrix() const;
    // Whether a point of the local coordinates hits the object, honouring its scroll window and mask.
    bool hitTestLocal(const geom::Point& local, bool shapeFlag) const;
    void markChildDirty();
    bool isStage() const { return isStage_; }

    std::string name_;
    geom::Matrix matrix_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    geom::ColorTransform colorTransform_;
    std::vector<Ref<BitmapFilter>> filters_;
    Ref<DisplayObject> mask_;
    DisplayObject* maskOwner_ = nullptr;
    BlendMode blendMode_ = BlendMode::Normal;
    bool cacheAsBitmap_ = false;
    std::optional<geom::Rectangle> scrollRect_;
    std::optional<geom::Rectangle> scale9Grid_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    bool isStage_ = false;

    // The children, for the renderer's walks (none for a leaf).
    virtual const std::vector<Ref<DisplayObject>>* childList() const { return nullptr; }

    // What the renderer knows of the last frame it drew.
    struct RenderState {
        geom::Rectangle deviceBounds; // everything this object covered, in device pixels
        geom::Matrix deviceMatrix;
        bool selfDirty = true;      // its old and new area must be redrawn
        bool childDirty = true;     // something below it changed
        bool linearChanged = false; // scale or turn changed since the last frame
        bool drawn = false;
        std::unique_ptr<render::RasterCache> cache;   // the content as a device-scale picture
        std::unique_ptr<render::RasterCache> picture; // the whole object, when cacheAsBitmap
        std::uint64_t pictureVersion = 0;             // grows when anything inside it changes
    } mutable render_;
};

} // namespace runtime::display
