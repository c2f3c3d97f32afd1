#pragma once
// An icon of the achievements screen: the not-yet-earned look, or the earned look when its flag is set
// at the moment the screen opens.

#include "ScriptedClip.h"

#include <string_view>
#include <vector>

namespace escape {

class AchievementIcon : public ScriptedClip {
public:
    struct Row {
        std::string_view symbol;
        std::string_view flag;
    };
    static const std::vector<Row>& icons();

    explicit AchievementIcon(std::string_view flag);

protected:
    void registerScripts() override;

private:
    void shown();

    std::string_view flag_;
};

} // namespace escape
