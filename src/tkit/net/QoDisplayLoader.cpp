#include "tkit/net/QoDisplayLoader.h"

#include "common/SysSetting.h"
#include "common/utils/Platform.h"
#include "runtime/clip/ClipLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/ImageLoader.h"

#include <algorithm>
#include <cctype>

namespace tkit::net {

using runtime::core::cast;
using runtime::core::make;

namespace {

constexpr std::string_view kClipSuffix = ".clip";

} // namespace

bool QoDisplayLoader::isClipFile(std::string_view src)
{
    src = src.substr(0, src.find_first_of("?#"));
    if (src.size() < kClipSuffix.size()) {
        return false;
    }
    std::string_view tail = src.substr(src.size() - kClipSuffix.size());
    return std::equal(tail.begin(), tail.end(), kClipSuffix.begin(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void QoDisplayLoader::doLoad()
{
    if (loader) {
        // The loader of an earlier start is left: nothing it still says reaches this one.
        detach(*loader);
        if (auto image = cast<runtime::io::ImageLoader>(loader)) {
            image->close();
        }
    }
    content_.reset();
    checkPolicyFile_ = common::SysSetting::platform != common::utils::Platform::IOS;
    if (isClipFile(src())) {
        auto clip = make<runtime::clip::ClipLoader>();
        loader = clip;
        clip->load(src());
    } else {
        auto image = make<runtime::io::ImageLoader>();
        loader = image;
        image->load(src());
    }
    // Events come only between frames, so listening after the start hears everything.
    attach(*loader);
}

runtime::core::Value QoDisplayLoader::getData() const
{
    if (!content_) {
        return {};
    }
    return runtime::core::Value(runtime::core::Ref<runtime::core::Object>(content_));
}

void QoDisplayLoader::completeHandler(runtime::core::Event* event)
{
    if (auto image = cast<runtime::io::ImageLoader>(loader); image && image->image()) {
        const runtime::io::Image& picture = *image->image();
        content_ = make<runtime::display::Bitmap>(
            make<runtime::display::BitmapData>(picture.width, picture.height, picture.pixels));
    } else if (cast<runtime::clip::ClipLoader>(loader)) {
        // A clip file's symbols live in the library; its root is an empty sprite to add them to.
        content_ = make<runtime::display::Sprite>();
    }
    QoLoader::completeHandler(event);
}

void QoDisplayLoader::stopLoad()
{
    abort([this] {
        if (auto image = cast<runtime::io::ImageLoader>(loader)) {
            image->close();
        } else if (auto clip = cast<runtime::clip::ClipLoader>(loader); clip && clip->isLoading()) {
            // A clip file is read in one piece and cannot be cut short: it is no longer listened to.
            detach(*clip);
        }
    });
    content_.reset();
}

} // namespace tkit::net
