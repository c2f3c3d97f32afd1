#pragma once
// A translated text drawn in English, Portuguese, simplified Chinese and Spanish.

#include "LanguageClip.h"

namespace escape {

class LangChoice final : public LanguageClip {
protected:
    void decide(const std::string& code) override;
};

} // namespace escape
