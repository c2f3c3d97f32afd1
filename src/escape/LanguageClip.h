#pragma once
// The clips that carry translated texts. Each plays from frame 1 when shown and decides on its second
// frame, one tick later, which language to show, by the code that the wrapper reports.

#include "ScriptedClip.h"

namespace escape {

class LanguageClip : public ScriptedClip {
protected:
    static constexpr int kDecisionFrame = 2;

    void registerScripts() override;
    virtual void decide(const std::string& code) = 0;

private:
    void decided();
};

} // namespace escape
