/*
 * Halts the clip on its decision frame and hands the reported language code to the subclass.
 */
#include "LanguageClip.h"

#include "mobile/RudAne.h"

namespace escape {

void LanguageClip::registerScripts()
{
    ScriptedClip::registerScripts();
    addFrameScript(kDecisionFrame, {this, &LanguageClip::decided});
}

void LanguageClip::decided()
{
    // Comes before decide(), which may stay on this frame, as LangChoice6 does for a listed
    // translation.
    stop();
    decide(mobile::RudAne::getIns().getSysLang());
}

} // namespace escape
