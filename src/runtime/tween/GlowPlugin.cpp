/*
 * Animates a glow filter as a single track, however many glow values the tween names. build()
 * gathers the values into a GlowGoal, and GlowTrack fills the gaps from the object's present glow
 * when it captures its start. Each render mixes all five settings, builds a fresh filter and puts
 * it in the place of the object's first glow. current() and apply() must agree on which filter
 * that is, or the track would read one glow and write another.
 */
#include "runtime/tween/GlowPlugin.h"

#include "runtime/core/Convert.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/GlowFilter.h"
#include "runtime/tween/ColorMix.h"

#include <optional>

namespace runtime::tween {

namespace {

using display::GlowFilter;

// The glow's settings that move.
struct Glow {
    std::uint32_t color = GlowFilter::kDefaultColor;
    double alpha = 0;
    double blurX = 0;
    double blurY = 0;
    double strength = 0;

    // Either value at zero makes the glow invisible, so both have to be above it.
    bool seen() const { return alpha > 0 && strength > 0; }
};

// The values the tween names; the others stay as they start.
struct GlowGoal {
    // Empty means the tween did not name the value, which differs from a named 0.
    std::optional<std::uint32_t> color;
    std::optional<double> alpha;
    std::optional<double> blurX;
    std::optional<double> blurY;
    std::optional<double> strength;

    Glow from(const Glow& start) const
    {
        return {color.value_or(start.color), alpha.value_or(start.alpha), blurX.value_or(start.blurX),
            blurY.value_or(start.blurY), strength.value_or(start.strength)};
    }
};

// Holds the target by plain reference and does not keep it alive, so the target must outlive the
// track.
class GlowTrack : public Track {
public:
    GlowTrack(display::DisplayObject& target, GlowGoal goal)
        : target_(target)
        , goal_(goal)
    {
    }

    std::string_view key() const override { return "glow"; }
    void captureStart() override
    {
        // The end depends on the start, because unnamed values are copied from it, so the start is
        // read first.
        start_ = current().value_or(unseen());
        end_ = goal_.from(start_);
    }
    void reverse() override
    {
        // Works out the forward way, then swaps it: with alpha 1 now and a goal of 0, the track
        // runs from 0 to 1 and ends as the object was.
        captureStart();
        std::swap(start_, end_);
    }
    void render(double progress) override
    {
        auto mix = [progress](double a, double b) { return a + (b - a) * progress; };
        Glow now{mixColor(start_.color, end_.color, progress), mix(start_.alpha, end_.alpha),
            mix(start_.blurX, end_.blurX), mix(start_.blurY, end_.blurY), mix(start_.strength, end_.strength)};
        // The filter is taken off only at the last step; a glow fading out stays in the list until
        // then, even when its alpha is already close to 0.
        apply(now, progress >= 1 && !end_.seen());
    }

private:
    // The glow's settings as the object has them, if it has one.
    std::optional<Glow> current() const
    {
        for (const auto& filter : target_.filters()) {
            if (auto glow = core::cast<GlowFilter>(filter)) {
                return Glow{glow->color, glow->alpha, glow->blurX, glow->blurY, glow->strength};
            }
        }
        return std::nullopt;
    }
    // A glow not yet seen: the goal's colour and default size, with no alpha and no strength.
    Glow unseen() const
    {
        // Starting in the goal's colour lets a new glow fade in without a shift of hue from the
        // default colour.
        return {
            goal_.color.value_or(GlowFilter::kDefaultColor), 0, GlowFilter::kDefaultBlur, GlowFilter::kDefaultBlur, 0};
    }
    void apply(const Glow& glow, bool remove)
    {
        // Changes are made to a copy of the list, which reaches the object through setFilters() at
        // the end.
        std::vector<core::Ref<display::BitmapFilter>> filters = target_.filters();
        auto made = core::make<GlowFilter>(glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength);
        bool placed = false;
        for (auto it = filters.begin(); it != filters.end(); ++it) {
            if (auto old = core::cast<GlowFilter>(*it)) {
                // The tween does not move these three, so they are carried over from the old
                // filter; otherwise each step would reset them.
                made->quality = old->quality;
                made->inner = old->inner;
                made->knockout = old->knockout;
                if (remove) {
                    filters.erase(it);
                } else {
                    *it = made;
                }
                placed = true;
                // Stops at the first glow, the one current() reads. It also has to leave the loop
                // here because erase() invalidates the iterator.
                break;
            }
        }
        // With no glow to replace, a new one goes to the end of the list, unless this step is a
        // removal, which then adds nothing.
        if (!placed && !remove) {
            filters.push_back(made);
        }
        target_.setFilters(std::move(filters));
    }

    display::DisplayObject& target_;
    GlowGoal goal_;
    Glow start_;
    Glow end_;
};

} // namespace

void GlowPlugin::build(core::Object& target, Props& props, Tracks& tracks) const
{
    auto* shown = dynamic_cast<display::DisplayObject*>(&target);
    if (shown == nullptr) {
        return;
    }
    GlowGoal goal;
    bool any = false;
    // Returning true removes the value from props, which marks it as handled for
    // Plugins::resolve(); other names stay for the plugins that follow.
    std::erase_if(props, [&](const Prop& prop) {
        const std::string& name = prop.name;
        if (name == "glowColor") {
            // Keeps the low 24 bits, so 0xFF336699 becomes 0x336699.
            goal.color = core::convert::toUint32(prop.value) & 0xFFFFFF;
        } else if (name == "glowAlpha") {
            goal.alpha = prop.value;
        } else if (name == "glowBlurX") {
            goal.blurX = prop.value;
        } else if (name == "glowBlurY") {
            goal.blurY = prop.value;
        } else if (name == "glowBlur") {
            goal.blurX = goal.blurY = prop.value;
        } else if (name == "glowStrength") {
            goal.strength = prop.value;
        } else {
            return false;
        }
        any = true;
        return true;
    });
    // Without a glow value there is no track, so a tween of x alone never touches the filters.
    if (any) {
        tracks.push_back(std::make_unique<GlowTrack>(*shown, goal));
    }
}

} // namespace runtime::tween
