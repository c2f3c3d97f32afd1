#include "runtime/clip/SymbolSprite.h"

#include "runtime/clip/Library.h"
#include "runtime/clip/SymbolBuild.h"
#include "runtime/clip/TimelineState.h"

namespace runtime::clip {

void SymbolSprite::constructed()
{
    Sprite::constructed();
    auto pending = SymbolBuild::takePending();
    if (!pending) {
        return;
    }
    symbol_ = std::move(pending->symbol);
    setScale9Grid(symbol_->grid);
    // One frame: the children are made once and nothing moves them afterwards.
    TimelineState(*this, pending->library, pending->library->index(*symbol_)).show(1, nullptr, false);
}

} // namespace runtime::clip
