#pragma once
// The rankings of this device: for each ranking id, one row per heroine (a profile's save slot) with her
// latest score and its extra data, in order of score, the higher first and, of equal scores, the one
// reached first.

#include "portal/device/PortalArea.h"
#include "runtime/core/Value.h"

#include <memory>
#include <string>

namespace portal::device {

class RankBoard {
public:
    explicit RankBoard(std::shared_ptr<PortalArea> area);

    // Replaces the heroine's row; an unchanged score keeps its time. Throws StorageError, with the
    // ranking as it was.
    void submit(
        const std::string& rankId, int profile, int slot, double score, const runtime::core::Value& extra, double now);
    // Rows [{"rank" (from 1), "score", "extra"}] of a page (from 1) of pageSize rows; past the last page,
    // none. Throws std::invalid_argument for a page or size under 1.
    runtime::core::Value page(const std::string& rankId, int pageSize, int page) const;

private:
    std::shared_ptr<PortalArea> area_;
};

} // namespace portal::device
