#include "tkit/utils/Seconder.h"

#include <chrono>

namespace tkit::utils {

namespace {
constexpr std::int64_t kMsPerSecond = 1000;
}

std::int64_t Seconder::getSysTimeStampMS()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t Seconder::getSysTimestamp() { return static_cast<std::int32_t>(getSysTimeStampMS() / kMsPerSecond); }

} // namespace tkit::utils
