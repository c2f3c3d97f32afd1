#pragma once
// Real PNG files for the image tests: a stage of the given size, as the headless host writes it.

#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace picturefile {

// Writes the picture and returns its bytes.
inline std::string write(const std::filesystem::path& file, int w, int h)
{
    std::filesystem::create_directories(file.parent_path());
    {
        runtime::host::headless::HeadlessHost painter(runtime::core::make<runtime::display::Stage>(w, h));
        painter.frames(1);
        EXPECT_TRUE(painter.shot(file.string()));
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace picturefile
