#pragma once
// The sheets and the thumbnail rectangles as the game ships them, for a test that builds the tables
// over the shipped content rather than over a fixture's own rows.

#include "mirel/data/SheetFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirel_test {

inline std::string readContentFile(const std::filesystem::path& relative)
{
    std::ifstream in(std::filesystem::path(MIREL_CONTENT) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces every sheet of the fixture, and its rectangles, with the shipped ones.
inline void useShippedSheets(std::map<std::string, std::string>& sheets, std::string& areaSymbol)
{
    for (auto& [id, text] : sheets) {
        text = readContentFile(std::filesystem::path("data") / (id + ".json"));
    }
    areaSymbol = readContentFile(std::filesystem::path("skins") / "areas.clip");
}

} // namespace mirel_test
