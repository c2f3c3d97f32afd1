/*
 * Makes the display object for a symbol or for one authored child. Bitmaps are made directly; for
 * other symbols instantiate() leaves the library and symbol in a single static slot, calls a
 * factory, and the new object's constructed() collects them with takePending(). child() picks the
 * builder by kind and comes back to instantiate() for placed symbols, so building nests as deep as
 * the symbols do. This works because an object empties the slot before it builds its own children.
 * Filters and sounds are converted separately and do not use the slot.
 */
#include "runtime/clip/SymbolBuild.h"

#include "runtime/audio/Sound.h"
#include "runtime/clip/ArtCache.h"
#include "runtime/clip/Library.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/clip/SimpleButton.h"
#include "runtime/clip/SymbolSprite.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BlurFilter.h"
#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SvgArt.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace runtime::clip {

namespace {

// The hand-over between a factory call and the constructed() of the object it makes; game thread only.
std::optional<SymbolBuild::Pending>& pendingSlot()
{
    static std::optional<SymbolBuild::Pending> slot;
    return slot;
}

// Clears the hand-over when the factory returns, also when the object never took it.
class PendingScope {
public:
    explicit PendingScope(SymbolBuild::Pending pending) { pendingSlot() = std::move(pending); }
    // Running in the destructor, this also clears the slot when the factory throws, so a later
    // object made in code cannot pick up a stale symbol.
    ~PendingScope() { pendingSlot().reset(); }
    PendingScope(const PendingScope&) = delete;
    PendingScope& operator=(const PendingScope&) = delete;
};

// Gives one 8-bit channel as 0 to 255: channel(0x80FF0000, 24) is 128.
double channel(std::uint32_t argb, unsigned shift) { return static_cast<double>((argb >> shift) & 0xFFU); }

} // namespace

std::optional<SymbolBuild::Pending> SymbolBuild::takePending()
{
    std::optional<Pending> taken = std::move(pendingSlot());
    // Moving from an optional leaves it engaged, so the reset is what empties the slot. An object
    // made in code during the rest of the construction then finds nothing pending.
    pendingSlot().reset();
    return taken;
}

core::Ref<display::DisplayObject> SymbolBuild::instantiate(
    Library& library, const std::shared_ptr<const Symbol>& symbol)
{
    // Returns before the scope is opened: a Bitmap gets its pixels as an argument and would leave
    // the slot untaken.
    if (symbol->kind == Symbol::Kind::Bitmap) {
        return core::make<display::Bitmap>(library.createBitmapData(symbol->name));
    }
    // The slot must stay filled until the factory has run constructed(), so the scope lasts to the
    // end of this function.
    PendingScope scope(Pending{library.self<Library>(), symbol});
    if (symbol->hasClass) {
        const std::string& registered = symbol->registeredClass();
        if (auto object = core::Registry::create(registered)) {
            // A clip's class must be a MovieClip and the class of another kind a SymbolSprite; an
            // object that is neither is dropped and a built-in type made instead.
            bool fits = symbol->kind == Symbol::Kind::Clip ? core::cast<MovieClip>(object) != nullptr
                                                           : core::cast<SymbolSprite>(object) != nullptr;
            if (fits) {
                return core::cast<display::DisplayObject>(object);
            }
            core::Log::debug("[clip] the class {} of {} is no {}: shown without it", registered, symbol->name,
                symbol->kind == Symbol::Kind::Clip ? "MovieClip" : "SymbolSprite");
        } else {
            core::Log::debug("[clip] no class registered as {} for {}: shown without it", registered, symbol->name);
        }
        // The rejected object may already have taken the hand-over in its own constructed(), so
        // the slot is filled again for the fallback below.
        pendingSlot() = Pending{library.self<Library>(), symbol};
    }
    switch (symbol->kind) {
    case Symbol::Kind::Clip:
        return core::make<MovieClip>();
    case Symbol::Kind::Button:
        return core::make<SimpleButton>();
    default:
        return core::make<SymbolSprite>();
    }
}

core::Ref<display::DisplayObject> SymbolBuild::child(Library& library, const ChildDef& child, const std::string* shows)
{
    switch (child.kind) {
    case ChildDef::Kind::Place: {
        auto symbol = library.find(shows != nullptr ? *shows : child.symbol);
        // The rig is applied after the lookup, so it also holds for a symbol that `shows` put in
        // place of the child's own.
        if (symbol && !child.rig.empty()) {
            symbol = library.onRig(symbol, child.rig);
        }
        // An unknown symbol name gives null rather than an empty object, and the caller has to
        // handle that.
        return symbol ? instantiate(library, symbol) : nullptr;
    }
    case ChildDef::Kind::Art:
        return art(library, child.artFile, child.artId);
    case ChildDef::Kind::Text:
        return textField(child);
    case ChildDef::Kind::Shape:
        return shape(child.shape);
    case ChildDef::Kind::Part:
        return part(library, child);
    }
    return nullptr;
}

core::Ref<display::DisplayObject> SymbolBuild::art(Library& library, const std::string& file, const std::string& id)
{
    auto shape = core::make<display::Shape>();
    const ArtCache::Piece& piece = library.art().piece(file, id);
    // Without art the shape is returned with nothing drawn, so an art child is never null.
    if (piece.art) {
        shape->graphics().drawSvg(piece.art, piece.placement);
    }
    return shape;
}

core::Ref<display::DisplayObject> SymbolBuild::part(Library& library, const ChildDef& child)
{
    auto sprite = core::make<display::Sprite>();
    // Child i of the sprite is piece i, one for each frame of the part. All of them are added
    // here; choosing the one to show is left to the code that applies the frame.
    for (const auto& [file, id] : child.pieces) {
        sprite->addChild(art(library, file, id));
    }
    return sprite;
}

core::Ref<display::DisplayObject> SymbolBuild::shape(const ShapeDef& def)
{
    auto shape = core::make<display::Shape>();
    display::Graphics& g = shape->graphics();
    if (def.stroked) {
        // Colours are ARGB while Graphics takes RGB and an alpha from 0 to 1: 0x80FF0000 becomes
        // colour 0xFF0000 with alpha 128/255, about 0.5.
        g.lineStyle(def.lineWidth, def.line & 0xFFFFFFU, channel(def.line, 24) / 255);
    }
    if (def.filled) {
        g.beginFill(def.fill & 0xFFFFFFU, channel(def.fill, 24) / 255);
    }
    switch (def.form) {
    case ShapeDef::Form::Rect:
        g.drawRect(def.x, def.y, def.width, def.height);
        break;
    case ShapeDef::Form::Round:
        // The corner argument is a full width, not a radius: a radius of 5 is passed as 10.
        g.drawRoundRect(def.x, def.y, def.width, def.height, def.radius * 2);
        break;
    case ShapeDef::Form::Circle:
        g.drawCircle(def.x, def.y, def.radius);
        break;
    }
    if (def.filled) {
        g.endFill();
    }
    return shape;
}

core::Ref<display::DisplayObject> SymbolBuild::textField(const ChildDef& child)
{
    const TextDef& def = child.text;
    auto field = core::make<text::TextField>();
    text::TextFormat format;
    // An empty font name leaves the format's font unset, as a leading of 0 does for the leading
    // further down.
    if (!def.font.empty()) {
        format.font = def.font;
    }
    format.size = def.size;
    format.color = def.color;
    format.bold = def.bold;
    format.italic = def.italic;
    format.align = def.align == TextDef::Align::Center ? text::TextAlign::Center
        : def.align == TextDef::Align::Right           ? text::TextAlign::Right
                                                       : text::TextAlign::Left;
    if (def.leading != 0) {
        format.leading = def.leading;
    }
    field->setDefaultTextFormat(format);
    field->setType(def.type == TextDef::Type::Input ? text::TextField::Type::Input : text::TextField::Type::Dynamic);
    // Input text is selectable whatever the definition says.
    field->setSelectable(def.selectable || def.type == TextDef::Type::Input);
    field->setWordWrap(def.wrap);
    field->setMultiline(def.multiline);
    field->setTextLanguage(def.language);
    field->setWidth(def.box.width);
    field->setHeight(def.box.height);
    field->setMaxChars(def.maxChars);
    if (!def.restrict.empty()) {
        field->setRestrict(def.restrict);
    }
    if (def.html) {
        field->setHtmlText(def.text);
    } else {
        field->setText(def.text);
    }
    // Indexed by the numeric value of def.autoSize, so the entries must keep the order of that
    // enum.
    static constexpr std::array<text::TextField::AutoSize, 4> kAutoSizes{text::TextField::AutoSize::None,
        text::TextField::AutoSize::Left, text::TextField::AutoSize::Center, text::TextField::AutoSize::Right};
    field->setAutoSize(kAutoSizes[static_cast<std::size_t>(def.autoSize)]);
    if (def.type == TextDef::Type::Static) {
        // Static text is only a picture to the pointer and must not become the target of mouse
        // events.
        field->setMouseEnabled(false);
    }
    return field;
}

std::vector<core::Ref<display::BitmapFilter>> SymbolBuild::filters(const std::vector<FilterDef>& defs)
{
    std::vector<core::Ref<display::BitmapFilter>> list;
    for (const FilterDef& def : defs) {
        const auto& n = def.numbers;
        switch (def.kind) {
        case FilterDef::Kind::Glow: // alpha, blur, strength
            // The definition has one blur number, passed for both axes; the shadow does the same
            // with n[3], while the blur filter has a number for each axis.
            list.push_back(core::make<display::GlowFilter>(def.color, n[0], n[1], n[1], n[2]));
            break;
        case FilterDef::Kind::Shadow: // distance, angle, alpha, blur
            list.push_back(core::make<display::DropShadowFilter>(n[0], n[1], def.color, n[2], n[3], n[3]));
            break;
        case FilterDef::Kind::Blur:
            list.push_back(core::make<display::BlurFilter>(n[0], n[1]));
            break;
        case FilterDef::Kind::ColorMatrix: {
            display::ColorMatrixFilter::Matrix matrix{};
            // Copies no more than the shorter of the two arrays holds; entries not covered stay 0
            // from the initialiser.
            std::copy_n(n.begin(), std::min(n.size(), matrix.size()), matrix.begin());
            list.push_back(core::make<display::ColorMatrixFilter>(matrix));
            break;
        }
        }
    }
    return list;
}

core::Ref<audio::Sound> SymbolBuild::loadSound(const Symbol& symbol)
{
    // Each call makes a new Sound; nothing is cached here.
    auto sound = core::make<audio::Sound>(symbol.path);
    sound->setName(symbol.name);
    return sound;
}

} // namespace runtime::clip
