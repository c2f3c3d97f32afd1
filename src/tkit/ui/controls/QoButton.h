#pragma once
// The skinned push button: a background clip whose frames show five states, an optional caption and
// selected overlay, optional press and hover sounds and an optional text tip.

#include "runtime/clip/MovieClip.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Value.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/UIComponent.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace tkit::ui::controls {

class QoButton : public UIComponent {
public:
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view HOVER = "hover";
    static constexpr std::string_view DOWN = "down";
    static constexpr std::string_view SELECTED = "selected";
    static constexpr std::string_view DISABLED = "disabled";

    explicit QoButton(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    Ref<runtime::text::TextField> text_text;
    Ref<runtime::clip::MovieClip> mc_bg;
    Ref<DisplayObject> img_selected;
    // State name to frame of mc_bg; chosen from the background's frame count when the skin is bound.
    runtime::core::Value frameMap;
    // Pixels the caption moves right and down while pressed.
    int textFloat = 0;
    int originTextX = 0;
    int originTextY = 0;
    std::string sound_click;
    std::string sound_hover;
    double sound_volume = 1;
    // The caption, written back after every frame change.
    std::string inText;
    bool hasTip = false;

    void onSkinComplete() override;
    virtual void mouseHandler(runtime::core::Event& event);
    virtual void touchHandler(runtime::core::Event& event);
    virtual void updateView();
    virtual void gotoStatus();
    virtual void setText(const std::string& text);
    virtual void setTip(const std::string& text = "");
    virtual bool enabled() const { return enabled_; }
    virtual void setEnabled(bool value);
    virtual bool selected() const { return selected_; }
    virtual void setSelected(bool value);
    virtual const std::string& status() const { return status_; }
    // Listens for clicks, or taps in touch mode; remove drops that listener. Returns the button.
    virtual Ref<QoButton> onClick(const runtime::core::Listener& handler = nullptr, bool remove = false);
    virtual void switchSelectStatus(runtime::core::Event* event = nullptr);
    void reset() override;
    void dispose() override;

    // The frame map for a background of the given number of frames.
    static runtime::core::Value frameMapFor(int totalFrames);

    // Registers a button class by name with its fields and its enabled flag, which is read by name where
    // the class is not known (a disabled button is never lit by the touch lighter).
    template <class T>
    static void registerClass(std::string_view qualifiedName)
    {
        static_assert(std::is_base_of_v<QoButton, T>, "a button class");
        runtime::core::Registry::add(
            qualifiedName, typeid(T), [] { return Ref<runtime::core::Object>(runtime::core::make<T>()); },
            withEnabledField(runtime::core::fieldsOf<T>()));
    }

    BOOST_DESCRIBE_CLASS(QoButton, (UIComponent),
        (text_text, mc_bg, img_selected, textFloat, originTextX, originTextY, sound_click, sound_hover, sound_volume,
            inText, hasTip),
        (), ())

protected:
    void constructed() override;

private:
    static runtime::core::FieldList withEnabledField(runtime::core::FieldList fields);
    void pointerAt(std::string_view type);
    void dropTip();

    std::string status_;
    bool enabled_ = false;
    bool selected_ = false;
};

} // namespace tkit::ui::controls
