/*
 * Parameters are looked up by one private read that throws when the key is missing; number and
 * text then check what kind of value came back, and color adds its digit check to text. flag, get
 * and has look the key up directly, so a missing one does not throw there.
 */
#include "reel/KodPara.h"

#include "tkit/utils/Paster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace reel {

using runtime::core::Value;

namespace {

constexpr std::size_t kMostColorDigits = 6;

} // namespace

const Value& KodPara::required(std::string_view key) const
{
    const Value& value = para_[key];
    if (value.isNothing()) {
        throw std::invalid_argument("parameter \"" + std::string(key) + "\" is missing");
    }
    return value;
}

double KodPara::number(std::string_view key) const
{
    const Value& value = required(key);
    // A value that is neither number nor text becomes NAN here, so one finite test refuses it
    // together with infinite numbers.
    const double number = value.isNumber() || value.isString() ? value.toNumber() : NAN;
    if (!std::isfinite(number)) {
        throw std::invalid_argument("parameter \"" + std::string(key) + "\" is not a number: " + value.toString());
    }
    return number;
}

std::string KodPara::text(std::string_view key) const
{
    const Value& value = required(key);
    if (!value.isString() && !value.isNumber()) {
        throw std::invalid_argument("parameter \"" + std::string(key) + "\" is not a text");
    }
    return value.toString();
}

std::uint32_t KodPara::color(std::string_view key) const
{
    const std::string value = text(key);
    if (!isColor(value)) {
        throw std::invalid_argument("parameter \"" + std::string(key) + "\" is not a colour: " + value);
    }
    return static_cast<std::uint32_t>(tkit::utils::Paster::parseColor(value));
}

bool KodPara::isColor(std::string_view text)
{
    // One "#" at most comes off: "##fff" then fails the digit test and "#" alone the empty test.
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // The cast matters because isxdigit is undefined for negative char values.
    return !text.empty() && text.size() <= kMostColorDigits &&
        std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool KodPara::flag(std::string_view key) const
{
    const double number = para_[key].toNumber();
    return !std::isnan(number) && number != 0;
}

} // namespace reel
