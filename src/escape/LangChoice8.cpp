/*
 * Picks the frame by button order: "de" shows frame 7, and an unknown code frame 1.
 */
#include "LangChoice8.h"

#include "Languages.h"

namespace escape {

void LangChoice8::decide(const std::string& code) { gotoAndStop(Languages::fullListFrame(code)); }

} // namespace escape
