#include "runtime/io/ImageLoader.h"

#include "runtime/io/ImageDecoder.h"

namespace runtime::io {

void ImageLoader::load(const URLRequest& request)
{
    auto slot = std::make_shared<Image>();
    decoding_ = slot;
    start(request, [slot](FetchResult& result) {
        *slot = ImageDecoder::decode(result.bytes);
        result.bytes = {}; // the encoded bytes are not kept
    });
}

void ImageLoader::received(FetchResult& /*result*/) { image_ = std::move(decoding_); }

} // namespace runtime::io
