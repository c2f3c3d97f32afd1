#pragma once
// A data sheet that cannot be built: missing, not JSON, or holding a row the game cannot use. Its text
// names the file and, where there is one, the row.

#include <stdexcept>

namespace mirel::data {

class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mirel::data
