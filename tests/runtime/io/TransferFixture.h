#pragma once
// What the loader tests share: a fresh content and data folder, a record of the events a transfer sends,
// and a way to let every job in flight finish and deliver.

#include "runtime/core/MainQueue.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/HTTPStatusEvent.h"
#include "runtime/io/Paths.h"
#include "runtime/io/ProgressEvent.h"
#include "runtime/io/Transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// Writes one line per event: "open", "progress 3/10", "httpStatus 404", "ioError: why", "complete".
class EventLog : public runtime::core::Object {
public:
    std::vector<std::string> lines;

    void attach(runtime::io::Transfer& transfer)
    {
        using runtime::core::Event;
        using runtime::io::ErrorEvent;
        for (std::string_view type : {Event::OPEN, Event::COMPLETE, runtime::io::ProgressEvent::PROGRESS,
                 runtime::io::HTTPStatusEvent::HTTP_STATUS, ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
            transfer.addEventListener(type, {this, &EventLog::record});
        }
    }

    void record(runtime::core::Event& event)
    {
        std::string line = event.type();
        if (auto* progress = dynamic_cast<runtime::io::ProgressEvent*>(&event)) {
            line += " " + std::to_string(progress->bytesLoaded()) + "/" + std::to_string(progress->bytesTotal());
        } else if (auto* status = dynamic_cast<runtime::io::HTTPStatusEvent*>(&event)) {
            line += " " + std::to_string(status->status());
        } else if (auto* error = dynamic_cast<runtime::io::ErrorEvent*>(&event)) {
            line += ": " + error->text();
        }
        lines.push_back(line);
    }

    // Lines that end a transfer.
    std::vector<std::string> endings() const
    {
        std::vector<std::string> result;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(result), [](const std::string& line) {
            return line == "complete" || line.starts_with("ioError") || line.starts_with("securityError");
        });
        return result;
    }
    bool has(std::string_view prefix) const
    {
        return std::any_of(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(prefix); });
    }
};

class TransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
            ("io-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        content = root / "content";
        data = root / "data";
        std::filesystem::create_directories(content);
        std::filesystem::create_directories(data);
        runtime::io::Paths::setContentRoot(content);
        runtime::io::Paths::setDataFolder(data);
    }
    void TearDown() override
    {
        settle();
        std::filesystem::remove_all(root);
    }

    static void writeFile(const std::filesystem::path& file, const std::string& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Lets every job in flight end and runs what they delivered, including what that started.
    static void settle() { runtime::core::MainQueue::instance().settle(); }

    std::filesystem::path root;
    std::filesystem::path content;
    std::filesystem::path data;
};

} // namespace testing_support
