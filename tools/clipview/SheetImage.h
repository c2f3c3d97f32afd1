#pragma once
// The pictures clipview writes: one shot as it is, or many in a grid with a label under each.

#include <cstdint>
#include <string>
#include <vector>

namespace clipview {

// A picture in premultiplied ARGB32, row by row.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::string label;
};

class SheetImage {
public:
    // Writes a PNG; false when the file cannot be written.
    static bool write(const Shot& shot, const std::string& path);
    // The shots in a grid of `columns` (0: as square as it comes), each cell as large as the largest
    // shot, its label under it.
    static Shot sheet(const std::vector<Shot>& shots, int columns);
};

} // namespace clipview
