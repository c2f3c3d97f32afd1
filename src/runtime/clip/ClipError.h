#pragma once
// A fault in a .clip file: which file, which line, and why. what() reads "file:line: cause".

#include <stdexcept>
#include <string>

namespace runtime::clip {

class ClipError : public std::runtime_error {
public:
    ClipError(std::string file, int line, const std::string& cause);

    const std::string& file() const { return file_; }
    // 1-based; 0 when the fault belongs to no line (a file that cannot be read).
    int line() const { return line_; }
    const std::string& cause() const { return cause_; }

private:
    std::string file_;
    int line_;
    std::string cause_;
};

} // namespace runtime::clip
