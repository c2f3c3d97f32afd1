#pragma once
// The base of the device portal's windows: a panel built anew for each showing, its skin made from a
// library symbol and centred on the stage.

#include "tgu/TGUPopPanel.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace portal::device {

class PortalWindow : public tgu::TGUPopPanel {
public:
    explicit PortalWindow(std::string symbol);

protected:
    using Buttons = std::vector<runtime::core::Ref<tgu::ui::controller::QoLightButton>>;

    // One button for each caption, in order; the buttons past the captions are hidden.
    static void showButtons(const Buttons& buttons, const std::vector<std::string>& captions);
    // The place in the list of the button whose click this is.
    static std::optional<std::size_t> clicked(const Buttons& buttons, const runtime::core::Event& event);

    // The skin symbol made and bound by the derived class's component; a symbol missing from the library
    // is a SkinError naming it.
    template <class UI>
    runtime::core::Ref<UI> buildSkin()
    {
        try {
            auto ui = runtime::core::make<UI>(skinSymbol());
            place(ui);
            return ui;
        } catch (...) {
            // The resize registry would otherwise keep a window that could not be built.
            dispose();
            throw;
        }
    }
    void stageResizeAndKeepInCenter() override;

private:
    runtime::core::Ref<runtime::display::DisplayObject> skinSymbol();
    void place(const runtime::core::Ref<tkit::ui::UIComponent>& ui);

    std::string symbol_;
};

} // namespace portal::device
