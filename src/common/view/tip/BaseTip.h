#pragma once
// The base of every tip: a sprite that keeps the data it shows and the gap placement leaves around it.

#include "common/view/tip/ITip.h"
#include "tkit/display/QoSprite.h"

#include <boost/describe.hpp>

namespace common::view::tip {

class BaseTip : public tkit::display::QoSprite, public ITip {
public:
    static constexpr int kDefaultSpace = 10;

    // The gap, in pixels, between the tip and its anchor.
    int space = kDefaultSpace;

    void importData(const runtime::core::Value& data) override;
    // Leaves a new empty object, not nothing.
    void resetData() override;
    // The sprite's displayed size.
    double tipWidth() const override;
    double tipHeight() const override;

    const runtime::core::Value& data() const { return data_; }

    BOOST_DESCRIBE_CLASS(BaseTip, (), (space), (), ())

private:
    runtime::core::Value data_;
};

} // namespace common::view::tip
