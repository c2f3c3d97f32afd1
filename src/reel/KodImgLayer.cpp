/*
 * Shows one picture in a layer and applies position, scale, alpha and brightness, either at once
 * or through a tween. Both setImg and moveImg read their parameters first, then end the running
 * move, and only then change the layer. Visibility follows alpha through showByAlpha, which setImg
 * calls directly and a move calls on completion.
 */
#include "reel/KodImgLayer.h"

#include "reel/KodPara.h"
#include "reel/KodResCenter.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/ColorTransform.h"

namespace reel {

using runtime::core::Value;
using runtime::tween::Tween;

namespace {

constexpr double kMsPerSecond = 1000;
constexpr int kMirrored = 1;

// The values a set or a move gives a layer, read before anything changes.
struct Settings {
    explicit Settings(const KodPara& para)
        : x(para.number("x"))
        , y(para.number("y"))
        , scaleX(para.number("scaleX"))
        , scaleY(para.number("scaleY"))
        , alpha(para.number("alpha"))
        , bright(para.number("bright"))
    {
    }

    double x;
    double y;
    double scaleX;
    double scaleY;
    double alpha;
    double bright;
};

} // namespace

KodImgLayer::KodImgLayer(std::string name)
    : layer(std::move(name))
{
    setName(layer);
}

void KodImgLayer::setImg(const Value& para)
{
    const KodPara read(para);
    const std::string name = read.text("img");
    const Settings to(read);
    const bool mirrored = read.get("mirrow").toNumber() == kMirrored;

    // A move left running would go on writing its own values over the ones set below.
    stop();
    removeImg();
    img = KodResCenter::makeIns()->getImg(name);
    if (mirrored) {
        // A scale of -1 flips the picture about its left edge, so one 300 wide would cover -300 to
        // 0; x = 300 brings it back to 0 to 300. This is done on the picture, which leaves the
        // layer's own x and scaleX to the command.
        img->setScaleX(-1);
        img->setX(img->bitmapData() ? img->bitmapData()->width() : 0);
    }
    setPosition(to.x, to.y);
    setScaleX(to.scaleX);
    setScaleY(to.scaleY);
    setAlpha(to.alpha);
    showByAlpha();
    setBright(to.bright);
    // Added last, the picture lands on top of the layers nested here.
    addChild(img);
}

void KodImgLayer::moveImg(const Value& para)
{
    const KodPara read(para);
    const Settings to(read);
    const double seconds = read.number("transTime") / kMsPerSecond;

    stop();
    // A layer hidden at alpha 0 must show from the start of a fade in, or it would appear only on
    // completion. For a target of 0, hiding waits for showByAlpha.
    if (to.alpha > 0) {
        setVisible(true);
    }
    tween = Tween::to(self<KodImgLayer>(), seconds,
        {{"x", to.x}, {"y", to.y}, {"scaleX", to.scaleX}, {"scaleY", to.scaleY}, {"alpha", to.alpha},
            {"bright", to.bright}},
        runtime::tween::TweenOptions().onComplete({this, &KodImgLayer::showByAlpha}));
}

void KodImgLayer::stop()
{
    if (tween) {
        tween->kill();
        tween = nullptr;
    }
}

void KodImgLayer::reset()
{
    stop();
    removeImg();
}

void KodImgLayer::setBright(double value)
{
    bright_ = value;
    // The offsets are a flash's tint while one runs, and 0 otherwise: they stay, so the flash fades on.
    runtime::geom::ColorTransform transform = colorTransform();
    // The alpha multiplier is left alone, so brightness does not disturb the layer's transparency.
    transform.redMultiplier = transform.greenMultiplier = transform.blueMultiplier = value;
    setColorTransform(transform);
}

// Lets moveImg tween "bright" by name like a display property. The accessors cast without a check,
// so their target must be a KodImgLayer.
std::optional<runtime::tween::Accessor> KodImgLayer::tweenProperty(std::string_view name) const
{
    if (name != "bright") {
        return std::nullopt;
    }
    return runtime::tween::Accessor{
        [](const runtime::core::Object& target) { return static_cast<const KodImgLayer&>(target).bright(); },
        [](runtime::core::Object& target, double value) { static_cast<KodImgLayer&>(target).setBright(value); }};
}

void KodImgLayer::showByAlpha()
{
    tween = nullptr;
    setVisible(alpha() > 0);
}

void KodImgLayer::removeImg()
{
    if (img) {
        // setImg assigns img before adding it, so a picture can be held here without being a child
        // yet.
        if (img->parent() == this) {
            removeChild(*img);
        }
        img = nullptr;
    }
}

} // namespace reel
