#pragma once
// The static-data tables: every stored CSV resource as rows looked up by their first column and, where
// its configuration parameter says so, by further key columns; a row's values can be copied into the
// matching public fields of an object.

#include "common/net/resource/ResourceVo.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Value.h"
#include "tkit/utils/core/Singleton.h"

#include <map>
#include <string>
#include <string_view>

namespace common::manager {

class DM : public tkit::utils::core::Singleton {
public:
    using ResourceVo = net::resource::ResourceVo;
    // From resource id to table; a table is an object from main key to entry.
    using Pool = std::map<std::string, runtime::core::Value, std::less<>>;

    static Ref<DM> getInstance() { return getInstanceOrCreate<DM>(); }

    Pool pool;
    // The tables of the single instance.
    static const Pool& POOL() { return getInstance()->pool; }

    // Builds the table of a stored CSV record from its text in the CSV store, replacing any earlier one.
    void importVo(const Ref<ResourceVo>& r);
    // The node that the key parts, split at ",", lead to: a row, a level of further keys, or a field's
    // text; null when the table or the main key is missing. With an object to inject, the node's fields
    // are copied into its public fields of the same names.
    runtime::core::Value get(
        std::string_view resourceId, std::string_view key, const Ref<runtime::core::Object>& inject = nullptr);
    // The same lookup on the single instance, with the key (a number, say) turned into text first.
    template <class Key>
    static runtime::core::Value get(
        std::string_view resourceId, const Key& key, const Ref<runtime::core::Object>& inject = nullptr)
    {
        return getInstance()->get(resourceId, std::string_view(runtime::core::Value(key).toString()), inject);
    }

private:
    static void injectInto(runtime::core::Object& target, const runtime::core::Value& node, std::string_view resourceId,
        std::string_view key);
};

} // namespace common::manager
