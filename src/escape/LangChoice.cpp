/*
 * Picks the frame from the four-language list: "es" shows frame 4, while "de" falls back to frame
 * 1.
 */
#include "LangChoice.h"

#include "Languages.h"

namespace escape {

void LangChoice::decide(const std::string& code) { gotoAndStop(Languages::shortListFrame(code)); }

} // namespace escape
