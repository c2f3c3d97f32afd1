#pragma once
// Loads a PNG or JPEG picture from a path or an address and decodes it on the worker (see Transfer for
// the events it sends). A picture that is missing, broken, of another kind or too large ends in ioError.

#include "runtime/io/Image.h"
#include "runtime/io/Transfer.h"

#include <memory>

namespace runtime::io {

class ImageLoader : public Transfer {
public:
    void load(const URLRequest& request);

    // After "complete": the decoded picture; null before.
    const std::shared_ptr<Image>& image() const { return image_; }

protected:
    void received(FetchResult& result) override;
    void forget() override { image_.reset(); }

private:
    std::shared_ptr<Image> image_;
    // Filled on the worker; taken on the game thread once the job has ended.
    std::shared_ptr<Image> decoding_;
};

} // namespace runtime::io
