/*
 * Turns the "tint" and "tintAmount" props of a display object into one track over its whole colour
 * transform. build removes both props from the list and makes a single track from them, since they
 * describe the same end state. When the tween begins, the track reads the target's transform as
 * the start and derives the end from it; each render then writes a mix of the two back to the
 * target.
 */
#include "runtime/tween/TintPlugin.h"

#include "runtime/core/Convert.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/geom/ColorTransform.h"

#include <algorithm>
#include <optional>

namespace runtime::tween {

namespace {

constexpr double kChannelMax = 255;

geom::ColorTransform blend(const geom::ColorTransform& a, const geom::ColorTransform& b, double t)
{
    // Nothing is clamped here, so a progress above 1 from an overshooting easing runs past the end
    // state.
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return {mix(a.redMultiplier, b.redMultiplier), mix(a.greenMultiplier, b.greenMultiplier),
        mix(a.blueMultiplier, b.blueMultiplier), mix(a.alphaMultiplier, b.alphaMultiplier),
        mix(a.redOffset, b.redOffset), mix(a.greenOffset, b.greenOffset), mix(a.blueOffset, b.blueOffset),
        mix(a.alphaOffset, b.alphaOffset)};
}

// The colour channels of `base` tinted towards `rgb` by `amount`; its alpha channel as it was.
geom::ColorTransform tinted(const geom::ColorTransform& base, std::uint32_t rgb, double amount)
{
    geom::ColorTransform result = base;
    // Each colour channel is scaled down by the share that the tint adds as an offset. For
    // 0xFF0000 at 0.5 the multipliers are 0.5 and the red offset 127.5, so a red of 100 becomes
    // 177.5 and a green of 100 becomes 50.
    result.redMultiplier = result.greenMultiplier = result.blueMultiplier = 1 - amount;
    result.redOffset = amount * ((rgb >> 16) & 0xFF);
    result.greenOffset = amount * ((rgb >> 8) & 0xFF);
    result.blueOffset = amount * (rgb & 0xFF);
    return result;
}

// The colour a transform tints with, as far as it is a tint; white when it is none.
std::uint32_t tintColor(const geom::ColorTransform& transform)
{
    // The inverse of tinted, which gives the three colour channels the same multiplier, so red
    // alone tells the amount. A multiplier of 0.5 with a red offset of 127.5 gives back 127.5 /
    // 0.5 = 255. The check below also keeps the division away from zero.
    double amount = 1 - transform.redMultiplier;
    if (amount <= 0) {
        return 0xFFFFFF;
    }
    auto channel = [amount](double offset) {
        // Rounds to the nearest whole value; the clamp keeps each channel within 8 bits, so the
        // shifted parts cannot run into each other.
        return static_cast<std::uint32_t>(std::clamp(offset / amount, 0.0, kChannelMax) + 0.5);
    };
    return channel(transform.redOffset) << 16 | channel(transform.greenOffset) << 8 | channel(transform.blueOffset);
}

class TintTrack : public Track {
public:
    TintTrack(display::DisplayObject& target, std::optional<std::uint32_t> rgb, double amount)
        : target_(target)
        , rgb_(rgb)
        , amount_(amount)
    {
    }

    std::string_view key() const override { return "colorTransform"; }
    void captureStart() override
    {
        start_ = target_.colorTransform();
        end_ = tinted(start_, rgb_.value_or(tintColor(start_)), amount_);
    }
    void reverse() override
    {
        // The tinted state is worked out from the present one, then the swap makes it the start
        // and the present state the end.
        captureStart();
        std::swap(start_, end_);
    }
    void render(double progress) override { target_.setColorTransform(blend(start_, end_, progress)); }

private:
    display::DisplayObject& target_;
    std::optional<std::uint32_t> rgb_;
    double amount_;
    geom::ColorTransform start_;
    geom::ColorTransform end_;
};

} // namespace

void TintPlugin::build(core::Object& target, Props& props, Tracks& tracks) const
{
    auto* shown = dynamic_cast<display::DisplayObject*>(&target);
    if (shown == nullptr) {
        return;
    }
    // Kept optional so that a tint of 0, which is black, differs from no tint given.
    std::optional<std::uint32_t> rgb;
    std::optional<double> amount;
    std::erase_if(props, [&](const Prop& prop) {
        if (prop.name == "tint") {
            rgb = core::convert::toUint32(prop.value) & 0xFFFFFF;
            return true;
        }
        if (prop.name == "tintAmount") {
            amount = prop.value;
            return true;
        }
        return false;
    });
    if (rgb || amount) {
        tracks.push_back(std::make_unique<TintTrack>(*shown, rgb, amount.value_or(1)));
    }
}

} // namespace runtime::tween
