#include "reel/KodPara.h"

#include <cmath>
#include <stdexcept>

namespace reel {

using runtime::core::Value;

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

bool KodPara::flag(std::string_view key) const
{
    const double number = para_[key].toNumber();
    return !std::isnan(number) && number != 0;
}

} // namespace reel
