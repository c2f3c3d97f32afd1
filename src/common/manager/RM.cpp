#include "common/manager/RM.h"

#include "common/net/resource/ResourceType.h"

namespace common::manager {

using net::resource::ResourceType;
using runtime::core::make;
using runtime::core::Ref;

void RM::constructed()
{
    Singleton::constructed();
    SWF = make<SwfManager>();
    XML = make<XmlManager>();
    PIC = make<PicManager>();
    TXT = make<TxtManager>();
    CSV = make<CsvManager>();
    SND = make<SndManager>();
    BYTE = make<ByteManager>();
    mngMap_ = {
        {std::string(ResourceType::SWF), SWF},
        {std::string(ResourceType::XML), XML},
        {std::string(ResourceType::JPG), PIC},
        {std::string(ResourceType::PNG), PIC},
        {std::string(ResourceType::TXT), TXT},
        {std::string(ResourceType::JSON), TXT},
        {std::string(ResourceType::CSV), CSV},
        {std::string(ResourceType::MP3), SND},
        {std::string(ResourceType::BYTE), BYTE},
    };
}

void RM::add(const Ref<ResourceVo>& resource) { getMng(resource->type)->push(resource); }

void RM::remove(const Ref<ResourceVo>& resource) { getMng(resource->type)->remove(resource->id); }

Ref<BaseResourceManager> RM::getMng(const std::optional<std::string>& type) const
{
    if (type) {
        auto found = mngMap_.find(*type);
        if (found != mngMap_.end()) {
            return found->second;
        }
    }
    return BYTE;
}

} // namespace common::manager
