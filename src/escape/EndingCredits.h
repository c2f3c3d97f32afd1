#pragma once
// The clips of the three endings: each awards its achievement, makes its buttons live, shows the fail
// counters near its end and holds on its last frame. They differ only in their rows.

#include "ScriptedClip.h"

#include <string_view>
#include <vector>

namespace escape {

class EndingCredits : public ScriptedClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view flag;
        std::string_view popup;
        int awardFrame;
        std::vector<std::string> buttons;
        std::vector<int> buttonFrames;
        // 0: this ending asks for no advert.
        int advertFrame;
        int counterFrame;
        int lastFrame;
    };
    static const std::vector<Row>& endings();

    explicit EndingCredits(const Row& row);
};

} // namespace escape
