#pragma once
// A frame sequence of fixed length; every slot is empty until set.

#include "tkit/display/struct/IFrame.h"
#include "tkit/interfaces/IDispose.h"

#include <vector>

namespace tkit::display::structs {

class FrameCollector : public runtime::core::Object, public interfaces::IDispose {
public:
    explicit FrameCollector(int len = 1);

    int length() const { return static_cast<int>(frames_.size()); }
    // An index outside 0..length-1 throws std::out_of_range.
    const runtime::core::Ref<IFrame>& get(int i) const;
    void set(int i, runtime::core::Ref<IFrame> frame);

    // Disposes every frame that can be; a bitmap shared by neighbours is freed once.
    void dispose() override;

private:
    void check(int i) const;

    std::vector<runtime::core::Ref<IFrame>> frames_;
};

} // namespace tkit::display::structs
