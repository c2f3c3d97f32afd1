/*
 * Shows one image at a time in a box, either handed over ready or loaded from an address. The load
 * calls keep a network image outside the box until it completes and then place it, while the fill
 * calls add it at once at the box's size and fade it in again on completion. Both keep the pending
 * image in _netimg, and finished() releases it there before it is shown. Starting another image
 * goes through reset(), which drops the pending and the shown one.
 */
#include "tkit/ui/containers/QoImgContainer.h"

#include "common/SysSetting.h"
#include "common/effect/effects/AlphaEffect.h"
#include "runtime/core/Event.h"
#include "tkit/display/NetBitImg.h"
#include "tkit/utils/Drawer.h"

namespace tkit::ui::containers {

using common::effect::effects::AlphaEffect;
using display::NetBitImg;
using display::NetImg;
using runtime::core::Event;
using runtime::core::make;

QoImgContainer::QoImgContainer(Ref<DisplayObject> skin, bool autoViewSize, double w, double h)
    : UIComponent(std::move(skin), autoViewSize, w, h)
{
}

void QoImgContainer::onSkinComplete()
{
    UIComponent::onSkinComplete();
    // The waiting clip has just been bound from the skin and must not show before a load starts.
    // It is optional: a skin without one leaves mc_waiting null.
    hideWaiting();
}

void QoImgContainer::loadImg(
    const Ref<DisplayObject>& img, bool center, bool keepInContainer, double padding, bool autoReset)
{
    if (autoReset) {
        reset();
    }
    _img = img;
    if (keepInContainer) {
        utils::Drawer::scaleInBox(*img, width() - 2 * padding, height() - 2 * padding);
    }
    // Centring comes after scaling because it uses the final size: an image of 80 by 40 in a box
    // of 100 by 100 lands at x 10, y 30. The box is measured before the image is added, so the
    // image does not count towards an automatic size.
    if (center) {
        img->setX(width() / 2 - img->width() / 2);
        img->setY(height() / 2 - img->height() / 2);
    }
    fadeIn(img);
    addChild(img);
}

void QoImgContainer::loadNetImg(
    const std::string& src, bool center, bool keepInContainer, double padding, bool errorTip)
{
    reset();
    showWaiting();
    startNetImg(make<NetImg>("", 0, 0, errorTip), src, {center, keepInContainer, padding});
}

void QoImgContainer::loadNetBitImg(
    const std::string& src, bool center, bool keepInContainer, double padding, bool errorTip, bool smooth)
{
    reset();
    showWaiting();
    startNetImg(make<NetBitImg>("", 0, 0, errorTip, smooth), src, {center, keepInContainer, padding});
}

void QoImgContainer::startNetImg(const Ref<NetImg>& image, const std::string& src, const Placement& placement)
{
    _netimg = image;
    // The placement and the listener must be in place before load, which may complete inside the
    // call; the handler looks the placement up by image.
    _dic[image] = placement;
    image->addEventListener(Event::COMPLETE, {this, &QoImgContainer::netImgCompleteHandler});
    image->load(src);
}

void QoImgContainer::netImgCompleteHandler(Event& event)
{
    Ref<NetImg> image = finished(event, {this, &QoImgContainer::netImgCompleteHandler});
    if (!image) {
        return;
    }
    Placement placement{true, true, 1};
    if (auto found = _dic.find(image); found != _dic.end()) {
        placement = found->second;
        _dic.erase(found);
    }
    // The reset asked for here spares this image, because finished() has already taken it out of
    // _netimg; otherwise it would be disposed just before being shown.
    loadImg(image, placement.center, placement.keepInContainer, placement.padding, true);
}

Ref<NetImg> QoImgContainer::finished(Event& event, const runtime::core::Listener& handler)
{
    auto* done = dynamic_cast<NetImg*>(event.target());
    if (done == nullptr) {
        return nullptr;
    }
    Ref<NetImg> image = done->self<NetImg>();
    image->removeEventListener(Event::COMPLETE, handler);
    _netimg.reset();
    hideWaiting();
    return image;
}

void QoImgContainer::fillImg(const Ref<DisplayObject>& img, double padding)
{
    reset();
    _img = img;
    img->setWidth(width() - 2 * padding);
    img->setHeight(height() - 2 * padding);
    // The padding is added to where the image already stands: with padding 5 in a box 200 wide, an
    // image at x 0 becomes 190 wide and moves to x 5.
    img->setX(img->x() + padding);
    img->setY(img->y() + padding);
    fadeIn(img);
    addChild(img);
}

void QoImgContainer::fillNetImg(const std::string& src, double padding, bool errorTip)
{
    reset();
    showWaiting();
    // The plain kind starts loading as it is made; its events come later than this call.
    startFillImg(make<NetImg>(src, width() - 2 * padding, height() - 2 * padding, errorTip), "");
}

void QoImgContainer::fillNetBitImg(const std::string& src, double padding, bool errorTip, bool smooth)
{
    reset();
    showWaiting();
    // The address comes through load once the listener is in place, so a cached one completes inside.
    startFillImg(make<NetBitImg>("", width() - 2 * padding, height() - 2 * padding, errorTip, smooth), src);
}

void QoImgContainer::startFillImg(const Ref<NetImg>& image, const std::string& src)
{
    _netimg = image;
    // No reset here: the callers have done it, and another would dispose the image just stored in
    // _netimg.
    loadImg(image, true, true, 0, false);
    image->addEventListener(Event::COMPLETE, {this, &QoImgContainer::fillImgCompleteHandler});
    if (!src.empty()) {
        image->load(src);
    }
}

void QoImgContainer::fillImgCompleteHandler(Event& event)
{
    if (Ref<NetImg> image = finished(event, {this, &QoImgContainer::fillImgCompleteHandler})) {
        fadeIn(image);
    }
}

void QoImgContainer::reset()
{
    hideWaiting();
    // setData also runs this through the base class, so a new datum cancels a pending load and
    // empties the box.
    if (_netimg) {
        // It never completes into the box.
        _dic.erase(_netimg);
        std::exchange(_netimg, nullptr)->dispose();
    }
    if (_img) {
        // An image that someone has moved to another parent stays there; only the reference is
        // dropped.
        if (_img->parent() == this) {
            removeChild(*_img);
        }
        _img.reset();
    }
    UIComponent::reset();
}

runtime::core::Value QoImgContainer::imgSrc() const
{
    // Gives an address only while a load is pending, since finished() clears _netimg on
    // completion.
    if (!_netimg) {
        return runtime::core::Value(nullptr);
    }
    return runtime::core::Value(_netimg->src());
}

void QoImgContainer::showWaiting()
{
    if (mc_waiting) {
        mc_waiting->play();
        mc_waiting->setVisible(true);
    }
}

void QoImgContainer::hideWaiting()
{
    if (mc_waiting) {
        mc_waiting->stop();
        mc_waiting->setVisible(false);
    }
}

void QoImgContainer::fadeIn(const Ref<DisplayObject>& image)
{
    if (!alphaMode && !common::SysSetting::imgContainerAlphaMode) {
        return;
    }
    // A fade of an image taken out runs on to its end, so that its owner gets it back fully seen.
    if (fade_ && fade_->effecting() && fadeOn_ == image.get()) {
        // Two effects must not drive the alpha of one image; this happens when a fill image
        // completes during its first fade. fadeOn_ is only compared, never followed, so it may
        // outlast its image.
        fade_->stopEffect();
    }
    image->setAlpha(0);
    fade_ = make<AlphaEffect>(common::SysSetting::imgContainerAlphaTime, 1);
    fadeOn_ = image.get();
    fade_->startEffect(image);
}

void QoImgContainer::dispose()
{
    if (_netimg) {
        _dic.erase(_netimg);
        std::exchange(_netimg, nullptr)->dispose();
    }
    // reset() lets a fade run on, so it is stopped here.
    if (fade_) {
        fade_->stopEffect();
    }
    UIComponent::dispose();
}

} // namespace tkit::ui::containers
