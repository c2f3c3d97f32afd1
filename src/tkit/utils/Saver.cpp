#include "tkit/utils/Saver.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/Log.h"
#include "runtime/io/Storage.h"
#include "tkit/TkitSetting.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace tkit::utils {

using runtime::core::Log;
using runtime::core::Value;
using runtime::io::Storage;

namespace {

constexpr const char* kNoAutoSite = "the automatic storage area has no name; call Saver::setGlobalSite first";

} // namespace

void Saver::setGlobalSite(std::optional<std::string> value)
{
    if (value) {
        GLOBAL_SITE = std::move(value);
        return;
    }
    Value name = common::center::ParaCenter::getValue(AUTO_SAVE_NAME, true);
    GLOBAL_SITE = name.isNothing() ? std::nullopt : std::optional<std::string>(name.toString());
}

void Saver::save(std::string_view site, std::string_view name, const Value& data, std::string_view path)
{
    auto area = Storage::getLocal(site, path);
    area->data().asObject().set(name, data.deepCopy());
    area->flush(static_cast<std::size_t>(std::max(TkitSetting::maxLocalSpace, 0)));
}

Value Saver::get(std::string_view site, std::string_view name, std::string_view path)
{
    try {
        auto area = Storage::getLocal(site, path);
        const Value& found = area->data()[name];
        if (found.isUndefined()) {
            Log::debug("Saver: no value under {} in the area {}", name, site);
            return nullptr;
        }
        return found.deepCopy();
    } catch (const std::exception& error) {
        Log::debug("Saver: the area {} cannot be opened: {}", site, error.what());
        return nullptr;
    }
}

void Saver::remove(std::string_view site, std::string_view path) { Storage::getLocal(site, path)->clear(); }

const std::string& Saver::autoSite()
{
    if (!GLOBAL_SITE) {
        throw std::logic_error(kNoAutoSite);
    }
    return *GLOBAL_SITE;
}

void Saver::saveAuto(std::string_view name, const Value& data) { save(autoSite(), name, data, GLOBAL_PATH); }

Value Saver::getAuto(std::string_view name)
{
    if (!GLOBAL_SITE) {
        Log::debug("Saver: no automatic area to read {} from", name);
        return nullptr;
    }
    return get(*GLOBAL_SITE, name, GLOBAL_PATH);
}

void Saver::removeAuto(std::string_view /*name*/) { remove(autoSite(), GLOBAL_PATH); }

} // namespace tkit::utils
