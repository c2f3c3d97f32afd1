/*
 * Derives what the game asks of a garment from its id, going from the id to its sheet row, from
 * there to the layer row, and from that to the thumbnail rectangle. A missing garment row throws,
 * while a missing layer row or rectangle gives an empty or zero answer. The word scales are the
 * one result kept between calls.
 */
#include "mirel/element/ClothVo.h"

#include "mirel/data/SheetError.h"
#include "mirel/data/Table.h"
#include "runtime/core/Convert.h"

#include <algorithm>
#include <string>
#include <utility>

namespace mirel::element {

bool ClothVo::hasTable() const { return data::Table::cloth(id) != nullptr; }

const data::ClothRow& ClothVo::table() const
{
    if (const data::ClothRow* row = data::Table::cloth(id)) {
        return *row;
    }
    throw data::SheetError("clothes has no garment " + std::to_string(id));
}

const data::LayerRow* ClothVo::layerRow() const { return data::Table::layer(layer()); }

std::vector<double> ClothVo::ct() const
{
    const data::LayerRow* row = layerRow();
    return row ? row->ct : std::vector<double>();
}

double ClothVo::gradeValue() const
{
    const data::LayerRow* row = layerRow();
    return row ? row->gradeValue : 0;
}

std::optional<runtime::geom::Rectangle> ClothVo::area() const
{
    const data::LayerRow* row = layerRow();
    // Either lookup may fail; the rectangle is copied out, so the caller holds no pointer into the
    // table.
    const runtime::geom::Rectangle* rect = row ? data::Table::area(row->area) : nullptr;
    return rect ? std::optional(*rect) : std::nullopt;
}

bool ClothVo::has(const runtime::core::Value& owned) const { return owned[std::to_string(id)].toBoolean(); }

std::int32_t ClothVo::getTime(const runtime::core::Value& times) const
{
    // MasterVo::init gives the starting garments time 0, so a 0 does not prove that the garment is
    // not owned; has() answers that.
    const runtime::core::Value& time = times[std::to_string(id)];
    return time.isNothing() ? 0 : time.toInt();
}

std::int32_t ClothVo::rqFlag() const
{
    const data::GameSettings& settings = data::Table::settings2();
    // With a base of 100 and a step of 50, a popularity of 200 gives 2 steps and 3 stars; one of
    // 50 gives -1, which is raised to 0 and leaves one star.
    const double steps = (rq() - settings.rq_base_value.get()) / settings.rq_star_value.get();
    return std::max(runtime::core::convert::toInt32(steps), 0) + 1;
}

const std::map<std::string, double, std::less<>>& ClothVo::type_valueDic() const
{
    // The kept map is not tied to the id, so look at another garment through a new ClothVo rather
    // than by changing id after this call.
    if (!scales_) {
        std::map<std::string, double, std::less<>> scales;
        for (const data::NamedValue& scale : type_value()) {
            const std::size_t comma = scale.name.find(',');
            // A name without a comma is taken whole, as substr then runs to its end, and gets only
            // this first entry.
            scales.insert_or_assign(scale.name.substr(0, comma), kScaleEnds - scale.value);
            if (comma != std::string::npos) {
                scales.insert_or_assign(scale.name.substr(comma + 1), scale.value);
            }
        }
        // Stored only when complete: if type_value() throws, scales_ stays empty and the next call
        // tries again.
        scales_ = std::move(scales);
    }
    return *scales_;
}

std::vector<std::int32_t> ClothVo::sortedBy(
    const std::vector<std::int32_t>& ids, const std::function<std::int32_t(const ClothVo&)>& key, bool descending)
{
    // Each key is worked out once, before sorting, and ids without a row are dropped so that key
    // never meets a garment whose table() throws.
    std::vector<std::pair<std::int32_t, std::int32_t>> keyed;
    keyed.reserve(ids.size());
    for (const std::int32_t id : ids) {
        const ClothVo cloth(id);
        if (cloth.hasTable()) {
            keyed.emplace_back(key(cloth), id);
        }
    }
    // Descending has its own comparison because reversing an ascending result would also reverse
    // equal keys. Ids 5, 3, 8 with keys 10, 20, 10 come out descending as 3, 5, 8.
    std::stable_sort(keyed.begin(), keyed.end(),
        [descending](const auto& a, const auto& b) { return descending ? a.first > b.first : a.first < b.first; });
    std::vector<std::int32_t> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [value, id] : keyed) {
        sorted.push_back(id);
    }
    return sorted;
}

} // namespace mirel::element
