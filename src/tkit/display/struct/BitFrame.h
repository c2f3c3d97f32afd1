#pragma once
// A cached frame: a bitmap with its whole-pixel offset from the symbol's origin and its label.

#include "tkit/display/struct/IFrame.h"
#include "tkit/interfaces/IDispose.h"

namespace tkit::display::structs {

class BitFrame : public runtime::core::Object, public IFrame, public interfaces::IDispose {
public:
    // Offsets with a fraction are cut toward zero.
    explicit BitFrame(
        runtime::core::Ref<runtime::display::BitmapData> data = nullptr, double floatX = 0, double floatY = 0);

    const runtime::core::Ref<runtime::display::BitmapData>& bitmapData() const override { return data_; }
    void setBitmapData(runtime::core::Ref<runtime::display::BitmapData> data) override { data_ = std::move(data); }
    int floatX() const override { return floatX_; }
    int floatY() const override { return floatY_; }
    void setFloatX(double x);
    void setFloatY(double y);
    const std::optional<std::string>& label() const override { return label_; }
    void setLabel(std::optional<std::string> label) override { label_ = std::move(label); }
    const std::function<void()>& action() const override { return action_; }
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // Frees the pixels of the bitmap.
    void dispose() override;

private:
    int floatX_;
    int floatY_;
    std::optional<std::string> label_;
    std::function<void()> action_;
    runtime::core::Ref<runtime::display::BitmapData> data_;
};

} // namespace tkit::display::structs
