/*
 * Tells keyboard focus by asking the stage, so an object without one has none.
 */
#include "runtime/display/InteractiveObject.h"

#include "runtime/display/Stage.h"

namespace runtime::display {

bool InteractiveObject::hasFocus() const
{
    Stage* s = stage();
    return s != nullptr && s->focus().get() == this;
}

} // namespace runtime::display
