#pragma once
// Turns symbols and authored children into display objects: the instance of a symbol (of its registered
// class when it declares one), and each child a timeline places.

#include "runtime/clip/ChildDef.h"
#include "runtime/clip/Symbol.h"
#include "runtime/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::display {
class BitmapFilter;
class DisplayObject;
} // namespace runtime::display

namespace runtime::audio {
class Sound;
}

namespace runtime::clip {

class Library;

class SymbolBuild {
public:
    // The symbol an instance under construction shows: set around the factory call, taken by the
    // instance's own constructed(), so that the authored children exist before a derived class's
    // constructed() goes on after its base.
    struct Pending {
        core::Ref<Library> library;
        std::shared_ptr<const Symbol> symbol;
    };
    static std::optional<Pending> takePending();

    // A new instance of a placeable symbol; never null for a sprite, clip, button or bitmap.
    static core::Ref<display::DisplayObject> instantiate(Library& library, const std::shared_ptr<const Symbol>& symbol);
    // A new object for a child: `shows` overrides the placed symbol (a key's do=). Null when it shows
    // nothing that exists.
    static core::Ref<display::DisplayObject> child(Library& library, const ChildDef& child, const std::string* shows);
    static std::vector<core::Ref<display::BitmapFilter>> filters(const std::vector<FilterDef>& defs);
    static core::Ref<audio::Sound> loadSound(const Symbol& symbol);

private:
    static core::Ref<display::DisplayObject> art(Library& library, const std::string& file, const std::string& id);
    static core::Ref<display::DisplayObject> shape(const ShapeDef& shape);
    static core::Ref<display::DisplayObject> textField(const ChildDef& child);
    static core::Ref<display::DisplayObject> part(Library& library, const ChildDef& child);
};

} // namespace runtime::clip
