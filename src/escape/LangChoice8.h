#pragma once
// A translated text drawn once per language, one frame each.

#include "LanguageClip.h"

namespace escape {

class LangChoice8 final : public LanguageClip {
protected:
    void decide(const std::string& code) override;
};

} // namespace escape
