#pragma once
// A sprite that shows a picture loaded from an address, optionally stretched to a fixed size, with a red
// cross in place of a picture that failed; it announces "complete" either way.

#include "runtime/core/Event.h"
#include "runtime/text/TextField.h"
#include "tkit/display/ImgLoader.h"
#include "tkit/display/QoSprite.h"

#include <string>

namespace tkit::display {

class NetImg : public QoSprite {
public:
    static constexpr std::uint32_t kErrorColor = 0xFF0000;
    // The size of the error mark when no fixed size is given.
    static constexpr double kErrorSize = 50;
    static constexpr std::string_view kErrorMark = "×";

    // The error mark while it is shown.
    Ref<runtime::text::TextField> errorText;

    explicit NetImg(std::string src = "", double w = 0, double h = 0, bool errorTip = true);

    virtual void load(const std::string& src = "");
    virtual void unload();
    virtual void unloadAndStop(bool gc = true);
    // Takes a new fixed size and runs the completion step again.
    virtual void reset(double w = 0, double h = 0);
    virtual void errorHandler(runtime::core::Event& event);

    virtual const std::string& src() const { return _src; }
    // Removes the error mark, unloads, clears the loaded flag and loads the new address.
    virtual void setSrc(const std::string& value);
    bool loaded() const { return _loaded; }
    const Ref<ImgLoader>& loader() const { return _loader; }

    // The listeners on the loader, then every recorded one.
    void removeAllEventListener() override;
    // The fixed size when it is not 0, else the displayed size.
    double width() const override;
    double height() const override;
    using QoSprite::setHeight;
    using QoSprite::setWidth;
    void dispose() override;

protected:
    void constructed() override;
    virtual void init();
    virtual void progressHandler(runtime::core::Event& event);
    virtual void completeHandler(runtime::core::Event& event);

    // The "[Class][type]address" line of a failure, then the error mark when asked for, then "complete".
    void fail(std::string_view className, const runtime::core::Event& event);
    void listenToLoader();
    void stopListeningToLoader();
    // Scale 1 by 1, then each fixed dimension that is not 0.
    void applySize(DisplayObject& picture) const;
    void announceComplete();

    std::string _src;
    double _width;
    double _height;
    Ref<ImgLoader> _loader;
    bool _loaded = false;
    bool _errorTip;
};

} // namespace tkit::display
