/*
 * Keeps frames in a vector sized once at construction; get and set both go through the same index
 * check before touching a slot.
 */
#include "tkit/display/struct/FrameCollector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tkit::display::structs {

// A negative length counts as 0, which leaves a sequence where every index throws.
FrameCollector::FrameCollector(int len)
    : frames_(static_cast<std::size_t>(std::max(len, 0)))
{
}

void FrameCollector::check(int i) const
{
    if (i < 0 || i >= length()) {
        throw std::out_of_range(
            "FrameCollector: index " + std::to_string(i) + " outside 0.." + std::to_string(length() - 1));
    }
}

const runtime::core::Ref<IFrame>& FrameCollector::get(int i) const
{
    check(i);
    return frames_[static_cast<std::size_t>(i)];
}

void FrameCollector::set(int i, runtime::core::Ref<IFrame> frame)
{
    check(i);
    frames_[static_cast<std::size_t>(i)] = std::move(frame);
}

void FrameCollector::dispose()
{
    for (const auto& frame : frames_) {
        // The cast gives null for an empty slot as well as for a frame without IDispose, so both
        // are skipped.
        if (auto disposable = std::dynamic_pointer_cast<interfaces::IDispose>(frame)) {
            disposable->dispose();
        }
    }
}

} // namespace tkit::display::structs
