#include "common/manager/DM.h"

#include "common/manager/RM.h"
#include "common/net/resource/ResourceType.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "tkit/utils/Mapper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace common::manager {

using runtime::core::Dictionary;
using runtime::core::Object;
using runtime::core::trace;
using runtime::core::Value;

namespace {

// The key columns after the first: the parameter read as a number, less one, cut to an integer.
std::size_t furtherKeyCount(const std::optional<std::string>& param)
{
    if (!param) {
        return 0;
    }
    double keys = runtime::core::convert::toNumber(*param) - 1;
    if (!(keys >= 1)) {
        return 0;
    }
    // Any count beyond the header makes every column a key; a huge or infinite one must not wrap.
    constexpr double kMostKeys = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::size_t>(std::trunc(std::min(keys, kMostKeys)));
}

std::vector<std::string> splitKey(std::string_view key)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = key.find(',', start);
        parts.emplace_back(key.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return parts;
        }
        start = comma + 1;
    }
}

// An object's text form: its class name in brackets.
std::string textForm(const Object& object)
{
    std::string name = runtime::core::Registry::nameOf(object);
    std::size_t dot = name.find_last_of(".:");
    if (dot != std::string::npos) {
        name = name.substr(dot + 1);
    }
    return "[object " + (name.empty() ? std::string("Object") : name) + "]";
}

} // namespace

void DM::importVo(const Ref<ResourceVo>& r)
{
    if (r->type != net::resource::ResourceType::CSV) {
        trace(r->id + "为非csv类型");
        return;
    }
    Value table = Value::object();
    RM::getInstance();
    Ref<tkit::utils::csv::Csv> reader = RM::CSV->getCSV(r->id);
    if (reader) {
        const std::vector<std::string>& header = reader->header();
        std::size_t further = furtherKeyCount(r->param);
        // The first row after the header carries no data.
        for (std::size_t row = 1; row < reader->arr.size(); ++row) {
            const std::vector<std::string>& fields = reader->arr[row];
            std::string mainKey = fields.empty() ? std::string() : fields[0];
            Value entry = table[mainKey].isObject() ? table[mainKey] : Value::object();
            Value node = entry;
            for (std::size_t j = 0; j < header.size(); ++j) {
                if (j < further) {
                    std::string child = j + 1 < fields.size() ? fields[j + 1] : std::string();
                    if (!node[child].isObject()) {
                        node.asObject().set(child, Value::object());
                    }
                    node = node[child];
                } else if (j < fields.size()) {
                    node.asObject().set(header[j], Value(fields[j]));
                }
            }
            table.asObject().set(mainKey, entry);
        }
    }
    pool[r->id] = table;
}

Value DM::get(std::string_view resourceId, std::string_view key, const Ref<Object>& inject)
{
    std::vector<std::string> parts = splitKey(key);
    auto found = pool.find(resourceId);
    if (found == pool.end()) {
        trace("静态数据中不存在[" + std::string(resourceId) + "]的数据池");
        return nullptr;
    }
    const Value& table = found->second;
    if (!table.has(parts.front())) {
        trace("静态数据[" + std::string(resourceId) + "]中不存在主键为[" + parts.front() + "]的数据");
        return nullptr;
    }
    Value node = table;
    for (const std::string& part : parts) {
        if (node.isObject() && node.has(part)) {
            node = node[part];
        } else {
            trace("静态数据[" + std::string(resourceId) + "]中不存在多重键为[" + std::string(key) + "]的数据");
        }
    }
    if (inject) {
        injectInto(*inject, node, resourceId, key);
    }
    return node;
}

void DM::injectInto(Object& target, const Value& node, std::string_view resourceId, std::string_view key)
{
    if (!node.isObject()) {
        return;
    }
    Value fields = tkit::utils::Mapper::getVariablesMapObj(target);
    if (!fields.isObject()) {
        return;
    }
    for (const auto& [name, type] : fields.asObject()) {
        (void)type;
        const Value* value = node.asObject().find(name);
        if (!value) {
            continue;
        }
        const runtime::core::Field* field = tkit::utils::Mapper::field(target, name);
        if (!field || !field->set(target, *value)) {
            trace("非法的静态数据直接映射！对象[" + textForm(target) + "]的[" + name + "]属性,映射csv资源[" +
                std::string(resourceId) + "]的[" + std::string(key) + "]上的属性[" + name + "]");
        }
    }
}

} // namespace common::manager
