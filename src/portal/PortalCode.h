#pragma once
// The codes and operation names in the portal's answers.

#include <string_view>

namespace portal {

struct PortalCode {
    // "code" of a word check and of a ranking answer.
    static constexpr int OK = 10000;
    static constexpr int BANNED_WORD = 10001;
    static constexpr int NOT_LOGGED_IN = 20001;
    static constexpr int BAD_REQUEST = 20002;
    static constexpr int STORAGE_FAILED = 20003;
    static constexpr int UNAVAILABLE = 20004;

    // "apiName" of a ranking answer: a submit, and a page of a ranking.
    static constexpr std::string_view RANK_SUBMIT = "3";
    static constexpr std::string_view RANK_PAGE = "1";
};

} // namespace portal
