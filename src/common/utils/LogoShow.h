#pragma once
// A sequence of logos, one per frame of a clip, each fading in, staying and fading out, where a click on
// the stage skips to the next; it disposes itself at the end.

#include "common/effect/effects/AlphaEffect.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/core/Callback.h"
#include "tkit/display/QoSprite.h"

#include <string>
#include <string_view>

namespace common::utils {

using runtime::core::Ref;

class LogoShow : public tkit::display::QoSprite {
public:
    using Complete = runtime::core::Callback<void()>;

    static constexpr std::string_view kDefaultSymbol = "ui.Logos";

    // The clip of `logoMc` is made fully transparent, stopped and added as the only child. Without such a
    // clip the sequence ends as soon as it starts.
    explicit LogoShow(Complete onEnd = {}, std::string_view logoMc = kDefaultSymbol);

    // Begins with the first logo; the show itself is returned, so that it can be made, added and started
    // in one expression. The stage keeper must be installed.
    Ref<LogoShow> start();
    // Ends the sequence at once: calls `complete` and disposes the show.
    void onComplete();
    // Disposed before its end, the show stops where it is: nothing pending goes on and `complete` is not
    // called, so an owner that drops the show is not called back later.
    void dispose() override;

    Complete complete;
    Ref<runtime::clip::MovieClip> logos;
    // Milliseconds.
    int time_in = 1000;
    int time_wait = 2000;
    int time_out = 500;
    // The frame shown, from 1; 0 before start.
    int flag = 0;
    Ref<effect::effects::AlphaEffect> effect;

protected:
    void constructed() override;

private:
    void nextLogo();
    void shown();
    void waited();
    void hidden();
    void onStageClick();
    // Stops the running fade and the pending wait, neither of which then goes on.
    void stopSteps();
    void stopListening();

    std::string symbol_;
    bool ended_ = false;
};

} // namespace common::utils
