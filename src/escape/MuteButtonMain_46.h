#pragma once
// The mute button: sound on shows frame 1, muted frame 2. It shows the muted look whenever it is shown
// while the game is muted.

#include "ScriptedClip.h"

namespace escape {

class MuteButtonMain_46 final : public ScriptedClip {
public:
    std::vector<Need> needs() const override;

public:
protected:
    void registerScripts() override;

private:
    void soundOnShown();
    void mutedShown();
    void mute();
    void unmute();
};

} // namespace escape
