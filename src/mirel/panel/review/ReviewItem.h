#pragma once
// One line of the story log: the speaker's name in a column of its own and what was said beside it.
// Narration has no name. A text too long for the row's three lines is set a size smaller.

#include "runtime/text/TextField.h"
#include "tkit/ui/controls/QoSliderListItem.h"

namespace mirel::panel::review {

using runtime::core::Ref;

class ReviewItem : public tkit::ui::controls::QoSliderListItem {
public:
    static constexpr const char* kSymbol = "ui.ReviewItemUI";
    // The row's lines at the dialogue size, and the size a longer text is set in.
    static constexpr int kLines = 3;
    static constexpr int kSmallSize = 14;
    // From one row's top to the next, as the skin draws its ground: the art of its seam, measured with
    // room for filters, reaches below.
    static constexpr double kRowSpace = 84;

    // Always on kSymbol: the slider list makes its rows without a skin.
    explicit ReviewItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_name;
    Ref<runtime::text::TextField> text_text;

    // A datum {name, text}: the name as plain text, the text as HTML.
    void onData(const runtime::core::Value& datum) override;
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(ReviewItem, (QoSliderListItem), (text_name, text_text), (), ())
};

} // namespace mirel::panel::review
