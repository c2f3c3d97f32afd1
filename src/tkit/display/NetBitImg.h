#pragma once
// A network image whose picture lives in the bitmap cache under its address, so that every image of one
// address shares one copy and an address already cached shows without a load.

#include "tkit/display/NetImg.h"

namespace tkit::display {

class NetBitImg : public NetImg {
public:
    // Smoothing of the shown bitmap.
    bool smooth;

    explicit NetBitImg(std::string src = "", double w = 0, double h = 0, bool errorTip = true, bool smooth = false);

    // A cached address is shown before this returns; any other is loaded with the pixels readable.
    void load(const std::string& src = "") override;
    void errorHandler(runtime::core::Event& event) override;
    // Frees the cached picture of the address, which other images of it may still show.
    void unloadMapping();

    // The bitmap shown over the cached data; null until the picture is shown.
    const Ref<runtime::display::Bitmap>& bitmap() const { return _bitmap; }

    void dispose() override;

protected:
    void init() override;
    void completeHandler(runtime::core::Event& event) override;

private:
    // Shows the cached data of the address and announces "complete".
    void showCached();
    // The constructor's cached case, one frame later, so that the creator can listen first; a cache entry
    // removed by then fails as a missing picture does.
    void showDeferred();

    Ref<runtime::display::Bitmap> _bitmap;
    // The constructor's address waits for its frame; a later load or dispose drops it.
    bool _deferred = false;
};

} // namespace tkit::display
