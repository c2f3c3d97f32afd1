#pragma once
// Loads a list of resource records one after another, in list order, with a fresh file loader per file
// and per attempt, retrying a failed file, storing every loaded record in the store of its type, and
// reporting to one set of callbacks for the whole list.

#include "common/net/resource/ResourceVo.h"
#include "tkit/net/QoLoader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace common::net::resource {

class ResourceLoader : public tkit::net::QoLoader {
public:
    using ResourceList = std::vector<runtime::core::Ref<ResourceVo>>;

    // Loads a copy of the list. A list that needs no fetching completes inside the call.
    void load(const ResourceList& list, Handler onComplete = nullptr, Handler onProgress = nullptr,
        ErrorHandler onError = nullptr);
    // Loads the list itself, without a copy: records appended to it later are loaded too.
    void load(runtime::core::Ref<ResourceList> list, Handler onComplete = nullptr, Handler onProgress = nullptr,
        ErrorHandler onError = nullptr);

    std::int32_t filesTotal() const { return static_cast<std::int32_t>(list_->size()); }
    // Records finished or skipped.
    std::int32_t filesLoaded() const { return static_cast<std::int32_t>(position_); }
    // The sizes of the records that have not failed, summed anew on every read; a record of unknown size
    // counts 0.
    std::uint32_t allBytesTotal() const;
    // The bytes counted so far, with those of the file in progress.
    std::uint32_t allBytesLoaded() const;
    // allBytesLoaded over allBytesTotal, not clamped; 0 while the total is 0.
    double loadedPercent() const;
    // The figures of the file in progress; 0 between files.
    std::int32_t bytesLoaded() const { return fileLoader_ ? fileLoader_->bytesLoaded() : 0; }
    std::int32_t bytesTotal() const { return fileLoader_ ? fileLoader_->bytesTotal() : 0; }

    // Starts the record at the position.
    void doLoad() override;
    // Aborts the file in progress, if any; the callbacks stay, and nothing more happens for this list.
    void stopLoad() override;
    // The list, as an array of the records.
    runtime::core::Value getData() const override;
    const ResourceList& list() const { return *list_; }
    // Disposes every record of the list and takes it out of its store.
    void removeAllResource();

private:
    // Starts the record at the position, skipping those already loaded; completes after the last.
    void startCurrent();
    void fetchCurrent();
    void fileComplete();
    void fileProgress();
    void fileError(runtime::io::ErrorEvent& event);

    runtime::core::Ref<ResourceList> list_ = std::make_shared<ResourceList>();
    runtime::core::Ref<ResourceVo> current_;
    std::size_t position_ = 0;
    runtime::core::Ref<tkit::net::QoLoader> fileLoader_;
    std::int32_t bytesCounted_ = 0;
};

} // namespace common::net::resource
