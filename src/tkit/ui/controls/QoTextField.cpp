/*
 * Fills a skin's text field with mark-up and fits its width to the content. Text set as the datum
 * passes through onDataUpdate, while setHtmlText and a loaded file write to the field directly and
 * leave _data as it was. The width limit is read when the skin is bound, so that must come before
 * any sizing.
 */
#include "tkit/ui/controls/QoTextField.h"

#include <algorithm>

namespace tkit::ui::controls {

using runtime::text::TextField;

QoTextField::QoTextField(Ref<DisplayObject> skin, bool centred, bool sizeToText)
    : UIComponent(std::move(skin))
    , centerP(centred)
    , autoTextSize(sizeToText)
{
}

void QoTextField::onSkinComplete()
{
    requireChild(text_text != nullptr, "text_text");
    // Taken before autoSize first narrows the field; read later, it would give the fitted width
    // instead of the limit.
    maxWidth = text_text->width();
}

void QoTextField::setText(std::string_view text) { setData(runtime::core::Value(std::string(text))); }

std::string QoTextField::text() const { return text_text ? text_text->text() : std::string(); }

void QoTextField::setHtmlText(std::string_view html)
{
    if (!text_text) {
        return;
    }
    text_text->setHtmlText(html);
    if (autoTextSize) {
        autoSize();
    }
}

std::string QoTextField::htmlText() const { return text_text ? text_text->htmlText() : std::string(); }

void QoTextField::onDataUpdate()
{
    if (!text_text) {
        return;
    }
    // The datum is read as mark-up even when it came through setText; a datum of nothing empties
    // the field.
    const std::string data = _data.isNothing() ? std::string() : _data.toString();
    if (autoTextSize) {
        text_text->setHtmlText(centerP ? "<p align='center'>" + data + "</p>" : data);
        autoSize();
    } else {
        text_text->setHtmlText(data);
    }
}

void QoTextField::autoSize()
{
    if (!text_text) {
        return;
    }
    // Automatic sizing is off while the widths are set by hand. With a maxWidth of 200, a measured
    // text of 120 gives 126, and one of 300 is held at 200 and has to fit in that width.
    text_text->setAutoSize(TextField::AutoSize::None);
    text_text->setWidth(kMeasureWidth);
    text_text->setWidth(std::min(text_text->textWidth() + kTextPadding, maxWidth));
    text_text->setAutoSize(TextField::AutoSize::Left);
    if (text_text->text().empty()) {
        text_text->setHeight(kEmptyHeight);
    }
}

void QoTextField::readUrl(const std::string& url, bool fillAsHtml)
{
    // Kept in a member because it is needed only when the load completes.
    fillAsHtml_ = fillAsHtml;
    // Only the last file asked for fills the field.
    if (loader_) {
        loader_->stopLoad();
    }
    loader_ = runtime::core::make<net::QoStringLoader>();
    loader_->load(url, {this, &QoTextField::loadComplete}, nullptr, {this, &QoTextField::loadError});
}

void QoTextField::loadComplete()
{
    if (!text_text || !loader_) {
        return;
    }
    const std::string content = loader_->getData().toString();
    if (fillAsHtml_) {
        text_text->setHtmlText(content);
    } else {
        text_text->setText(content);
    }
}

void QoTextField::loadError(runtime::io::ErrorEvent&)
{
    if (text_text) {
        text_text->setText("no data");
    }
}

} // namespace tkit::ui::controls
