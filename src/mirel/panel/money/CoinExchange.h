#pragma once
// The coin exchange's rule: premium coins ("M币") turned into coins ("金币") at the settings' rate, with
// the amounts as the exchange reads them. Every amount is a 32-bit integer that stops at the largest
// value instead of wrapping round, so no amount typed or credited ever turns negative.

#include <cstdint>
#include <string>
#include <string_view>

namespace mirel::element {
class MasterVo;
}

namespace mirel::panel::money {

class CoinExchange {
public:
    enum class Outcome { Done, NotPositive, NotEnough };

    // The amount a text stands for: an empty text is 0, a negative one counts as 0, and one beyond
    // 32 bits is the largest 32-bit integer.
    static std::int32_t readAmount(std::string_view text);
    // The coins that `amount` premium coins are worth at the rate, as the preview shows them: the
    // exact product, no more than the largest 32-bit integer.
    static double worth(std::int32_t amount, double rate);
    // The coins credited for `amount`: the worth cut to an integer.
    static std::int32_t credit(std::int32_t amount, double rate);

    // Exchanges `amount` premium coins of the record at the rate. Refused for an amount of 0 or less
    // and for one above the record's premium coins; then the record is unchanged. `credited` gets the
    // coins given.
    static Outcome exchange(element::MasterVo& master, std::int32_t amount, double rate, std::int32_t& credited);
};

} // namespace mirel::panel::money
