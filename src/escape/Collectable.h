#pragma once
// A hidden collectable of two frames: a click on its button finds it, the first time only, and the
// third one found awards. It shows unfound whenever it is shown, whatever the record says.

#include "ScriptedClip.h"

#include <string_view>
#include <vector>

namespace escape {

class Collectable : public ScriptedClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view flag;
        // A debug line written when the clip is clicked; empty for none.
        std::string_view traceLine;
    };
    static const std::vector<Row>& collectables();

    explicit Collectable(const Row& row);
};

} // namespace escape
