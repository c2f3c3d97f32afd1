#pragma once
// What the logo and decoration tests share: an installed 400 x 300 stage on the headless host, and a
// library with a three-frame logo clip and a one-frame decoration.

#include "common/driver/StageDriver.h"
#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/host/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace motiontest {

using runtime::core::make;
using runtime::core::Ref;

constexpr int kStageWidth = 400;
constexpr int kStageHeight = 300;

constexpr const char* kSymbols = "sprite test.Box\n"
                                 "  shape rect=0,0,40,20 fill=#ff0000\n"
                                 "clip ui.Logos frames 3\n"
                                 "  place test.Box at 180,140\n"
                                 "clip ui.FreeMovieElement frames 1\n"
                                 "  place test.Box at -20,-10\n";

class MotionTest : public ::testing::Test {
protected:
    MotionTest()
    {
        runtime::core::Clock::useVirtual();
        runtime::clip::ClipReader::readText(
            *runtime::clip::Library::shared(), kSymbols, "motion.clip", std::filesystem::temp_directory_path());
        host = std::make_unique<runtime::host::headless::HeadlessHost>(stage);
        common::driver::StageDriver::startup(stage);
    }

    Ref<runtime::display::Stage> stage = make<runtime::display::Stage>(kStageWidth, kStageHeight);
    std::unique_ptr<runtime::host::headless::HeadlessHost> host;
};

} // namespace motiontest
