#pragma once
// The device portal's tools service: it starts by reading the banned words from a data file, and checks
// a word against them.

#include "portal/ToolsService.h"
#include "portal/device/WordList.h"
#include "runtime/core/Value.h"

#include <filesystem>
#include <optional>

namespace portal::device {

class DeviceTools : public ToolsService {
public:
    explicit DeviceTools(std::filesystem::path wordFile);

    // INIT_SERVICE once the list is read (at once when it was), CHECK_BAD_WORDS_ERROR when it cannot be,
    // or when failNextStart asked for a failure.
    void start() override;
    bool ready() const override { return ready_; }
    void checkWords(const std::string& word) override;

    void failNextStart() { failStart_ = true; }

protected:
    void constructed() override;

private:
    void started() { ready_ = true; }
    void answer(std::string_view type, runtime::core::Value data = {});

    std::filesystem::path wordFile_;
    std::optional<WordList> words_;
    bool failStart_ = false;
    bool ready_ = false;
};

} // namespace portal::device
