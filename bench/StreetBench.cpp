// The street scene through the runtime against the same scene drawn by a plain cairo loop, in one run;
// what a still frame and one small moving sprite over the street cost; and the growth of a frame and of a
// hit test from 100 to 10,000 objects. Prints `name value unit`.

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

using namespace runtime;
using namespace runtime::display;

namespace {

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 600;
// 60 wider than the stage, which is the room Motion::sky has to slide the picture left without
// baring the stage's right edge. The layers have 200 to spare in the same way.
constexpr int kSkyWidth = 860;
constexpr int kSkyHeight = 640;
constexpr int kLayerWidth = 1000;
constexpr int kLayerHeight = 450;
constexpr int kLayers = 3;
constexpr int kSpinners = 20;
constexpr int kSpinnerSide = 64;
constexpr int kLabels = 6;
constexpr double kSignSize = 18;
constexpr std::uint32_t kSignColor = 0xFFF4D0;
constexpr std::uint32_t kSignBoard = 0x5A2E1A;
constexpr double kWalkerScale = 0.5;
constexpr double kOverlayAlpha = 0.15;
constexpr int kWarmFrames = 20;
constexpr int kFrames = 240;
constexpr double kPi = 3.14159265358979323846;

// Premultiplied ARGB, the form cairo's ARGB32 surfaces take: each colour is scaled by the alpha
// before packing. pack(128, 60, 50, 70) gives 30, 25 and 35, so 0x801E1923; an alpha of 0 gives 0
// whatever the colour.
std::uint32_t pack(int a, int r, int g, int b)
{
    // Without the clamp a component outside 0 to 255 would spill into the neighbouring byte.
    auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return (c(a) << 24) | (c(r * a / 255) << 16) | (c(g * a / 255) << 8) | c(b * a / 255);
}

// The pictures of the street, made once: a sky gradient, three layers of houses with gaps, a spinner.
struct Pictures {
    Ref<BitmapData> sky;
    std::vector<Ref<BitmapData>> layers;
    Ref<BitmapData> spinner;

    Pictures()
    {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(kSkyWidth) * kSkyHeight);
        for (int y = 0; y < kSkyHeight; ++y) {
            for (int x = 0; x < kSkyWidth; ++x) {
                px[static_cast<std::size_t>(y) * kSkyWidth + x] = pack(255, 40 + y / 4, 90 + y / 5, 200 - x / 10);
            }
        }
        sky = make<BitmapData>(kSkyWidth, kSkyHeight, std::move(px), false);
        for (int l = 0; l < kLayers; ++l) {
            std::vector<std::uint32_t> lp(static_cast<std::size_t>(kLayerWidth) * kLayerHeight);
            for (int y = 0; y < kLayerHeight; ++y) {
                for (int x = 0; x < kLayerWidth; ++x) {
                    // A wave of 60 either way around a base that lies 60 lower for each further
                    // layer: 120, 180, 240. Later layers are drawn on top, so the lower roofs
                    // leave the houses behind them in sight.
                    int roof = 120 + static_cast<int>(60 * std::sin((x + l * 97) / 37.0)) + l * 60;
                    // Columns are 80, 90 or 100 wide by layer and every third stays empty: in
                    // layer 0 the first gap is x 160 to 239.
                    bool house = y > roof && ((x / (80 + l * 10)) % 3 != 2);
                    bool window = house && (x % 23 < 9) && (y % 31 < 14);
                    // Three kinds of pixel, so that drawing a layer needs blending: opaque houses,
                    // a half-transparent strip of the 8 rows down to the roof line, which runs
                    // over the gaps too, and nothing elsewhere.
                    int alpha = house ? 255 : (y > roof - 8 && y <= roof ? 128 : 0);
                    lp[static_cast<std::size_t>(y) * kLayerWidth + x] =
                        window ? pack(255, 250, 220, 120) : pack(alpha, 60 + l * 50, 50 + l * 30, 70 + l * 20);
                }
            }
            layers.push_back(make<BitmapData>(kLayerWidth, kLayerHeight, std::move(lp), true));
        }
        std::vector<std::uint32_t> sp(static_cast<std::size_t>(kSpinnerSide) * kSpinnerSide);
        for (int y = 0; y < kSpinnerSide; ++y) {
            for (int x = 0; x < kSpinnerSide; ++x) {
                // The half pixel measures from pixel centres, so the offsets run evenly from -31.5
                // to 31.5 and neither is ever 0.
                double dx = x - kSpinnerSide / 2.0 + 0.5;
                double dy = y - kSpinnerSide / 2.0 + 0.5;
                // Paints four of eight 45-degree sectors within a radius of 31. The angle becomes
                // -4 to 4, and adding 8 keeps it positive, so the cast rounds down everywhere.
                // Offsets (10.5, 5.5) give about 8.61, sector 8, which is even and painted.
                bool in = std::hypot(dx, dy) < kSpinnerSide / 2.0 - 1 && (std::atan2(dy, dx) * 4 / kPi + 8) > 0 &&
                    static_cast<int>(std::atan2(dy, dx) * 4 / kPi + 8) % 2 == 0;
                sp[static_cast<std::size_t>(y) * kSpinnerSide + x] = in ? pack(230, 255, 200, 40) : 0;
            }
        }
        spinner = make<BitmapData>(kSpinnerSide, kSpinnerSide, std::move(sp), true);
    }
};

// Where everything stands in frame f, in stage units.
struct Motion {
    // Runs from 0 towards -60 and starts again, which takes 240 frames; the picture covers the
    // whole stage width at any of these positions.
    static double sky(int f) { return -std::fmod(f * 0.25, kSkyWidth - kStageWidth); }
    // Nearer layers scroll faster: 0.7, 1.6 and 2.5 units a frame, each wrapping at 200. Layer 2
    // in frame 100 has gone 250, which wraps to 50, so it stands at -50.
    static double layer(int l, int f) { return -std::fmod(f * (0.7 + l * 0.9), kLayerWidth - kStageWidth); }
    static double layerY(int l) { return kStageHeight - kLayerHeight + l * 40 - 40; }
    static double spinnerX(int i) { return 40 + (i % 10) * 76; }
    static double spinnerY(int i) { return 80 + (i / 10) * 200; }
    // 3 to 7 degrees a frame by spinner, kept from -180 up to but not including 180. Spinner 4 in
    // frame 60 has turned 420, which wraps to 60 and gives -120.
    static double spin(int i, int f) { return std::fmod(f * (3 + i % 5), 360) - 180; }
    static double labelX(int i) { return 30 + i * 128; }
    static double labelY() { return 20; }
    // The last frame of a run is 259, which puts the walker at 777, so it does not wrap and jump
    // back while it is timed.
    static double walkerX(int f) { return std::fmod(f * 3.0, kStageWidth); }
    static double walkerY() { return 500; }
};

// The shop signs, in Chinese as the agency's street has them.
Ref<text::TextField> sign(int i)
{
    // Needs a name for each of kLabels: raising the constant alone would leave null entries at the
    // end.
    static const char* const kSigns[kLabels] = {"花店", "茶馆", "书店", "面包房", "时装店", "咖啡馆"};
    auto field = make<text::TextField>();
    text::TextFormat format;
    format.size = kSignSize;
    format.color = kSignColor;
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setAutoSize(text::TextField::AutoSize::Left);
    field->setBackground(true);
    field->setBackgroundColor(kSignBoard);
    field->setText(kSigns[i]);
    field->setPosition(Motion::labelX(i), Motion::labelY());
    return field;
}

// Sorts its own copy and takes the upper of the two middle values when the count is even: of 240
// times, the one at index 120. It needs at least one value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of each of kFrames frames after the warm-up.
std::vector<double> timeFrames(const std::function<void(int)>& frame)
{
    for (int f = 0; f < kWarmFrames; ++f) {
        frame(f);
    }
    std::vector<double> times;
    // Frame numbers go on from the warm-up, 20 to 259, so the motion has no jump where timing
    // starts.
    for (int f = kWarmFrames; f < kWarmFrames + kFrames; ++f) {
        auto start = std::chrono::steady_clock::now();
        frame(f);
        // The elapsed time is worked out before push_back runs, so growth of the vector is not
        // counted in it.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

// The street on a stage of its own, drawn into a window buffer of the given size.
struct Street {
    Ref<Stage> stage;
    Ref<Bitmap> sky;
    std::vector<Ref<Bitmap>> layers;
    std::vector<Ref<Sprite>> spinners;
    // A small sprite that crosses the street on its own.
    Ref<Sprite> walker;
    int width;
    int height;
    // Kept from frame to frame: hostRender draws only what changed, so the rest must still hold
    // the earlier picture.
    std::vector<std::uint32_t> pixels;

    // Children are added from back to front: sky, layers, overlay, spinners, signs, walker.
    // cairoStreet paints in this same order, so a change here must be made there too.
    Street(const Pictures& pictures, int w, int h)
        : stage(make<Stage>(kStageWidth, kStageHeight))
        , width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * h)
    {
        stage->hostResize(width, height, 1);
        sky = stage->addChild(make<Bitmap>(pictures.sky));
        for (int l = 0; l < kLayers; ++l) {
            layers.push_back(stage->addChild(make<Bitmap>(pictures.layers[static_cast<std::size_t>(l)])));
            layers.back()->setY(Motion::layerY(l));
        }
        auto overlay = stage->addChild(make<Shape>());
        overlay->graphics().beginFill(0x102040, kOverlayAlpha);
        overlay->graphics().drawRect(0, 0, kStageWidth, kStageHeight);
        for (int i = 0; i < kSpinners; ++i) {
            auto holder = stage->addChild(make<Sprite>());
            auto picture = holder->addChild(make<Bitmap>(pictures.spinner, Bitmap::PixelSnapping::Auto, true));
            // Puts the picture's centre on the holder's origin, so that rotating the holder spins
            // the picture in place.
            picture->setPosition(-kSpinnerSide / 2.0, -kSpinnerSide / 2.0);
            holder->setPosition(Motion::spinnerX(i), Motion::spinnerY(i));
            spinners.push_back(holder);
        }
        for (int i = 0; i < kLabels; ++i) {
            stage->addChild(sign(i));
        }
        walker = stage->addChild(make<Sprite>());
        walker->addChild(make<Bitmap>(pictures.spinner));
        walker->setScaleX(kWalkerScale);
        walker->setScaleY(kWalkerScale);
        walker->setPosition(Motion::walkerX(0), Motion::walkerY());
    }

    // Moves everything but the walker to where it stands in frame f.
    void move(int f)
    {
        sky->setX(Motion::sky(f));
        for (int l = 0; l < kLayers; ++l) {
            layers[static_cast<std::size_t>(l)]->setX(Motion::layer(l, f));
        }
        for (int i = 0; i < kSpinners; ++i) {
            spinners[static_cast<std::size_t>(i)]->setRotation(Motion::spin(i, f));
        }
    }
    // One frame; the pixels it drew.
    double frame()
    {
        // The order of a running program's frame: first the enter-frame step, then the drawing,
        // whose returned rectangles are added up by area.
        stage->hostEnterFrame();
        double drawn = 0;
        for (const geom::Rectangle& r : stage->hostRender(pixels.data(), width, height, width * 4)) {
            drawn += r.width * r.height;
        }
        return drawn;
    }
};

// streetMs is the median frame with everything but the walker moving, walkerMs the median with the
// walker alone moving, and stillPixels the area drawn when nothing has moved.
struct RuntimeFigures {
    double streetMs;
    double walkerMs;
    double stillPixels;
};

RuntimeFigures runtimeStreet(const Pictures& pictures, int width, int height)
{
    // One street serves all three measurements, in this order: the second leaves the scene where
    // the first ended and moves the walker over it.
    Street street(pictures, width, height);
    double streetMs = median(timeFrames([&](int f) {
        street.move(f);
        street.frame();
    }));
    double walkerMs = median(timeFrames([&](int f) {
        street.walker->setX(Motion::walkerX(f));
        street.frame();
    }));
    // This frame's count is dropped: it takes up whatever the last move may have left to draw, so
    // that the next one is a still frame.
    street.frame();
    return {streetMs, walkerMs, street.frame()};
}

// The surface points into the picture's own pixels and copies nothing, so the BitmapData must
// outlive it, and the caller destroys it. Cairo asks for a writable pointer, hence the cast; these
// surfaces serve just as sources and are not drawn on.
cairo_surface_t* surfaceOf(const BitmapData& data)
{
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data.pixels().data())),
        data.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, data.width(), data.height(), data.width() * 4);
}

// A copy of a picture at a scale, made once.
cairo_surface_t* prescaled(cairo_surface_t* source, double scale, bool opaque)
{
    int w = static_cast<int>(std::lround(cairo_image_surface_get_width(source) * scale));
    int h = static_cast<int>(std::lround(cairo_image_surface_get_height(source) * scale));
    cairo_surface_t* out = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    // Taken from the rounded size, not from `scale`, so the picture fills the copy to its edges. A
    // width of 101 at 1.5 becomes 152, and the factor 152/101.
    cairo_scale(cr, static_cast<double>(w) / cairo_image_surface_get_width(source),
        static_cast<double>(h) / cairo_image_surface_get_height(source));
    cairo_set_source_surface(cr, source, 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it must be
    // set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

void blitAt(cairo_t* cr, cairo_surface_t* picture, double x, double y)
{
    // Whole pixels let cairo copy the picture one to one, without resampling; this is why it is
    // scaled beforehand.
    double px = std::lround(x);
    double py = std::lround(y);
    cairo_set_source_surface(cr, picture, px, py);
    cairo_rectangle(cr, px, py, cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    cairo_fill(cr);
}

// The reference for the runtime's street. Sky, layers and signs are brought to the device's scale
// before timing, so a frame costs plain copies, the overlay and twenty rotated spinners.
double cairoStreet(const Pictures& pictures, int width, int height)
{
    // The largest scale at which the whole stage fits, centred by the offsets. 1440 by 1080 gives
    // 1.8 both ways and offsets of 0.
    double scale = std::min(static_cast<double>(width) / kStageWidth, static_cast<double>(height) / kStageHeight);
    double offsetX = (width - kStageWidth * scale) / 2;
    double offsetY = (height - kStageHeight * scale) / 2;
    cairo_surface_t* skySource = surfaceOf(*pictures.sky);
    cairo_surface_t* sky = prescaled(skySource, scale, true);
    std::vector<cairo_surface_t*> sources;
    std::vector<cairo_surface_t*> layers;
    for (const auto& layer : pictures.layers) {
        sources.push_back(surfaceOf(*layer));
        layers.push_back(prescaled(sources.back(), scale, false));
    }
    cairo_surface_t* spinner = surfaceOf(*pictures.spinner);
    // The signs as pictures at the device's scale, drawn once.
    std::vector<Ref<BitmapData>> signPictures;
    std::vector<cairo_surface_t*> signs;
    for (int i = 0; i < kLabels; ++i) {
        auto field = sign(i);
        auto picture = make<BitmapData>(static_cast<int>(std::ceil(field->width() * scale)),
            static_cast<int>(std::ceil(field->height() * scale)), true, 0);
        // The text is drawn through the scaling matrix, so its glyphs are made at the device's
        // size and not enlarged from a small picture.
        picture->draw(*field, geom::Matrix::scaling(scale, scale), std::nullopt, BlendMode::Normal, std::nullopt, true);
        // Holds the pixels the sign's surface points into; without it they could go with `picture`
        // at the end of this pass.
        signPictures.push_back(picture);
        signs.push_back(surfaceOf(*picture));
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    double ms = median(timeFrames([&](int f) {
        cairo_t* cr = cairo_create(target);
        // Every frame starts from a full repaint, so nothing of the frame before shows through.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        blitAt(cr, sky, offsetX + Motion::sky(f) * scale, offsetY);
        for (int l = 0; l < kLayers; ++l) {
            blitAt(cr, layers[static_cast<std::size_t>(l)], offsetX + Motion::layer(l, f) * scale,
                offsetY + Motion::layerY(l) * scale);
        }
        // The same colour and alpha as the overlay in Street, 0x102040; the two must stay equal
        // for the scenes to match.
        cairo_set_source_rgba(cr, 0x10 / 255.0, 0x20 / 255.0, 0x40 / 255.0, kOverlayAlpha);
        cairo_rectangle(cr, offsetX, offsetY, kStageWidth * scale, kStageHeight * scale);
        cairo_fill(cr);
        for (int i = 0; i < kSpinners; ++i) {
            // Save and restore keep one spinner's transform from adding to the next.
            cairo_save(cr);
            // The calls act on the picture in reverse: its centre goes to the origin, then it is
            // scaled, turned and moved to its place.
            cairo_translate(cr, offsetX + Motion::spinnerX(i) * scale, offsetY + Motion::spinnerY(i) * scale);
            cairo_rotate(cr, Motion::spin(i, f) * kPi / 180);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -kSpinnerSide / 2.0, -kSpinnerSide / 2.0);
            cairo_set_source_surface(cr, spinner, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_rectangle(cr, 0, 0, kSpinnerSide, kSpinnerSide);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        for (int i = 0; i < kLabels; ++i) {
            blitAt(cr, signs[static_cast<std::size_t>(i)], offsetX + Motion::labelX(i) * scale,
                offsetY + Motion::labelY() * scale);
        }
        cairo_destroy(cr);
        // Completes any drawing cairo still holds back, so that its cost falls inside the timed
        // frame.
        cairo_surface_flush(target);
    }));
    // The surfaces go before the memory they borrow: `pixels` and `signPictures` are released when
    // the function returns.
    cairo_surface_destroy(target);
    for (cairo_surface_t* s : {skySource, sky, spinner}) {
        cairo_surface_destroy(s);
    }
    for (cairo_surface_t* s : signs) {
        cairo_surface_destroy(s);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        cairo_surface_destroy(layers[i]);
        cairo_surface_destroy(sources[i]);
    }
    return ms;
}

// A stage of n small shapes of which ten move each frame: the time of one frame and of one hit test.
struct Crowd {
    double frameMs;
    double hitMs;
};
Crowd crowd(int n)
{
    constexpr int kMoving = 10;
    constexpr int kHits = 50;
    auto stage = make<Stage>(kStageWidth, kStageHeight);
    auto layer = stage->addChild(make<Sprite>());
    std::vector<Ref<Shape>> shapes;
    for (int i = 0; i < n; ++i) {
        auto shape = layer->addChild(make<Shape>());
        // The unsigned product wraps, and its low 24 bits scatter the colours: shape 0 is black,
        // shape 1 is 0x3779B1.
        shape->graphics().beginFill(static_cast<std::uint32_t>(i * 2654435761U) & 0xFFFFFF);
        shape->graphics().drawRect(0, 0, 6, 6);
        // The remainders keep each 6 by 6 square inside the stage: shape 100 stands at 524, 548.
        shape->setPosition((i * 37) % (kStageWidth - 6), (i * 53) % (kStageHeight - 6));
        shapes.push_back(shape);
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStageWidth) * kStageHeight);
    double frame = median(timeFrames([&](int f) {
        for (int k = 0; k < kMoving; ++k) {
            // Each frame moves the next ten shapes, whatever n is, so the changed area stays
            // alike. With 100 shapes each has its turn every ten frames; with 10,000 the run
            // reaches the first 2,600.
            auto& s = shapes[static_cast<std::size_t>((f * kMoving + k) % n)];
            s->setX(std::fmod(s->x() + 3, kStageWidth - 6));
        }
        stage->hostRender(pixels.data(), kStageWidth, kStageHeight, kStageWidth * 4);
    }));
    // One timed call makes 50 pointer moves at spread points and the median is divided by 50,
    // since a single hit test may be too short to time well.
    double hit = median(timeFrames([&](int f) {
        for (int k = 0; k < kHits; ++k) {
            stage->hostPointer({PointerInput::Kind::Move, static_cast<double>((f * 13 + k * 7) % kStageWidth),
                static_cast<double>((f * 7 + k * 11) % kStageHeight)});
        }
    })) /
        kHits;
    return {frame, hit};
}

void print(const char* name, double value, const char* unit) { std::printf("%s %.4f %s\n", name, value, unit); }

} // namespace

int main()
{
    // Set before any sign is made, so that the signs of both loops are laid out under the same
    // language.
    text::TextField::setLanguage("zh-CN");
    // Shared by the runtime and the cairo loop at both sizes, so the two draw the same pixels.
    Pictures pictures;
    struct Size {
        const char* prefix;
        int width;
        int height;
    };
    for (const Size& size : {Size{"street", kStageWidth, kStageHeight}, Size{"street_large", 1440, 1080}}) {
        RuntimeFigures runtime = runtimeStreet(pictures, size.width, size.height);
        double cairoMs = cairoStreet(pictures, size.width, size.height);
        std::string prefix = size.prefix;
        print((prefix + "_runtime_ms").c_str(), runtime.streetMs, "ms");
        print((prefix + "_cairo_ms").c_str(), cairoMs, "ms");
        // Below 1 the runtime's street frame is faster than the plain loop's.
        print((prefix + "_ratio").c_str(), runtime.streetMs / cairoMs, "ratio");
        // At most 0.1: one small sprite moving over the whole street, against a street frame.
        print((prefix + "_walker_ratio").c_str(), runtime.walkerMs / runtime.streetMs, "ratio");
        // 0: a still frame draws no pixel.
        print((prefix + "_still_pixels").c_str(), runtime.stillPixels, "px");
    }
    constexpr int kFew = 100;
    constexpr int kMany = 10000;
    Crowd few = crowd(kFew);
    Crowd many = crowd(kMany);
    // The object count grows 100 times, and the growth figures divide by that: a frame going from
    // 0.2 to 10 ms is 50 times slower and prints 0.5.
    double growth = static_cast<double>(kMany) / kFew;
    print("crowd_100_frame_ms", few.frameMs, "ms");
    print("crowd_10000_frame_ms", many.frameMs, "ms");
    // At most 1 when a frame grows no faster than the number of objects.
    print("crowd_frame_growth", many.frameMs / few.frameMs / growth, "ratio");
    print("crowd_100_hit_ms", few.hitMs, "ms");
    print("crowd_10000_hit_ms", many.hitMs, "ms");
    // 1 means a hit test grows in step with the number of objects, 0.01 that it costs the same at
    // both counts.
    print("crowd_hit_growth", many.hitMs / few.hitMs / growth, "ratio");
    return 0;
}
