#pragma once
// One translated text taken from an authored list of fifteen and shown on frame 2; frame 1 is
// the English one.

#include "LanguageClip.h"

namespace escape {

class LangChoice6 final : public LanguageClip {
public:
    static constexpr char kSeparator = '|';

    std::vector<Need> needs() const override;

protected:
    void decide(const std::string& code) override;
};

} // namespace escape
