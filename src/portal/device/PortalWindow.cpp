/*
 * Makes a window's skin from its symbol, puts the skin's middle on the window's origin, and
 * matches a row of buttons to captions and clicks.
 */
#include "portal/device/PortalWindow.h"

#include "common/utils/StageLocator.h"
#include "common/view/LibrarySkin.h"

namespace portal::device {

PortalWindow::PortalWindow(std::string symbol)
    : symbol_(std::move(symbol))
{
    buffMode = false;
}

runtime::core::Ref<runtime::display::DisplayObject> PortalWindow::skinSymbol()
{
    return common::view::LibrarySkin::create(symbol_, "the portal's window");
}

void PortalWindow::place(const runtime::core::Ref<tkit::ui::UIComponent>& ui)
{
    const auto middle = common::utils::StageLocator::boundsMiddle(*ui);
    // Bounds with their middle at (200, 150) give the position (-200, -150).
    ui->setPosition(-middle.x, -middle.y);
    addChild(ui);
    stageResizeAndKeepInCenter();
}

void PortalWindow::showButtons(const Buttons& buttons, const std::vector<std::string>& captions)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With four captions and six buttons, buttons 0 to 3 show and 4 and 5 hide; captions
        // beyond the last button are dropped.
        buttons[i]->setVisible(i < captions.size());
        if (i < captions.size()) {
            buttons[i]->setText(captions[i]);
        }
    }
}

std::optional<std::size_t> PortalWindow::clicked(const Buttons& buttons, const runtime::core::Event& event)
{
    // Buttons are matched by identity, not by caption, so equal captions cause no mix-up.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].get() == event.currentTarget()) {
            return i;
        }
    }
    return std::nullopt;
}

void PortalWindow::stageResizeAndKeepInCenter() { BasePopPanel::stageResizeAndKeepInCenter(); }

} // namespace portal::device
