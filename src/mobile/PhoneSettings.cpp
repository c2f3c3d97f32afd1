/*
 * Reads the phone services' settings from JSON text and holds one process-wide copy of them.
 * parse() is lenient about content: a value of an unexpected type becomes an empty string, is
 * skipped or leaves the default, so a partly filled file still gives usable settings. current()
 * and install() work on the same slot, which installed() owns; whichever comes first fills it, and
 * a later install() replaces its content.
 */
#include "mobile/PhoneSettings.h"

#include "runtime/core/Json.h"
#include "runtime/core/Log.h"
#include "runtime/core/Value.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Paths.h"

#include <optional>

namespace mobile {

namespace {

using runtime::core::Value;

// A value that is not a string is not converted: the number 42 gives an empty string, not "42".
std::string text(const Value& value) { return value.isString() ? value.asString() : std::string(); }

PhoneSettings::StorePages pages(const Value& table)
{
    PhoneSettings::StorePages result;
    result.defaultKey = text(table["default"]);
    const Value& entries = table["pages"];
    if (entries.isObject()) {
        // A page whose address is not a string keeps its key, with an empty address.
        for (const auto& [key, address] : entries.asObject()) {
            result.pages.emplace(key, text(address));
        }
    }
    return result;
}

// Being local to the function, the slot is built at the first call and does not depend on the
// order in which the program's globals are initialised.
std::optional<PhoneSettings>& installed()
{
    static std::optional<PhoneSettings> settings;
    return settings;
}

} // namespace

PhoneSettings PhoneSettings::parse(std::string_view json)
{
    const Value root = runtime::core::json::parse(json);
    PhoneSettings settings;
    if (!root.isObject()) {
        return settings;
    }
    settings.videoAndroidGameId = text(root["video"]["androidGameId"]);
    settings.videoIosGameId = text(root["video"]["iosGameId"]);
    settings.ratingStoreId = text(root["rating"]["storeId"]);
    settings.adServer = text(root["adServer"]);
    // Zero, a negative number or a value that is not a number leaves the default of 15000.
    if (const Value& timeout = root["adServerTimeoutMs"]; timeout.isNumber() && timeout.asNumber() > 0) {
        settings.adServerTimeoutMs = timeout.toInt();
    }
    const Value& units = root["adUnits"];
    if (units.isObject()) {
        for (const auto& [category, entry] : units.asObject()) {
            if (entry.isObject()) {
                settings.adUnits.emplace(
                    category, AdUnits{text(entry["admobBanner"]), text(entry["admobInters"]), text(entry["inmobi"])});
            }
        }
    }
    settings.inmobiReferenceKey = text(root["inmobiReferenceKey"]);
    settings.androidPages = pages(root["moreGames"]["android"]);
    settings.iosPages = pages(root["moreGames"]["ios"]);
    return settings;
}

PhoneSettings PhoneSettings::readDeployed()
{
    const auto file = runtime::io::Paths::contentRoot() / kFileName;
    std::string contents;
    if (runtime::io::FileSystem::standard().readFile(file, contents) != 0) {
        runtime::core::Log::debug("no phone settings at {}: the phone services run without identifiers", file.string());
        return {};
    }
    try {
        return parse(contents);
    } catch (const std::exception& error) {
        runtime::core::Log::error("phone settings {}: {}", file.string(), error.what());
        return {};
    }
}

const PhoneSettings& PhoneSettings::current()
{
    auto& settings = installed();
    // The empty settings of a failed read fill the slot too, so the file is tried only once. The
    // reference returned points into the slot, so its holder sees what a later install() puts
    // there.
    if (!settings) {
        settings = readDeployed();
    }
    return *settings;
}

void PhoneSettings::install(PhoneSettings settings) { installed() = std::move(settings); }

} // namespace mobile
