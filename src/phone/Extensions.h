#pragma once
// The phone extensions in use: one of each kind, the desktop's own forms unless a build for a phone (or
// a test) installs others before the wrapper's first call.

#include "phone/AdManager.h"
#include "phone/AdMob.h"
#include "phone/Browser.h"
#include "phone/Dialogs.h"
#include "phone/GameService.h"
#include "phone/Notifications.h"
#include "phone/RatingPrompt.h"
#include "phone/Share.h"
#include "phone/VideoAds.h"

namespace phone {

struct Extensions {
    runtime::core::Ref<VideoAds> videoAds;
    runtime::core::Ref<AdManager> adManager;
    runtime::core::Ref<AdMob> adMob;
    runtime::core::Ref<RatingPrompt> ratingPrompt;
    runtime::core::Ref<GameService> gameService;
    runtime::core::Ref<Dialogs> dialogs;
    runtime::core::Ref<Notifications> notifications;
    runtime::core::Ref<Share> share;
    runtime::core::Ref<Browser> browser;

    // The forms of this desktop.
    static Extensions desktop();
    // The set in use; the desktop's until install().
    static const Extensions& installed();
    static void install(Extensions extensions);
};

} // namespace phone
