#pragma once
// The hub street's own skin, read for a test. Its tutorial clips' sprite is a built picture, which the
// source folder does not hold, so its three poses are stand-ins here and the skin is read without the
// file they come from; so are the skins of the screens reached from the street.

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirel_test {

// A skin file of the game read without the tutorial clips' file it includes, whose sprite pictures are
// built ones; the hub's skin gives their stand-ins.
inline void readSkinWithoutGuides(const std::string& fileName)
{
    const std::filesystem::path content = MIREL_CONTENT;
    std::ifstream file(content / "skins" / fileName);
    std::stringstream text;
    text << file.rdbuf();
    std::string skin = text.str();
    const std::string guideFile = "include \"guide.clip\"\n";
    const auto at = skin.find(guideFile);
    if (at == std::string::npos) {
        ADD_FAILURE() << fileName << " no longer includes its tutorial clips";
    } else {
        skin.erase(at, guideFile.size());
    }
    runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), skin, "skins/" + fileName, content);
}

inline void readHubSkin()
{
    const std::filesystem::path content = MIREL_CONTENT;
    auto& library = *runtime::clip::Library::shared();
    std::string sprites;
    for (const char* pose : {"Smile", "Proud", "Pout"}) {
        sprites += std::string("sprite ui.GuideSprite") + pose + "\n  shape rect=0,0,400,560 fill=#cdb9e8\n";
    }
    runtime::clip::ClipReader::readText(library, sprites, "skins/sprites.clip", content);
    readSkinWithoutGuides("main.clip");
}

} // namespace mirel_test
