#pragma once
// The checks of a game's skins against its classes: a skin binds its named children to the registered
// fields of the class it skins, so every such field is a child the skin must have. A symbol skins the
// game class whose name is its own after the last dot (letter case aside), or the class it declares; a
// child placed under a field of another game class skins that class in turn. The framework's controls
// leave some of their children optional and are not held to theirs.

#include <functional>
#include <string>
#include <vector>

namespace runtime::clip {
class Library;
struct Symbol;
} // namespace runtime::clip

namespace contentcheck {

class SkinCheck {
public:
    using Fault = std::function<void(const std::string& file, int line, const std::string& cause)>;

    // Classes are the game's when their qualified names begin with one of `packages`.
    SkinCheck(const runtime::clip::Library& library, std::vector<std::string> packages, Fault fault);

    void run();
    // Symbols checked against a class, nested ones included.
    int skins() const { return skins_; }

private:
    void check(const runtime::clip::Symbol& symbol, const std::string& className, const std::string& path);
    bool isGameClass(const std::string& className) const;

    const runtime::clip::Library& library_;
    std::vector<std::string> packages_;
    Fault fault_;
    int skins_ = 0;
};

} // namespace contentcheck
