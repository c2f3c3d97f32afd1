/*
 * Loads the banned words on start and answers checks with a JSON text in events sent to itself.
 * start() only sends INIT_SERVICE; the service's own listener sets ready_ when that event arrives,
 * and checkWords throws until then.
 */
#include "portal/device/DeviceTools.h"

#include "portal/PortalCode.h"
#include "portal/PortalEvent.h"
#include "portal/device/Outbox.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace portal::device {

using runtime::core::Dictionary;
using runtime::core::Value;

namespace {
constexpr int kFirst = std::numeric_limits<int>::max();
} // namespace

DeviceTools::DeviceTools(std::filesystem::path wordFile)
    : wordFile_(std::move(wordFile))
{
}

void DeviceTools::constructed()
{
    ToolsService::constructed();
    // Ready as its answer arrives, before anyone who hears it asks for a check.
    addEventListener(PortalEvent::INIT_SERVICE, {this, &DeviceTools::started}, false, kFirst);
}

void DeviceTools::start()
{
    // The exchange clears the flag, so only this start fails and the next one proceeds normally.
    if (std::exchange(failStart_, false)) {
        answer(PortalEvent::CHECK_BAD_WORDS_ERROR);
        return;
    }
    // A failed read leaves words_ empty, so a later start tries the file again. Once read, the
    // list is kept and later changes to the file go unnoticed.
    if (!words_) {
        try {
            words_ = WordList::read(wordFile_);
        } catch (const std::runtime_error& e) {
            runtime::core::Log::error("{}", e.what());
            answer(PortalEvent::CHECK_BAD_WORDS_ERROR);
            return;
        }
    }
    answer(PortalEvent::INIT_SERVICE);
}

void DeviceTools::checkWords(const std::string& word)
{
    if (!ready_) {
        throw std::logic_error("the word check is used before its service has started");
    }
    // start() sends INIT_SERVICE only with words_ filled, so a ready service has a list to search.
    const std::string found = words_->find(word);
    Dictionary result;
    result.set("code", found.empty() ? PortalCode::OK : PortalCode::BANNED_WORD);
    result.set("message", found.empty() ? "" : "包含敏感词：" + found);
    result.set("word", word);
    answer(PortalEvent::BAD_WORDS_CHECKED, runtime::core::json::stringify(Value(std::move(result))));
}

void DeviceTools::answer(std::string_view type, Value data)
{
    Outbox::send(self<ToolsService>(), std::make_unique<PortalEvent>(type, Value(), std::move(data)));
}

} // namespace portal::device
