#pragma once
// A content folder of a test's own, with the files a case writes into it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class ContentFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Makes the folders on the way.
    void write(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::ofstream(folder_ / name) << text;
    }

    std::filesystem::path folder_;
};
