#pragma once
// Keeps the resource records of the configuration document and answers lookups by id, by team and for
// the start set; fills the variable tree from the document's settings.

#include "common/net/resource/ResourceVo.h"
#include "runtime/core/XmlElement.h"
#include "tkit/utils/core/Singleton.h"

#include <optional>
#include <string_view>
#include <vector>

namespace common::manager {

class ConfigManager : public tkit::utils::core::Singleton {
public:
    using ResourceVo = net::resource::ResourceVo;
    using ResourceList = std::vector<Ref<ResourceVo>>;

    static Ref<ConfigManager> getInstance() { return getInstanceOrCreate<ConfigManager>(); }

    // Appends a record for every `resource` element and writes every `para` of every `setting` element
    // into the variable tree; a second document appends to the same list.
    void setup(const runtime::core::XmlElement& config);
    // The first record of the id; null when there is none.
    Ref<ResourceVo> getResource(std::string_view id) const;
    // Appends a record (a list is begun when no document was read yet).
    void addResource(Ref<ResourceVo> resource);
    // A new list of the records of the team, in list order.
    ResourceList getResourceTeam(std::string_view team) const;
    // A new list of the records of the start set, in list order.
    ResourceList getResourceWhenStart() const;

    // The records; null before the first document.
    const ResourceList* resourceList() const { return resourceList_ ? &*resourceList_ : nullptr; }
    // The last document read.
    const runtime::core::XmlElement* config() const { return config_ ? &*config_ : nullptr; }

private:
    static Ref<ResourceVo> readResource(const runtime::core::XmlElement& element);
    // A new list of the records that `keep` takes, in list order.
    template <class Keep>
    ResourceList select(Keep keep) const;

    std::optional<ResourceList> resourceList_;
    std::optional<runtime::core::XmlElement> config_;
};

} // namespace common::manager
