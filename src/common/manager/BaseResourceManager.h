#pragma once
// The base of the typed resource stores: loaded resource records kept by id.

#include "common/net/resource/ResourceVo.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <map>
#include <string>
#include <string_view>

namespace common::manager {

class BaseResourceManager : public runtime::core::Object {
public:
    using ResourceVo = net::resource::ResourceVo;
    using Pool = std::map<std::string, runtime::core::Ref<ResourceVo>, std::less<>>;

    // Stores the record under its id; a record already there is replaced, not disposed.
    virtual void push(const runtime::core::Ref<ResourceVo>& resource);
    // The stored record; null with a debug line when there is none.
    runtime::core::Ref<ResourceVo> getResource(std::string_view id) const;
    // The stored record's data; null with a debug line that begins with the store's text form.
    runtime::core::Value getData(std::string_view id) const;
    // Disposes the stored record and takes it out; null when none is stored under the id.
    virtual runtime::core::Ref<ResourceVo> remove(std::string_view id);
    bool hasResource(std::string_view id) const;

    const Pool& pool() const { return pool_; }
    // The store's text form: its class name in brackets, such as "[object TxtManager]".
    std::string toString() const { return "[object " + std::string(className()) + "]"; }

protected:
    virtual std::string_view className() const { return "BaseResourceManager"; }
    // The stored record, or null, without a line.
    runtime::core::Ref<ResourceVo> find(std::string_view id) const;

private:
    Pool pool_;
};

} // namespace common::manager
