#include "common/net/resource/ResourceLoader.h"

#include "common/SysSetting.h"
#include "common/manager/RM.h"
#include "common/net/resource/ResourceType.h"
#include "runtime/core/Log.h"

#include <string>

namespace common::net::resource {

using runtime::core::Ref;
using runtime::core::trace;

namespace {

// What a record's size adds to a byte count: a record of unknown size adds nothing.
std::uint32_t knownBytes(std::int32_t size) { return size > 0 ? static_cast<std::uint32_t>(size) : 0U; }

} // namespace

void ResourceLoader::load(const ResourceList& list, Handler onComplete, Handler onProgress, ErrorHandler onError)
{
    load(std::make_shared<ResourceList>(list), std::move(onComplete), std::move(onProgress), std::move(onError));
}

void ResourceLoader::load(Ref<ResourceList> list, Handler onComplete, Handler onProgress, ErrorHandler onError)
{
    list_ = list ? std::move(list) : std::make_shared<ResourceList>();
    // The protocol's start: the callbacks are kept, then startCurrent runs through doLoad.
    begin(std::move(onComplete), std::move(onProgress), std::move(onError));
}

void ResourceLoader::doLoad() { startCurrent(); }

void ResourceLoader::startCurrent()
{
    while (position_ < list_->size()) {
        current_ = (*list_)[position_];
        trace("[ResourceLoader]" + current_->src + " " + std::to_string(position_));
        if (!current_->loaded()) {
            fetchCurrent();
            return;
        }
        // Already loaded through another list: counted, neither fetched nor stored again.
        bytesCounted_ =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(bytesCounted_) + knownBytes(current_->size));
        ++position_;
    }
    // The completion step drops the callbacks only when it has one to call; a list without one drops
    // them here, so that nothing of it is kept.
    bool dropsItself = !onComplete().empty();
    completeHandler();
    if (!dropsItself) {
        removeHandler();
    }
}

void ResourceLoader::fetchCurrent()
{
    if (!current_->type || current_->type->empty()) {
        current_->setBySrc(current_->src);
    }
    fileLoader_ = ResourceType::createLoader(current_->type);
    fileLoader_->load(current_->src, {this, &ResourceLoader::fileComplete}, {this, &ResourceLoader::fileProgress},
        {this, &ResourceLoader::fileError});
}

void ResourceLoader::fileComplete()
{
    Ref<tkit::net::QoLoader> file = fileLoader_;
    Ref<ResourceVo> record = current_;
    trace("【加载完毕】" + record->src);
    ++position_;
    bytesCounted_ =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(bytesCounted_) + knownBytes(file->bytesTotal()));
    file->removeHandler();
    record->setData(file->getData());
    try {
        manager::RM::getInstance()->add(record);
    } catch (...) {
        // A set-up fault raised while storing ends the list here, without a callback; the list no longer
        // keeps its receivers alive.
        fileLoader_ = nullptr;
        abort([] {});
        throw;
    }
    fileLoader_ = nullptr;
    startCurrent();
}

void ResourceLoader::fileProgress()
{
    if (fileLoader_->bytesTotal() > 0 && current_->size != fileLoader_->bytesLoaded()) {
        current_->size = fileLoader_->bytesTotal();
    }
    progressHandler();
}

void ResourceLoader::fileError(runtime::io::ErrorEvent& event)
{
    Ref<tkit::net::QoLoader> file = fileLoader_;
    file->removeHandler();
    file->unload();
    fileLoader_ = nullptr;
    if (current_->retryCount < SysSetting::maxRetry) {
        trace("资源" + current_->src + "加载失败！重试: " + std::to_string(current_->retryCount + 1));
        ++current_->retryCount;
        fetchCurrent();
        return;
    }
    trace("资源" + current_->src + "加载失败!");
    ErrorHandler callback = onError();
    if (!callback.empty()) {
        callback(event);
    }
    removeHandler();
}

std::uint32_t ResourceLoader::allBytesTotal() const
{
    std::uint32_t sum = 0;
    for (const Ref<ResourceVo>& record : *list_) {
        if (!record->failed()) {
            sum += knownBytes(record->size);
        }
    }
    return sum;
}

std::uint32_t ResourceLoader::allBytesLoaded() const
{
    return static_cast<std::uint32_t>(bytesCounted_) + knownBytes(bytesLoaded());
}

double ResourceLoader::loadedPercent() const
{
    std::uint32_t total = allBytesTotal();
    return total == 0 ? 0.0 : static_cast<double>(allBytesLoaded()) / static_cast<double>(total);
}

void ResourceLoader::stopLoad()
{
    abort([this] {
        if (fileLoader_) {
            fileLoader_->stopLoad();
        }
    });
}

runtime::core::Value ResourceLoader::getData() const
{
    runtime::core::Array records;
    records.reserve(list_->size());
    for (const Ref<ResourceVo>& record : *list_) {
        records.emplace_back(record);
    }
    return records;
}

void ResourceLoader::removeAllResource()
{
    Ref<manager::RM> rm = manager::RM::getInstance();
    for (const Ref<ResourceVo>& record : *list_) {
        rm->remove(record);
    }
}

} // namespace common::net::resource
