#include "tkit/utils/math/MyMath.h"

#include "common/center/ParaCenter.h"
#include "runtime/core/Log.h"
#include "tkit/utils/Paster.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tkit::utils::math {

namespace {

// The names whose values brought in a stretch of the text; index 0 is the text as given.
class Origins {
public:
    explicit Origins(std::size_t length)
        : byteOrigin_(length, 0)
        , chains_(1)
    {
    }

    // Whether `name` already brought in any byte of [start, end).
    bool leadsBack(std::size_t start, std::size_t end, const std::string& name) const
    {
        for (std::size_t i = start; i < end; ++i) {
            const auto& chain = chains_[byteOrigin_[i]];
            if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
                return true;
            }
        }
        return false;
    }

    // [start, end) replaced by `length` bytes brought in by `name` on top of what brought in the match.
    void replace(std::size_t start, std::size_t end, std::size_t length, const std::string& name)
    {
        std::vector<std::string> chain;
        for (std::size_t i = start; i < end; ++i) {
            for (const std::string& earlier : chains_[byteOrigin_[i]]) {
                if (std::find(chain.begin(), chain.end(), earlier) == chain.end()) {
                    chain.push_back(earlier);
                }
            }
        }
        chain.push_back(name);
        chains_.push_back(std::move(chain));
        const auto first = byteOrigin_.begin() + static_cast<std::ptrdiff_t>(start);
        byteOrigin_.erase(first, byteOrigin_.begin() + static_cast<std::ptrdiff_t>(end));
        byteOrigin_.insert(byteOrigin_.begin() + static_cast<std::ptrdiff_t>(start), length,
            static_cast<std::uint32_t>(chains_.size() - 1));
    }

private:
    std::vector<std::uint32_t> byteOrigin_;
    std::vector<std::vector<std::string>> chains_;
};

} // namespace

std::string MyMath::checkStringVar(std::string_view exp)
{
    std::string text(exp);
    Origins origins(text.size());
    // Before the last match nothing can match any more, except a "{" right in front of it that the new
    // value completes ("{{a}}"), so each search resumes one byte before it.
    std::size_t from = 0;
    std::size_t replaced = 0;
    // The limits stop what values bring in, so they count on top of what the given text holds: a long
    // dialog or one with many names is still substituted whole.
    const std::size_t maxReplacements =
        kMaxReplacements + static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
    const std::size_t maxLength = text.size() + kMaxSubstitutedLength;
    while (const auto match = varReg.search(text, from)) {
        const std::string name(match->name);
        const std::string braced = text.substr(match->start, match->end - match->start);
        auto stop = [&braced](const std::string& why) {
            runtime::core::trace("[MyMath] substitution stopped at \"" + braced + "\": " + why);
        };
        if (origins.leadsBack(match->start, match->end, name)) {
            stop("the variable " + name + " leads back to itself");
            break;
        }
        if (replaced == maxReplacements) {
            stop("more than " + std::to_string(kMaxReplacements) + " names brought in by values");
            break;
        }
        const std::string value = common::center::ParaCenter::getValue(name).toString();
        if (value.size() > braced.size() && text.size() - braced.size() + value.size() > maxLength) {
            stop("the text would grow by more than " + std::to_string(kMaxSubstitutedLength) + " bytes");
            break;
        }
        text = Paster::stringCutReplace(
            text, value, static_cast<std::int64_t>(match->start), static_cast<std::int64_t>(match->end));
        origins.replace(match->start, match->end, value.size(), name);
        ++replaced;
        from = match->start > 0 ? match->start - 1 : 0;
    }
    return text;
}

double MyMath::exp(std::string_view exp)
{
    const std::string text = checkStringVar(Paster::replace(exp, " ", ""));
    const auto tokens = parser.parse(text);
    if (!parser.success) {
        throw ExpressionError(parser.errormsg + " exp:" + text);
    }
    return parser.eval(tokens, {});
}

} // namespace tkit::utils::math
