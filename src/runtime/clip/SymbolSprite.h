#pragma once
// An instance of a `sprite` symbol: a sprite with the symbol's children in place. A class registered
// under a sprite symbol's name derives from it and finds its named children in constructed(), after
// calling the base.

#include "runtime/clip/Symbol.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace runtime::clip {

class SymbolSprite : public display::Sprite {
public:
    // The symbol shown; null for a sprite made in code.
    const std::shared_ptr<const Symbol>& symbol() const { return symbol_; }

protected:
    void constructed() override;

private:
    std::shared_ptr<const Symbol> symbol_;
};

} // namespace runtime::clip
