#pragma once
// Loads a display file through the loader protocol: a picture (PNG, JPEG) becomes a bitmap, a ".clip"
// file fills the shared symbol library, so that its symbols can then be made by qualified class name.

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/DisplayObject.h"
#include "tkit/net/QoLoader.h"

#include <string_view>

namespace tkit::net {

class QoDisplayLoader : public QoLoader {
public:
    // The loader of the last start, made anew on every start: a runtime::io::ImageLoader for a picture,
    // a runtime::clip::ClipLoader for a ".clip" file; null before the first start.
    runtime::core::Ref<runtime::core::EventDispatcher> loader;

    void doLoad() override;
    // The loaded content: a bitmap for a picture, the file's root sprite for a ".clip" file; nothing
    // before a completion or after a stop.
    runtime::core::Value getData() const override;
    // Aborts the transfer and drops the content; the callbacks and handlers stay.
    void stopLoad() override;
    // Builds the content from what the transfer brought before the completion step runs.
    void completeHandler(runtime::core::Event* event = nullptr) override;

    // Whether the last start asked for the cross-domain policy check: off only on the platform "ios".
    bool checkPolicyFile() const { return checkPolicyFile_; }

    // Whether a source names a ".clip" file (any case, a query or fragment aside).
    static bool isClipFile(std::string_view src);

protected:
    runtime::core::EventDispatcher* transfer() const override { return loader.get(); }

private:
    runtime::core::Ref<runtime::display::DisplayObject> content_;
    bool checkPolicyFile_ = true;
};

} // namespace tkit::net
