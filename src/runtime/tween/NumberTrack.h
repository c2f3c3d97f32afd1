#pragma once
// A track that moves one numeric property in a straight line.

#include "runtime/tween/Accessor.h"
#include "runtime/tween/Track.h"

#include <string>

namespace runtime::core {
class Object;
}

namespace runtime::tween {

class NumberTrack : public Track {
public:
    NumberTrack(core::Object& target, std::string key, Accessor accessor, double end)
        : target_(target)
        , key_(std::move(key))
        , accessor_(accessor)
        , start_(end)
        , end_(end)
    {
    }

    std::string_view key() const override { return key_; }
    void captureStart() override { start_ = accessor_.get(target_); }
    void reverse() override
    {
        start_ = end_;
        end_ = accessor_.get(target_);
    }
    void render(double progress) override { accessor_.set(target_, start_ + (end_ - start_) * progress); }

private:
    core::Object& target_;
    std::string key_;
    Accessor accessor_;
    double start_;
    double end_;
};

} // namespace runtime::tween
