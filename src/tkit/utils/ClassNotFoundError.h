#pragma once
// A class name that names no class the program can make.

#include <stdexcept>
#include <string>

namespace tkit::utils {

class ClassNotFoundError : public std::runtime_error {
public:
    explicit ClassNotFoundError(const std::string& className)
        : std::runtime_error("no class is registered as " + className)
        , _className(className)
    {
    }
    const std::string& className() const { return _className; }

private:
    std::string _className;
};

} // namespace tkit::utils
