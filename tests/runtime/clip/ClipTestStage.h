#pragma once
// A small stage with the test fixtures read into a library, for tests that build and play symbols.

#include "runtime/clip/ClipReader.h"
#include "runtime/clip/Library.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace runtime::clip {

inline const std::filesystem::path kFixtures = CLIP_FIXTURES;

class ClipTestStage : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void read(std::initializer_list<const char*> files)
    {
        for (const char* file : files) {
            ClipReader::readFile(*library_, kFixtures / file, kFixtures);
        }
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            stage_->hostEnterFrame();
        }
    }

    core::Ref<display::Stage> stage_ = core::make<display::Stage>(kWidth, kHeight);
    core::Ref<Library> library_ = core::make<Library>();
};

} // namespace runtime::clip
