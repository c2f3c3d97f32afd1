#pragma once
// The base of every game screen: a fading pop-up panel kept, by default, as the single instance of its
// class between visits, with a hook before each show-in and one after each show-out.

#include "common/view/panel/AlphaPopPanel.h"
#include "tkit/interfaces/IReset.h"

#include <string>

namespace tgu {

using runtime::core::Ref;

// A screen gives itself `static Ref<X> getIns() { return Singleton::getInstanceOrCreate<X>(); }`; the
// registry then serves it as a plain map from its class to its one instance.
class TGUPopPanel : public common::view::panel::AlphaPopPanel, public tkit::interfaces::IReset {
public:
    // A view identifier the panel can carry.
    std::string vid;
    // On: closing only detaches and resets the panel, which stays its class's registered instance. Off:
    // closing destroys it and forgets its registration. A screen sets it in its constructor.
    bool buffMode = true;
    // The panel that opened this one; cleared when the panel is destroyed.
    Ref<TGUPopPanel> openPanel;

    // init, then the fade-in.
    void showIn() override;
    // Keeps a given opener in openPanel (none keeps the one set before), then popIn.
    virtual void popInWith(const Ref<TGUPopPanel>& opener = nullptr);
    // Shows the panel through the pop-up stack.
    virtual void popIn();
    // Runs when a retained panel is closed; empty here.
    void reset() override {}
    // Runs before every show-in; empty here.
    virtual void init() {}
    // Closes the panel for good: buffering off, the registration forgotten at once, then showOut.
    virtual void showOutAndRemove();
    // Makes the registry forget the instance registered for this panel's own class.
    virtual void removeIns();
    // Retained: detached and reset, nothing else. Not retained: forgets its registration (when it is still
    // the registered one), clears openPanel and is disposed whole.
    void dispose() override;

protected:
    // Screens are never centred: they stay where they were put.
    void stageResizeAndKeepInCenter() override {}
};

} // namespace tgu
