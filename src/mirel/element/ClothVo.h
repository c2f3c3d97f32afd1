#pragma once
// A garment looked at by id: its row of the "clothes" sheet, the layer row of its layer and what follows
// from them. Made wherever a garment id has to be looked at, and never stored.

#include "common/utils/QoObject.h"
#include "mirel/data/ClothRow.h"
#include "mirel/data/LayerRow.h"
#include "runtime/core/Value.h"
#include "runtime/geom/Rectangle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirel::element {

class ClothVo : public common::utils::QoObject {
public:
    explicit ClothVo(std::int32_t clothId = 0)
        : id(clothId)
    {
    }

    std::int32_t id = 0;

    bool hasTable() const;
    // The garment's row; throws SheetError when the sheet has none.
    const data::ClothRow& table() const;

    const std::string& name() const { return table().name; }
    std::int32_t rq() const { return table().rq; }
    std::int32_t money() const { return table().money; }
    const std::string& type() const { return table().type; }
    const std::vector<data::NamedValue>& type_value() const { return table().type_value; }
    const std::vector<std::string>& type_style() const { return table().type_style; }
    const std::vector<std::string>& type_color() const { return table().type_color; }
    const std::vector<std::string>& type_element() const { return table().type_element; }
    const std::vector<std::string>& type_work() const { return table().type_work; }
    const std::vector<data::ClothPart>& parts() const { return table().parts; }
    double layer() const { return table().layer(); }

    // The layer row of the garment's layer, or none when the layer table has no such layer.
    const data::LayerRow* layerRow() const;
    // The layers a garment of this layer empties; none without a layer row.
    std::vector<double> ct() const;
    // The grading multiplier of the garment's layer; 0 without a layer row.
    double gradeValue() const;
    // The thumbnail rectangle that the layer row names; none when there is no such row or rectangle.
    std::optional<runtime::geom::Rectangle> area() const;

    // Whether a player's garments (garment id → true, as the player record keeps them) hold this one.
    bool has(const runtime::core::Value& owned) const;
    // When a player got the garment, from the record's times by garment id; 0 when it never did.
    std::int32_t getTime(const runtime::core::Value& times) const;

    // Popularity stars: one, and one more for each "rq_star_value" of popularity above "rq_base_value".
    std::int32_t rqFlag() const;
    // The two-ended scales word by word: for a scale "a,b" of value v, a maps to 9 - v and b to v; of a
    // word named twice the later scale counts. Built on first use.
    const std::map<std::string, double, std::less<>>& type_valueDic() const;

    // The garments among the ids that the sheet has, ordered by a number of theirs compared as a number
    // (99 before 1000); garments of equal keys keep their order.
    static std::vector<std::int32_t> sortedBy(
        const std::vector<std::int32_t>& ids, const std::function<std::int32_t(const ClothVo&)>& key, bool descending);

    BOOST_DESCRIBE_CLASS(ClothVo, (common::utils::QoObject), (id), (), ())

private:
    // The two ends of a scale add up to this.
    static constexpr double kScaleEnds = 9;

    mutable std::optional<std::map<std::string, double, std::less<>>> scales_;
};

} // namespace mirel::element
