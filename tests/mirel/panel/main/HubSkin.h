#pragma once
// The hub street's own skin, read for a test. Its tutorial clips' sprite is a built picture, which the
// source folder does not hold, so its three poses are stand-ins here and the skin is read without the
// file they come from.

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirel_test {

inline void readHubSkin()
{
    const std::filesystem::path content = MIREL_CONTENT;
    auto& library = *runtime::clip::Library::shared();
    std::string sprites;
    for (const char* pose : {"Smile", "Proud", "Pout"}) {
        sprites += std::string("sprite ui.GuideSprite") + pose + "\n  shape rect=0,0,400,560 fill=#cdb9e8\n";
    }
    runtime::clip::ClipReader::readText(library, sprites, "skins/sprites.clip", content);
    std::ifstream file(content / "skins" / "main.clip");
    std::stringstream text;
    text << file.rdbuf();
    std::string skin = text.str();
    const std::string guideFile = "include \"guide.clip\"\n";
    const auto at = skin.find(guideFile);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the hub skin no longer includes its tutorial clips";
    } else {
        skin.erase(at, guideFile.size());
    }
    runtime::clip::ClipReader::readText(library, skin, "skins/main.clip", content);
}

} // namespace mirel_test
