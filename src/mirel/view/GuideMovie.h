#pragma once
// A tutorial clip over the screen that adds it: the authored clip of one tutorial step or one-time mark,
// held on its first frame and moved on a frame per accepted click until it passes its last frame and
// removes itself. A frame labelled "click…" waits for a click on the clip; any other frame waits for a
// click elsewhere, which also reaches what was clicked.

#include "runtime/clip/MovieClip.h"
#include "runtime/core/Event.h"
#include "runtime/core/Value.h"
#include "tkit/display/QoSprite.h"

#include <string>
#include <string_view>

namespace mirel::view {

class GuideMovie : public tkit::display::QoSprite {
public:
    static constexpr std::string_view kSymbolPrefix = "ui.GuideUI_";
    // A frame whose label begins so waits for a click on the clip itself.
    static constexpr std::string_view kClickLabel = "click";
    // Listening starts this late, so that the click which opened the screen does not count.
    static constexpr int kListenDelayMs = 120;
    // Objects whose class name holds this are not taken as clicks elsewhere.
    static constexpr std::string_view kOwnClassMark = "guidermovie";

    // `value` is the tutorial step (0, 4, 6.5 …) or the one-time mark ("work", 10001) of the clip.
    explicit GuideMovie(runtime::core::Value value);

    // "ui.GuideUI_" and the value as text with its first "." made "_": 6.5 gives "ui.GuideUI_6_5".
    static std::string symbolName(const runtime::core::Value& value);

    // Stops listening to the stage, then drops its own listeners and leaves its parent.
    void dispose() override;

    // The authored clip; none when the library has no symbol for the value.
    runtime::core::Ref<runtime::clip::MovieClip> mv;

protected:
    void constructed() override;

private:
    void checkCurrent();
    // A pointer action sends a touch tap before its click, and screens listen to either: a click frame
    // holds back both, and moves on with the click.
    void thisTapHandler(runtime::core::Event& event);
    void thisClickHandler(runtime::core::Event& event);
    void stageClickHandler(runtime::core::Event& event);
    void keyHandler(runtime::core::Event& event);
    void next();
    void stopListening();

    runtime::core::Value value_;
    bool disposed_ = false;
};

} // namespace mirel::view
