#pragma once
// Rounds through a screen and back leave nothing behind: after the first rounds, which make what lives on
// for the rest of the run (the agency shown out and in again, the saving layer), the count of live
// objects holds through every further round.

#include "runtime/core/Object.h"

#include <gtest/gtest.h>

#include <functional>

namespace mirel_test {

inline void expectRoundsLeaveNothing(const std::function<void()>& round, int firstRounds, int rounds)
{
    for (int i = 0; i < firstRounds; ++i) {
        round();
    }
    const std::size_t settled = runtime::core::Object::live();
    for (int i = 0; i < rounds && !::testing::Test::HasFailure(); ++i) {
        round();
    }
    EXPECT_EQ(runtime::core::Object::live(), settled) << "objects left behind by " << rounds << " rounds";
}

} // namespace mirel_test
