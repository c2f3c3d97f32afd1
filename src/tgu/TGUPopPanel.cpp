/*
 * Decides what closing a screen means through buffMode, which dispose reads: a retained panel is
 * detached and reset, another is unregistered and disposed. showOutAndRemove switches a panel to
 * the second way before it closes.
 */
#include "tgu/TGUPopPanel.h"

#include "common/center/PopCenter.h"
#include "tkit/utils/Director.h"
#include "tkit/utils/Serializer.h"
#include "tkit/utils/core/Singleton.h"

namespace tgu {

using tkit::utils::core::Singleton;

namespace {

// The panel's runtime class, under which the registry keeps it; callers check for null before
// using it.
const std::type_info* ownClass(TGUPopPanel& panel)
{
    return tkit::utils::Serializer::getClassByObject(panel.self()).type();
}

} // namespace

void TGUPopPanel::showIn()
{
    init();
    AlphaPopPanel::showIn();
}

void TGUPopPanel::popInWith(const Ref<TGUPopPanel>& opener)
{
    if (opener) {
        openPanel = opener;
    }
    popIn();
}

void TGUPopPanel::popIn() { common::center::PopCenter::POP(self<TGUPopPanel>()); }

void TGUPopPanel::showOutAndRemove()
{
    // Set before showOut so that a dispose that follows takes the destroying branch.
    buffMode = false;
    removeIns();
    showOut();
}

void TGUPopPanel::removeIns()
{
    if (const auto* type = ownClass(*this)) {
        Singleton::removeIns(*type);
    }
}

void TGUPopPanel::dispose()
{
    // Leaving the display list or the registry may drop the last other reference, so this one
    // holds the panel until the end.
    const Ref<Object> keep = self();
    if (buffMode) {
        tkit::utils::Director::removeMovie(self<runtime::display::DisplayObject>());
        reset();
        // Skips the base's dispose, so openPanel and the registration stay for the next visit.
        return;
    }
    // A panel left with showOutAndRemove was forgotten when its fade began; the registry may hold its
    // successor by now, which stays.
    if (const auto* type = ownClass(*this); type != nullptr && Singleton::entry(*type) == keep) {
        Singleton::removeIns(*type);
    }
    openPanel = nullptr;
    AlphaPopPanel::dispose();
}

} // namespace tgu
