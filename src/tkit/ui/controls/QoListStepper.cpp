/*
 * Turns the pages of a data list from two buttons and shows where the list stands. A click calls
 * the list, and the list's data and page events lead back to update, which reads the page numbers
 * afresh, so the stepper keeps no count of its own.
 */
#include "tkit/ui/controls/QoListStepper.h"

#include "runtime/display/MouseEvent.h"
#include "tkit/event/UIEvent.h"

#include <string>

namespace tkit::ui::controls {

using event::UIEvent;
using runtime::core::Event;
using runtime::display::MouseEvent;

QoListStepper::QoListStepper(Ref<DisplayObject> skin)
    : UIComponent(std::move(skin))
{
}

void QoListStepper::onSkinComplete()
{
    if (btn_pre) {
        btn_prev = btn_pre;
    }
    requireChild(btn_prev != nullptr, "btn_prev");
    requireChild(btn_next != nullptr, "btn_next");
    // Plain clicks, whatever input mode the buttons use.
    btn_prev->addEventListener(MouseEvent::CLICK, {this, &QoListStepper::clickHandler});
    btn_next->addEventListener(MouseEvent::CLICK, {this, &QoListStepper::clickHandler});
}

void QoListStepper::clickHandler(Event& event)
{
    if (!list_) {
        return;
    }
    // Turning the page runs the list's listeners, which may let go of the stepper; it must last
    // until the update below.
    auto keep = self<QoListStepper>();
    if (event.currentTarget() == btn_prev.get()) {
        list_->prevPage();
    } else if (event.currentTarget() == btn_next.get()) {
        list_->nextPage();
    }
    update();
}

void QoListStepper::listHandler(Event&) { update(); }

void QoListStepper::setList(const Ref<QoDataList>& list)
{
    // The old list is left before the new one is joined, so setting the same list again does not
    // leave two registrations. Null just detaches.
    if (list_) {
        list_->removeEventListener(UIEvent::DATA_UPDATE, {this, &QoListStepper::listHandler});
        list_->removeEventListener(UIEvent::PAGE_TURN, {this, &QoListStepper::listHandler});
    }
    list_ = list;
    if (list_) {
        list_->addEventListener(UIEvent::DATA_UPDATE, {this, &QoListStepper::listHandler});
        list_->addEventListener(UIEvent::PAGE_TURN, {this, &QoListStepper::listHandler});
    }
    update();
}

void QoListStepper::update()
{
    // Without a list both numbers are 0: the text reads "1/1" and both buttons end up disabled. On
    // page 1 of 3 only the next button stays enabled.
    const int page = list_ ? list_->curPage() : 0;
    const int pages = list_ ? list_->totalPages() : 0;
    if (text_page) {
        text_page->setText(std::to_string(page == 0 ? 1 : page) + "/" + std::to_string(pages <= 0 ? 1 : pages));
    }
    if (!btn_prev || !btn_next) {
        return;
    }
    btn_prev->setEnabled(true);
    btn_next->setEnabled(true);
    if (page >= pages) {
        btn_next->setEnabled(false);
    }
    if (page <= 1) {
        btn_prev->setEnabled(false);
    }
}

} // namespace tkit::ui::controls
