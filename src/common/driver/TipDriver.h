#pragma once
// Shows tips while the pointer rests on registered display objects: after a delay the object's tip
// appears on the tip layer, placed by the pointer or the object, kept inside the stage and, when asked,
// following the pointer; it goes when the pointer leaves, the object leaves the stage or is unregistered.

#include "common/view/tip/BaseTip.h"
#include "common/view/tip/TipDirectionType.h"
#include "runtime/core/Event.h"
#include "runtime/core/Value.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "tkit/utils/core/Singleton.h"

#include <unordered_map>

namespace common::driver {

using runtime::core::Ref;
using runtime::display::DisplayObject;

class TipDriver : public tkit::utils::core::Singleton {
public:
    static Ref<TipDriver> getInstance() { return getInstanceOrCreate<TipDriver>(); }

    static constexpr int kDefaultDelay = 100;
    // The margin the stage keeps around a placed tip.
    static constexpr double kStageMargin = 10;
    static constexpr const char* kNotStarted = "需要先开启Tip功能";

    // Keeps the container; without one, the layer root's tip layer.
    void startup(const Ref<runtime::display::Sprite>& container = nullptr);
    // Registers or updates the object's tip; a negative delay is 0. Registering again keeps the watchers.
    void regist(const Ref<DisplayObject>& disobj, const Ref<view::tip::BaseTip>& tip,
        const runtime::core::Value& data = nullptr, int direction = view::tip::TipDirectionType::RIGHT_DOWN,
        bool onObj = false, bool onMouse = true, int delay = kDefaultDelay);
    // Hides the object's tip when it shows, stops watching the object and drops its registration.
    void remove(const Ref<DisplayObject>& disobj);

    // Shows the target's tip now and returns it; nothing for an object not registered.
    Ref<view::tip::BaseTip> showTip(const Ref<DisplayObject>& target);
    // Hides the target's tip and returns it; nothing when no tip shows or the object is not registered.
    Ref<view::tip::BaseTip> hideTip(const Ref<DisplayObject>& target);
    // Whether the target is registered and its data is the data of the tip on show.
    bool isOnTip(const Ref<DisplayObject>& target);

    // Adds the tip on top of the container and places it by the target, or by the pointer without one.
    void tipIn(const Ref<view::tip::BaseTip>& tip, int direction = view::tip::TipDirectionType::UP,
        const Ref<DisplayObject>& target = nullptr);
    void tipOut(const Ref<view::tip::BaseTip>& tip);

    const Ref<view::tip::BaseTip>& currentTip() const { return currentTip_; }
    // How many registered objects are still alive.
    std::size_t registrationCount() const;

private:
    struct Registration {
        // The object itself, held weakly: a registration lapses with its object.
        runtime::core::WeakRef<DisplayObject> key;
        Ref<view::tip::BaseTip> tip;
        runtime::core::Value data;
        int direction = view::tip::TipDirectionType::RIGHT_DOWN;
        bool onObj = false;
        bool onMouse = true;
        int delay = kDefaultDelay;
    };

    void rollOverHandler(runtime::core::Event& event);
    void rollOutHandler(runtime::core::Event& event);
    void removedFromStageHandler(runtime::core::Event& event);
    // The delayed show: the target comes as the request's only argument.
    void delayedShow(const runtime::core::Array& para);
    void watchPointer(DisplayObject& disobj, bool on);
    void watchStage(DisplayObject& disobj, bool on);
    // The live registration of the object, or null; a lapsed entry is dropped on the way.
    Registration* find(const DisplayObject* disobj);
    void prune();

    Ref<runtime::display::Sprite> container_;
    std::unordered_map<const DisplayObject*, Registration> registrations_;
    Ref<view::tip::BaseTip> currentTip_;
    // The object whose tip is on show, so that unregistering it can hide the tip.
    runtime::core::WeakRef<DisplayObject> currentTarget_;
};

} // namespace common::driver
