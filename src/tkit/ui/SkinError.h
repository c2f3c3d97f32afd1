#pragma once
// A skin that does not fit the component binding it: a child the component needs is missing, or a child
// is of a kind its field cannot hold.

#include <stdexcept>
#include <string>

namespace tkit::ui {

class SkinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tkit::ui
