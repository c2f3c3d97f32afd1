#pragma once
// A skinned box that shows one image inside its bounds, a display object or a picture by address: shrunk
// to fit and centred, or stretched over it, with a waiting clip while a picture loads and an optional fade.

#include "runtime/clip/MovieClip.h"
#include "runtime/core/Value.h"
#include "tkit/display/NetImg.h"
#include "tkit/ui/UIComponent.h"

#include <map>
#include <string>

namespace common::effect::effects {
class AlphaEffect;
}

namespace tkit::ui::containers {

class QoImgContainer : public UIComponent {
public:
    // The waiting clip; the box works without it.
    Ref<runtime::clip::MovieClip> mc_waiting;
    // Fade new images in, in this box.
    bool alphaMode = false;

    explicit QoImgContainer(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // Stops and hides the waiting clip.
    void onSkinComplete() override;

    // Shows the object, shrunk into the box less the margin on each side (never enlarged) and centred.
    void loadImg(const Ref<DisplayObject>& img, bool center = true, bool keepInContainer = true, double padding = 1,
        bool autoReset = true);
    // Loads the address and, once it completes (failed or not), places it as loadImg does.
    void loadNetImg(const std::string& src, bool center = true, bool keepInContainer = true, double padding = 1,
        bool errorTip = true);
    // The same through the bitmap cache: a cached address fills the box before this returns.
    void loadNetBitImg(const std::string& src, bool center = true, bool keepInContainer = true, double padding = 1,
        bool errorTip = true, bool smooth = true);
    // Stretches the object over the box less the margin, proportions not kept.
    void fillImg(const Ref<DisplayObject>& img, double padding = 0);
    // A network image of the box's size less the margin, placed at once and filled in when it arrives.
    void fillNetImg(const std::string& src, double padding = 0, bool errorTip = true);
    void fillNetBitImg(const std::string& src, double padding = 0, bool errorTip = true, bool smooth = true);

    // Empties the box: the waiting clip stops, a pending network image is disposed, the image is taken out.
    void reset() override;

    // The address of the pending network image; null when there is none.
    runtime::core::Value imgSrc() const;
    // The image shown, or null.
    const Ref<DisplayObject>& img() const { return _img; }

    void dispose() override;

    BOOST_DESCRIBE_CLASS(QoImgContainer, (UIComponent), (mc_waiting, alphaMode), (), ())

private:
    struct Placement {
        bool center;
        bool keepInContainer;
        double padding;
    };

    void startNetImg(const Ref<display::NetImg>& image, const std::string& src, const Placement& placement);
    void startFillImg(const Ref<display::NetImg>& image, const std::string& src);
    void netImgCompleteHandler(runtime::core::Event& event);
    void fillImgCompleteHandler(runtime::core::Event& event);
    // The network image that announced "complete", no longer listened to nor pending.
    Ref<display::NetImg> finished(runtime::core::Event& event, const runtime::core::Listener& handler);
    void showWaiting();
    void hideWaiting();
    void fadeIn(const Ref<DisplayObject>& image);

    Ref<DisplayObject> _img;
    std::map<Ref<display::NetImg>, Placement> _dic;
    Ref<display::NetImg> _netimg;
    // The fade of the image shown last, stopped before another starts on the same image.
    Ref<common::effect::effects::AlphaEffect> fade_;
    // What fade_ was started on; only compared, never followed.
    const DisplayObject* fadeOn_ = nullptr;
};

} // namespace tkit::ui::containers
