#pragma once
// A track that moves one numeric property in a straight line.

#include "runtime/tween/Accessor.h"
#include "runtime/tween/Plugin.h"
#include "runtime/tween/Track.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

// A property of a table that a plugin keeps.
struct NamedAccessor {
    std::string_view name;
    Accessor accessor;
};

inline std::optional<Accessor> findAccessor(std::span<const NamedAccessor> table, std::string_view name)
{
    for (const NamedAccessor& entry : table) {
        if (entry.name == name) {
            return entry.accessor;
        }
    }
    return std::nullopt;
}

// Takes out of `props` every value whose property `find` knows, and adds a number track for each.
template <class Find>
void takeNumbers(core::Object& target, Props& props, Tracks& tracks, Find find)
{
    std::erase_if(props, [&](const Prop& prop) {
        std::optional<Accessor> accessor = find(prop.name);
        if (!accessor || !*accessor) {
            return false;
        }
        tracks.push_back(std::make_unique<NumberTrack>(target, prop.name, *accessor, prop.value));
        return true;
    });
}

} // namespace runtime::tween
