#pragma once
// The settings of a child line or a key (`x=`, `tint=`, `filter=`, `at X,Y`, `mirror` …), of a text
// child and of a shape, written into what they describe.

#include "runtime/clip/ChildDef.h"
#include "runtime/clip/Lexer.h"
#include "runtime/clip/LineValues.h"
#include "runtime/clip/Props.h"

#include <string>
#include <vector>

namespace runtime::clip {

class SettingsReader {
public:
    // What a line's settings describe: some settings belong to some of them only.
    enum class Target { Child, Text, Shape, Key, PosePart };

    // One setting; `i` moves past a word that takes the next token (`at X,Y`). With `text`, the settings
    // of a text child count too.
    static void setting(const LineValues& at, Props& props, const std::vector<Token>& tokens, std::size_t& i,
        Target target, TextDef* text);
    // A flag word of a text child (`bold`, `wrap`, `input` …); false for another word.
    static bool textFlag(TextDef& text, const std::string& word);
    // A setting of a shape (`rect=`, `fill=` …); false for another setting.
    static bool shapeSetting(const LineValues& at, ShapeDef& shape, const Token& token);

private:
    static void tint(const LineValues& at, Props& props, const std::string& value);
    static bool textSetting(const LineValues& at, TextDef& text, const Token& token);
};

} // namespace runtime::clip
