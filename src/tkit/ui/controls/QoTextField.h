#pragma once
// An HTML text component that sizes itself to its text up to the width its skin gave it, optionally
// centred, and can fill itself from a text file.

#include "runtime/io/ErrorEvent.h"
#include "runtime/text/TextField.h"
#include "tkit/net/QoStringLoader.h"
#include "tkit/ui/UIComponent.h"

#include <string>
#include <string_view>

namespace tkit::ui::controls {

class QoTextField : public UIComponent {
public:
    // Widths while measuring: a line wide enough for any text, and the room added to the measure.
    static constexpr double kMeasureWidth = 1000;
    static constexpr double kTextPadding = 6;
    static constexpr double kEmptyHeight = 1;

    explicit QoTextField(Ref<DisplayObject> skin = nullptr, bool centred = true, bool sizeToText = true);

    Ref<runtime::text::TextField> text_text;
    // Wraps the text in a centred paragraph when sizing automatically.
    bool centerP;
    // Sizes the field to its text on every change.
    bool autoTextSize;
    // The widest the field grows; the skin field's width once bound.
    double maxWidth = 0;

    // The datum (store, reset, onDataUpdate); reading gives the field's plain text.
    void setText(std::string_view text);
    std::string text() const;
    // Puts the mark-up into the field, sizing it when autoTextSize is on.
    void setHtmlText(std::string_view html);
    std::string htmlText() const;
    // Loads a text file into the field, as mark-up when fillAsHtml; "no data" when it fails.
    void readUrl(const std::string& url, bool fillAsHtml = false);
    // Measures the text on a wide line, then takes its width plus padding up to maxWidth.
    void autoSize();

    void onSkinComplete() override;
    void onDataUpdate() override;

    BOOST_DESCRIBE_CLASS(QoTextField, (UIComponent), (text_text, centerP, autoTextSize, maxWidth), (), ())

private:
    void loadComplete();
    void loadError(runtime::io::ErrorEvent& event);

    bool fillAsHtml_ = false;
    Ref<net::QoStringLoader> loader_;
};

} // namespace tkit::ui::controls
