#include "tkit/display/NetBitImg.h"

#include "runtime/io/ErrorEvent.h"
#include "tkit/display/BitFactory.h"
#include "tkit/utils/Oncer.h"

namespace tkit::display {

using runtime::core::make;

NetBitImg::NetBitImg(std::string src, double w, double h, bool errorTip, bool smoothing)
    : NetImg(std::move(src), w, h, errorTip)
    , smooth(smoothing)
{
}

void NetBitImg::init()
{
    // The loader only fetches: what is shown is a bitmap over the cached data.
    _loader = make<ImgLoader>();
    _loaded = false;
    if (_src.empty()) {
        return;
    }
    if (BitFactory::hasBitmapData(_src)) {
        _deferred = true;
        utils::Oncer::lastRun({this, &NetBitImg::showDeferred});
    } else {
        load(_src);
    }
}

void NetBitImg::load(const std::string& src)
{
    // The newest address wins: neither the waiting step nor a load still running delivers any more.
    _deferred = false;
    stopListeningToLoader();
    _loader->unloadAndStop();
    _src = src;
    if (BitFactory::hasBitmapData(_src)) {
        showCached();
        return;
    }
    listenToLoader();
    _loader->load(_src, true);
}

void NetBitImg::completeHandler(runtime::core::Event& event)
{
    stopListeningToLoader();
    if (BitFactory::hasBitmapData(_src)) {
        // Another image of this address finished first: one copy serves all.
        _loader->unload();
    } else if (auto data = _loader->bitmapData()) {
        BitFactory::mappingBitmapData(_src, data);
        _loader->unload();
    } else {
        // Nothing to cache (the content was dropped before the step ran): shown as a failure.
        fail("NetBitImg", event);
        return;
    }
    showCached();
}

void NetBitImg::showDeferred()
{
    if (!_deferred) {
        return;
    }
    _deferred = false;
    if (BitFactory::hasBitmapData(_src)) {
        showCached();
    } else {
        // The entry was removed in the meantime: there is no picture to show.
        fail("NetBitImg", runtime::io::ErrorEvent(std::string(runtime::io::ErrorEvent::IO_ERROR), "not cached"));
    }
}

void NetBitImg::showCached()
{
    if (_bitmap && _bitmap->parent() == this) {
        removeChild(*_bitmap);
    }
    _bitmap = BitFactory::createBitmap(_src, "auto", smooth);
    addChild(_bitmap);
    _loaded = true;
    applySize(*_bitmap);
    announceComplete();
}

void NetBitImg::errorHandler(runtime::core::Event& event) { fail("NetBitImg", event); }

void NetBitImg::unloadMapping() { BitFactory::removeBitmapDataMapping(_src); }

void NetBitImg::dispose()
{
    _deferred = false;
    NetImg::dispose();
}

} // namespace tkit::display
