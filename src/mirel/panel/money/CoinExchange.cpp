#include "mirel/panel/money/CoinExchange.h"

#include "mirel/element/MasterVo.h"
#include "runtime/core/Convert.h"

#include <algorithm>
#include <limits>

namespace mirel::panel::money {

namespace {
constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
} // namespace

std::int32_t CoinExchange::readAmount(std::string_view text)
{
    return std::max(0, runtime::core::convert::clampToInt32(runtime::core::convert::toNumber(text)));
}

double CoinExchange::worth(std::int32_t amount, double rate) { return std::min(double(amount) * rate, kLargest); }

std::int32_t CoinExchange::credit(std::int32_t amount, double rate)
{
    return runtime::core::convert::clampToInt32(worth(amount, rate));
}

CoinExchange::Outcome CoinExchange::exchange(
    element::MasterVo& master, std::int32_t amount, double rate, std::int32_t& credited)
{
    if (amount <= 0) {
        return Outcome::NotPositive;
    }
    if (amount > master.money2()) {
        return Outcome::NotEnough;
    }
    credited = credit(amount, rate);
    // Coins that would pass the largest amount stop there.
    master.addMoney1(credited);
    master.setMoney2(master.money2() - amount);
    return Outcome::Done;
}

} // namespace mirel::panel::money
