#pragma once
// The display loader of the network images: loads one picture by address and shows it as its only child,
// telling progress, completion and failure through its load information.

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/ImageLoader.h"

#include <string>

namespace tkit::display {

using runtime::core::Ref;

class ImgLoader : public runtime::display::Sprite {
public:
    ImgLoader();

    // Where "progress", "complete" and "ioError" of the load are sent. By "complete" the content is in place.
    const Ref<runtime::io::ImageLoader>& contentLoaderInfo() const { return info_; }

    // Drops the content and starts loading the address. The cross-domain check is recorded; the pictures
    // here are always readable.
    void load(const std::string& src, bool checkPolicyFile = false);
    // Drops the content; a running load goes on.
    void unload();
    // Stops a running load (no event comes from it any more) and drops the content.
    void unloadAndStop(bool gc = true);

    // The loaded picture as a bitmap; null while loading, after a failure or after an unload.
    const Ref<runtime::display::Bitmap>& content() const { return content_; }
    Ref<runtime::display::BitmapData> bitmapData() const;
    bool checkPolicyFile() const { return checkPolicyFile_; }

protected:
    void constructed() override;

private:
    // Runs before every other listener of "complete", so that they find the content in place.
    void onLoaded();

    Ref<runtime::io::ImageLoader> info_;
    Ref<runtime::display::Bitmap> content_;
    bool checkPolicyFile_ = false;
};

} // namespace tkit::display
