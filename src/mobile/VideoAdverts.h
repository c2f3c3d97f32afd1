#pragma once
// Full-screen and rewarded video adverts of the video network, at a frequency counted in the wrapper's
// shared advert counter, and the network's own banner.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <string>

namespace phone {
class VideoAds;
}

namespace mobile {

class RudAne;

class VideoAdverts : public runtime::core::Object {
public:
    explicit VideoAdverts(RudAne& ane)
        : ane_(ane)
    {
    }

    void init(const std::string& androidGameId, const std::string& iosGameId);
    void showVideo(unsigned frequency);
    void showRewarded();
    void showBanner(unsigned position);
    void hideBanner();

private:
    // The network taken by init(); before it, the one installed.
    phone::VideoAds& network() const;
    void adReceived(runtime::core::Event& notice);
    void adFailed(runtime::core::Event& notice);
    void videoCompleted();

    RudAne& ane_;
    runtime::core::Ref<phone::VideoAds> network_;
    std::uint32_t callNumber_ = 1;
};

} // namespace mobile
