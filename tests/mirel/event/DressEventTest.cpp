#include "mirel/event/DressEvent.h"

#include "runtime/core/Convert.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using mirel::event::DressEvent;
using runtime::core::make;

// A wardrobe row's request reaches the room around it with its garment id; the figure's own events
// stay on the figure and carry nothing.
TEST(DressEvents, AGarmentRequestBubblesWithItsIdAndAFigureChangeStaysPut)
{
    auto room = make<runtime::display::Sprite>();
    auto row = room->addChild(make<runtime::display::Sprite>());
    std::vector<std::string> heard;
    room->addEventListener(DressEvent::DRESS_ON, [&](runtime::core::Event& event) {
        heard.push_back(event.type() + " " + runtime::core::convert::toString(dynamic_cast<DressEvent&>(event).data));
    });
    room->addEventListener(
        DressEvent::POSER_CHANGE, [&](runtime::core::Event& event) { heard.push_back(event.type()); });

    row->dispatchEvent(DressEvent(DressEvent::DRESS_ON, 11, true));
    DressEvent change(DressEvent::POSER_CHANGE);
    row->dispatchEvent(change);
    EXPECT_EQ(heard, std::vector<std::string>{"dressOn 11"});
    EXPECT_TRUE(change.data.isNull());
    EXPECT_FALSE(change.bubbles());
    EXPECT_EQ(change.clone()->type(), "poserChange");
}

} // namespace
