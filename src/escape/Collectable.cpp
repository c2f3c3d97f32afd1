/*
 * Builds a clip whose button runs the collect step for its row's flag. Both frames stop, so the
 * clip stays unfound until Document::collect() sends it to frame 2.
 */
#include "Collectable.h"

namespace escape {

const std::vector<Collectable::Row>& Collectable::collectables()
{
    static const std::vector<Row> rows = {
        {"escape.Donut1Hit_144", "donut1", "Donut has been clicked"},
        {"escape.Donut3Hit_433", "donut2", ""},
        {"escape.DonutBoxHit_589", "donut3", ""},
    };
    return rows;
}

Collectable::Collectable(const Row& row)
{
    at(1, {Step::stop(), Step::attach({"donut"})});
    at(2, {Step::stop()});
    Steps click;
    // Only the donut1 row has a line; for the other two the click is the collect step alone.
    if (!row.traceLine.empty()) {
        click.push_back(Step::trace(row.traceLine));
    }
    click.push_back(Step::collect(row.flag));
    on("donut", std::move(click));
}

} // namespace escape
