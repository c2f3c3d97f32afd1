#include "mirel/panel/review/ReviewItem.h"

#include "mirel/panel/LibrarySkin.h"
#include "tkit/utils/Paster.h"

namespace mirel::panel::review {

ReviewItem::ReviewItem(Ref<runtime::display::DisplayObject> /*skin*/)
    : QoSliderListItem(librarySkin(kSymbol, "the story log's row"))
{
}

void ReviewItem::onSkinComplete()
{
    QoSliderListItem::onSkinComplete();
    requireChild(text_name != nullptr, "text_name");
    requireChild(text_text != nullptr, "text_text");
}

void ReviewItem::onData(const runtime::core::Value& datum)
{
    const runtime::core::Value& name = datum["name"];
    const runtime::core::Value& text = datum["text"];
    text_name->setText(name.isString() ? name.asString() : "");
    const std::string html = text.isString() ? text.asString() : "";
    text_text->setHtmlText(html);
    if (text_text->numLines() > kLines) {
        text_text->setHtmlText(tkit::utils::Paster::font(html, nullptr, kSmallSize));
    }
}

} // namespace mirel::panel::review
