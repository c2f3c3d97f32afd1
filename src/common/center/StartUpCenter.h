#pragma once
// The one call with which a host starts the application layer: it prepares the stage, starts the
// optional services on their layers and hands back the layer root.

#include "common/system/AppLayer.h"
#include "runtime/display/Stage.h"

#include <functional>

namespace common::center {

using runtime::core::Ref;

class StartUpCenter {
public:
    // The optional services of start-up, each started on its layer. They belong to the pop-up stack,
    // the tip driver and the cursor driver; until those install their starters here, asking for one
    // writes a debug line and starts nothing.
    struct Services {
        using Starter = std::function<void(const Ref<runtime::display::Sprite>& layer)>;
        Starter popCenter;
        Starter tipDriver;
        Starter cursorDriver;
    };
    static Services& services();

    // The layer root is returned unattached: the host adds it to the stage.
    static Ref<system::AppLayer> startUp(const Ref<runtime::display::Stage>& stage, bool popCenter = false,
        bool tipDriver = false, bool cursorDriver = false, bool showContextMenu = true);

    // Whether the default context menu shows; the desktop runtime has none, so it is only kept.
    static inline bool contextMenuShown = true;
};

} // namespace common::center
