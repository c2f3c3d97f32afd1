#pragma once
// One authored child of a sprite, a clip, a layer or a button state: what it shows, on which frames,
// with which settings and keys.

#include "runtime/clip/Props.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime::clip {

struct TextDef {
    enum class Type { Static, Dynamic, Input };
    enum class Align { Left, Center, Right };
    enum class AutoSize { None, Left, Center, Right };
    Type type = Type::Dynamic;
    geom::Rectangle box;
    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    double leading = 0;
    bool wrap = false;
    bool multiline = false;
    AutoSize autoSize = AutoSize::None;
    bool selectable = false;
    int maxChars = 0;
    std::string restrict;
    bool html = false;
    // The language of the text (`lang=`, a language tag): its glyph forms, shaping and line breaks.
    std::string language;
    std::string text;
};

struct ShapeDef {
    enum class Form { Rect, Circle, Round };
    Form form = Form::Rect;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double radius = 0;
    bool filled = false;
    std::uint32_t fill = 0xFF000000; // ARGB
    bool stroked = false;
    std::uint32_t line = 0xFF000000; // ARGB
    double lineWidth = 1;
};

struct ChildDef {
    // Part: a part of a rig, made by the action clip that poses it.
    enum class Kind { Place, Art, Text, Shape, Part };
    Kind kind = Kind::Place;
    std::string name;
    // Place: the symbol; Art: the art reference as written ("file.svg#id").
    std::string symbol;
    // Place: the rig that the actions it shows play on, when not their own (`rig=`).
    std::string rig;
    // Art: the resolved file and the element id (empty for the whole drawing).
    std::string artFile;
    std::string artId;
    // Part: its pieces of art (its frames), as (file, id).
    std::vector<std::pair<std::string, std::string>> pieces;
    Span span;
    Props props;
    // Sorted by frame.
    std::vector<Key> keys;
    TextDef text;
    ShapeDef shape;
    // Where it was written.
    std::string file;
    int line = 0;
    // A child of a `fixed` layer: the camera leaves it alone.
    bool fixed = false;
};

} // namespace runtime::clip
