/*
 * Finds rows by key and hands out pointers into the tables themselves, null for an unknown key.
 */
#include "mirel/data/Table.h"

namespace mirel::data {

namespace {

// Key is separate from the map's key type so that area() can search by string_view, which
// std::less<> allows without building a string.
template <class Map, class Key>
const typename Map::mapped_type* rowOf(const Map& table, const Key& key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

const ClothRow* Table::cloth(std::int32_t id) { return rowOf(clothes_, id); }
const TaskRow* Table::task(std::int32_t id) { return rowOf(tasks_, id); }
const CardRow* Table::card(std::int32_t id) { return rowOf(cards_, id); }
const TitleRow* Table::title(std::int32_t level) { return rowOf(titles_, level); }
const LayerRow* Table::layer(double layer) { return rowOf(layers_, layer); }
const runtime::geom::Rectangle* Table::area(std::string_view name) { return rowOf(imgarea_, name); }

} // namespace mirel::data
