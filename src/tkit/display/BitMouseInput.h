#pragma once
// The alpha hit test that a bitmap sprite or clip gains: pointer input follows the pixel under the
// pointer, tested on every few pointer moves while the object is on the stage.

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "tkit/display/BitMouseTester.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace tkit::display {

template <class Base>
class BitMouseInput : public Base {
public:
    template <class... Args>
    explicit BitMouseInput(Args&&... args)
        : Base(std::forward<Args>(args)...)
    {
    }

    // With shapeFlag the pixel under the point must be more opaque than minAlphaValue as well.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const
    {
        if (!shapeFlag) {
            return Base::hitTestPoint(stageX, stageY, false);
        }
        return BitMouseTester::alphaHit(*this, this->bitmap.get(), stageX, stageY, minAlphaValue);
    }

    void dispose() override
    {
        unsubscribe();
        Base::dispose();
    }

    std::uint32_t minAlphaValue = 0;
    std::int32_t moveBuff = 0;

protected:
    void constructed() override
    {
        Base::constructed();
        this->addEventListener(runtime::core::Event::ADDED_TO_STAGE, {this, &BitMouseInput::onAddedToStage});
        this->addEventListener(runtime::core::Event::REMOVED_FROM_STAGE, {this, &BitMouseInput::onRemovedFromStage});
    }

private:
    void onAddedToStage(runtime::core::Event& /*event*/)
    {
        unsubscribe();
        if (auto* stage = this->stage()) {
            auto shared = stage->template self<runtime::display::Stage>();
            shared->addEventListener(runtime::display::MouseEvent::MOUSE_MOVE, {this, &BitMouseInput::onMouseMove});
            stage_ = shared;
        }
    }

    void onRemovedFromStage(runtime::core::Event& /*event*/) { unsubscribe(); }

    void onMouseMove(runtime::core::Event& event)
    {
        if (!BitMouseTester::countMove(moveBuff)) {
            return;
        }
        if (auto* mouse = dynamic_cast<runtime::display::MouseEvent*>(&event)) {
            BitMouseTester::testPointer(*this, hitTestPoint(mouse->stageX(), mouse->stageY(), true));
        }
    }

    void unsubscribe()
    {
        if (auto stage = stage_.lock()) {
            stage->removeEventListener(runtime::display::MouseEvent::MOUSE_MOVE, {this, &BitMouseInput::onMouseMove});
        }
        stage_.reset();
    }

    std::weak_ptr<runtime::display::Stage> stage_;
};

} // namespace tkit::display
