#pragma once
// Owns the typed resource stores and routes each resource record to the store of its type; any other
// type, or none, goes to the bytes store.

#include "common/manager/BaseResourceManager.h"
#include "common/manager/ByteManager.h"
#include "common/manager/CsvManager.h"
#include "common/manager/PicManager.h"
#include "common/manager/SndManager.h"
#include "common/manager/SwfManager.h"
#include "common/manager/TxtManager.h"
#include "common/manager/XmlManager.h"
#include "tkit/utils/core/Singleton.h"

#include <map>
#include <optional>
#include <string>

namespace common::manager {

class RM : public tkit::utils::core::Singleton {
public:
    using ResourceVo = net::resource::ResourceVo;
    using MngMap = std::map<std::string, Ref<BaseResourceManager>, std::less<>>;

    static Ref<RM> getInstance() { return getInstanceOrCreate<RM>(); }

    // The stores, filled when the single instance is built; empty before.
    static inline Ref<SwfManager> SWF;
    static inline Ref<XmlManager> XML;
    static inline Ref<PicManager> PIC;
    static inline Ref<TxtManager> TXT;
    static inline Ref<CsvManager> CSV;
    static inline Ref<SndManager> SND;
    static inline Ref<ByteManager> BYTE;

    // Into the store of the record's type.
    void add(const Ref<ResourceVo>& resource);
    // Disposes the record and takes its id out of the store of its type.
    void remove(const Ref<ResourceVo>& resource);
    // The store of a type name; the bytes store for a name outside the map, or none.
    Ref<BaseResourceManager> getMng(const std::optional<std::string>& type) const;

    // From type name to store.
    const MngMap& mngMap() const { return mngMap_; }

protected:
    void constructed() override;

private:
    MngMap mngMap_;
};

} // namespace common::manager
