#pragma once
// Finds broken content before a player does: reads every clip file of a game, then makes every symbol
// and builds every frame of it, and checks that every file, element, symbol, label and sound that the
// content names exists. Each fault is one line: "file:line: cause".

#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path contentFolder);

    // Runs every check; the faults found, in file order.
    const std::vector<std::string>& run();

    int files() const { return files_; }
    int symbols() const { return symbols_; }
    int frames() const { return frames_; }

private:
    void fault(const std::string& file, int line, const std::string& cause);

    std::filesystem::path folder_;
    std::vector<std::string> faults_;
    int files_ = 0;
    int symbols_ = 0;
    int frames_ = 0;
};

} // namespace contentcheck
