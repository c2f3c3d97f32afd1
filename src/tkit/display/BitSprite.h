#pragma once
// A base sprite around one bitmap that can swap in rasterised turns of itself instead of turning.

#include "runtime/display/Bitmap.h"
#include "tkit/display/QoSprite.h"
#include "tkit/display/struct/FrameCollector.h"

#include <string>
#include <string_view>

namespace tkit::display {

class BitSprite : public QoSprite {
public:
    static constexpr int kDefaultRotationSteps = 18;
    static constexpr std::string_view kRotationCacheSuffix = "_rtc";

    explicit BitSprite(Ref<runtime::display::Bitmap> bitmap = nullptr);

    // Rasterises the present look at `num` steps under cacheName + "_rtc" unless that key is cached.
    virtual void openRotationCacheMode(std::string_view cacheName, int num = kDefaultRotationSteps);
    // With disposeCollector the sequence leaves the bitmap cache, for every sprite sharing it.
    void closeRotationCacheMode(bool disposeCollector = true);

    double rotation() const override;
    void setRotation(double degrees) override;

    Ref<runtime::display::Bitmap> bitmap;
    bool rotationCacheMode = false;

protected:
    void constructed() override;

    double rotationCache() const { return askedRotation_; }
    // Stores the asked angle and shows the frame of its step.
    void setRotationCache(double degrees);

private:
    double askedRotation_ = 0;
    Ref<structs::FrameCollector> rotationCollector_;
    std::string rotationKey_;
    double rotationStep_ = 0;
    int stepIndex_ = 0;
};

} // namespace tkit::display
