/*
 * Fetches a picture through info_ and shows it as a bitmap child built when the transfer
 * completes. Each new load, unload or completion first drops the bitmap of the one before, so at
 * most one is held in content_.
 */
#include "tkit/display/ImgLoader.h"

#include "runtime/core/Event.h"

#include <climits>

namespace tkit::display {

using runtime::core::make;

namespace {

// Ahead of every listener that the images add.
constexpr int kBuildFirst = INT_MAX;

} // namespace

ImgLoader::ImgLoader()
    : info_(make<runtime::io::ImageLoader>())
{
}

void ImgLoader::constructed()
{
    Sprite::constructed();
    info_->addEventListener(runtime::core::Event::COMPLETE, {this, &ImgLoader::onLoaded}, false, kBuildFirst);
}

void ImgLoader::load(const std::string& src, bool checkPolicyFile)
{
    unload();
    checkPolicyFile_ = checkPolicyFile;
    info_->load(runtime::io::URLRequest(src));
}

void ImgLoader::unload()
{
    if (content_) {
        // Detached before the reset, because removeChild needs the object that content_ still
        // refers to.
        removeChild(*content_);
        content_.reset();
    }
}

void ImgLoader::unloadAndStop(bool /*gc*/)
{
    // Nothing runs inside a picture: stopping is closing the transfer.
    info_->close();
    unload();
}

Ref<runtime::display::BitmapData> ImgLoader::bitmapData() const { return content_ ? content_->bitmapData() : nullptr; }

void ImgLoader::onLoaded()
{
    // A load clears the content only at its start, so a further completion must replace the child
    // instead of adding a second one.
    unload();
    if (const auto& picture = info_->image()) {
        content_ = make<runtime::display::Bitmap>(
            make<runtime::display::BitmapData>(picture->width, picture->height, picture->pixels));
        addChild(content_);
    }
}

} // namespace tkit::display
