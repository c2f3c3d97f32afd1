/*
 * Passes new data to the content first and then sizes the background from the content's resulting
 * width and height. Without content, the data is only stored and the tip's size is 0.
 */
#include "common/view/tip/BaseUITip.h"

#include "common/center/TipCenter.h"
#include "tkit/TkitSetting.h"

namespace common::view::tip {

BaseUITip::BaseUITip(Ref<tkit::ui::UIComponent> content)
    : content_(std::move(content))
{
}

void BaseUITip::constructed()
{
    BaseTip::constructed();
    // importData() sizes this background whenever there is content, so it must not run before this
    // step.
    bg = center::TipCenter::getInstance()->createBackground();
    addChild(bg);
    if (content_) {
        addChild(content_);
    }
}

void BaseUITip::importData(const runtime::core::Value& data)
{
    BaseTip::importData(data);
    if (!content_) {
        return;
    }
    // Set before measuring, because new data can change the content's size. With a UIScale of 2,
    // content 300 wide gives the background a width of 150.
    content_->setData(data);
    // The background carries the UI scale itself.
    bg->setWidth(content_->width() / tkit::TkitSetting::UIScale);
    bg->setHeight(content_->height() / tkit::TkitSetting::UIScale);
}

void BaseUITip::resetData()
{
    BaseTip::resetData();
    if (content_) {
        content_->reset();
    }
}

double BaseUITip::tipWidth() const { return content_ ? content_->width() : 0; }

double BaseUITip::tipHeight() const { return content_ ? content_->height() : 0; }

} // namespace common::view::tip
