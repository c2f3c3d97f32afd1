#pragma once
// Reads .clip files into a Library: statements into symbols, includes relative to the including file
// and never out of the content folder. Every fault is a ClipError with the file, the line and the cause.

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime::clip {

class Library;

class ClipReader {
public:
    // Reads `file` and everything it includes, then checks that every name it uses exists and that no
    // symbol nests itself. Files already read into the library are skipped. Paths in errors are relative
    // to the content root.
    static void readFile(Library& library, const std::filesystem::path& file, const std::filesystem::path& contentRoot);
    // The same for text in memory, as if it were the file `name` inside the content root.
    static void readText(
        Library& library, std::string_view text, const std::string& name, const std::filesystem::path& contentRoot);
};

} // namespace runtime::clip
