/*
 * Computes on 32-bit pixels whose colour bytes are already multiplied by their alpha. The colour
 * changes call unpremultiply() before their arithmetic and premultiply() after it, so that factors
 * and offsets act on straight colours. blur(), tintAlpha() and over() work on the premultiplied
 * form, where weighted sums of channels stay right for partly transparent pixels. Nothing is kept
 * between calls, and the views only borrow their memory, which must outlast the call.
 */
#include "runtime/render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace runtime::render::pixels {

namespace {
constexpr std::uint32_t kByte = 0xFF;
constexpr double kFull = 255.0;

std::uint32_t clampByte(double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, kFull))); }
std::uint32_t alphaOf(std::uint32_t p) { return p >> 24; }

// One box pass along a line of `count` values `step` apart, of a radius with a fractional part: the
// two outermost samples are weighed by the fraction, so that a blur grows smoothly with its radius.
void boxLine(std::uint32_t* line, int count, int step, double radius, std::vector<std::uint32_t>& scratch)
{
    // A radius of 1.5 gives whole 1, fraction 0.5 and norm 1/4: three samples of weight 1 and two
    // of weight 0.5 add up to 4. A lone value of 255 spreads as 32, 64, 64, 64, 32.
    int whole = static_cast<int>(radius);
    double fraction = radius - whole;
    double norm = 1.0 / (2 * radius + 1);
    // The line is overwritten as the pass goes on, so samples come from a copy; otherwise later
    // averages would take in values already blurred.
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<std::size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * step];
    }
    auto sample = [&](int i) -> std::uint32_t {
        // Beyond both ends everything counts as transparent, so a picture fades out at its
        // borders.
        return i < 0 || i >= count ? 0U : scratch[static_cast<std::size_t>(i)];
    };
    double sum[4] = {0, 0, 0, 0};
    auto add = [&](std::uint32_t p, double w) {
        sum[0] += w * static_cast<double>(p >> 24);
        sum[1] += w * static_cast<double>((p >> 16) & kByte);
        sum[2] += w * static_cast<double>((p >> 8) & kByte);
        sum[3] += w * static_cast<double>(p & kByte);
    };
    for (int i = -whole; i <= whole; ++i) {
        add(sample(i), 1);
    }
    // The sum of the full-weight samples slides along by dropping one value and adding one, so the
    // cost of a pixel does not grow with the radius. The fractional edge samples stay out of it:
    // the sum holds whole numbers only and gathers no rounding error.
    for (int i = 0; i < count; ++i) {
        double edge[4] = {0, 0, 0, 0};
        if (fraction > 0) {
            std::uint32_t a = sample(i - whole - 1);
            std::uint32_t b = sample(i + whole + 1);
            edge[0] = fraction * static_cast<double>((a >> 24) + (b >> 24));
            edge[1] = fraction * static_cast<double>(((a >> 16) & kByte) + ((b >> 16) & kByte));
            edge[2] = fraction * static_cast<double>(((a >> 8) & kByte) + ((b >> 8) & kByte));
            edge[3] = fraction * static_cast<double>((a & kByte) + (b & kByte));
        }
        std::uint32_t out = (clampByte((sum[0] + edge[0]) * norm) << 24) |
            (clampByte((sum[1] + edge[1]) * norm) << 16) | (clampByte((sum[2] + edge[2]) * norm) << 8) |
            clampByte((sum[3] + edge[3]) * norm);
        line[static_cast<std::ptrdiff_t>(i) * step] = out;
        add(sample(i - whole), -1);
        add(sample(i + whole + 1), 1);
    }
}
} // namespace

std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    if (a == kByte) {
        return argb;
    }
    if (a == 0) {
        return 0;
    }
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / kByte; };
    return (a << 24) | (mul((argb >> 16) & kByte) << 16) | (mul((argb >> 8) & kByte) << 8) | mul(argb & kByte);
}

std::uint32_t unpremultiply(std::uint32_t p)
{
    std::uint32_t a = p >> 24;
    if (a == kByte) {
        return p;
    }
    if (a == 0) {
        return 0;
    }
    // The way back cannot restore what rounding lost: 100 at alpha 128 gives (25500 + 64) / 128 =
    // 199, not 200. The limit keeps a colour byte greater than its alpha from spilling into the
    // next channel.
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(kByte, (c * kByte + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & kByte) << 16) | (div((p >> 8) & kByte) << 8) | div(p & kByte);
}

void applyColorTransform(const PixelView& view, const geom::ColorTransform& t)
{
    for (int y = 0; y < view.height; ++y) {
        std::uint32_t* row = view.row(y);
        for (int x = 0; x < view.width; ++x) {
            std::uint32_t p = unpremultiply(row[x]);
            // A fully transparent pixel can only become visible through a positive alpha offset.
            // With an offset of 51 it gets alpha 51 and the colour of the colour offsets alone.
            if (p == 0 && t.alphaOffset <= 0) {
                continue;
            }
            double a = static_cast<double>(p >> 24) * t.alphaMultiplier + t.alphaOffset;
            double r = static_cast<double>((p >> 16) & kByte) * t.redMultiplier + t.redOffset;
            double g = static_cast<double>((p >> 8) & kByte) * t.greenMultiplier + t.greenOffset;
            double b = static_cast<double>(p & kByte) * t.blueMultiplier + t.blueOffset;
            row[x] = premultiply((clampByte(a) << 24) | (clampByte(r) << 16) | (clampByte(g) << 8) | clampByte(b));
        }
    }
}

void applyColorMatrix(const PixelView& view, const std::array<double, 20>& m)
{
    for (int y = 0; y < view.height; ++y) {
        std::uint32_t* row = view.row(y);
        for (int x = 0; x < view.width; ++x) {
            // Transparent pixels are not skipped, as the offset column can give them an alpha.
            std::uint32_t p = unpremultiply(row[x]);
            double in[4] = {static_cast<double>((p >> 16) & kByte), static_cast<double>((p >> 8) & kByte),
                static_cast<double>(p & kByte), static_cast<double>(p >> 24)};
            double out[4];
            for (int c = 0; c < 4; ++c) {
                const double* k = &m[static_cast<std::size_t>(c) * 5];
                out[c] = k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4];
            }
            row[x] = premultiply(
                (clampByte(out[3]) << 24) | (clampByte(out[0]) << 16) | (clampByte(out[1]) << 8) | clampByte(out[2]));
        }
    }
}

void blur(const PixelView& view, double radiusX, double radiusY, int passes)
{
    std::vector<std::uint32_t> scratch;
    // A column is a line whose values lie one stride apart. A radius of zero leaves its direction
    // untouched.
    for (int pass = 0; pass < passes; ++pass) {
        if (radiusX > 0) {
            for (int y = 0; y < view.height; ++y) {
                boxLine(view.row(y), view.width, 1, radiusX, scratch);
            }
        }
        if (radiusY > 0) {
            for (int x = 0; x < view.width; ++x) {
                boxLine(view.pixels + x, view.height, view.stride, radiusY, scratch);
            }
        }
    }
}

void tintAlpha(const PixelView& view, std::uint32_t rgb, double alpha, double strength)
{
    double r = static_cast<double>((rgb >> 16) & kByte);
    double g = static_cast<double>((rgb >> 8) & kByte);
    double b = static_cast<double>(rgb & kByte);
    for (int y = 0; y < view.height; ++y) {
        std::uint32_t* row = view.row(y);
        for (int x = 0; x < view.width; ++x) {
            // The strength is capped before alpha applies: an old alpha of 128 with strength 2 and
            // alpha 0.5 gives 1 * 0.5, stored as 128. The colour is multiplied by the same factor
            // to stay premultiplied.
            double a = std::min(1.0, alphaOf(row[x]) / kFull * strength) * alpha;
            row[x] =
                (clampByte(a * kFull) << 24) | (clampByte(r * a) << 16) | (clampByte(g * a) << 8) | clampByte(b * a);
        }
    }
}

void over(const PixelView& below, const PixelView& above)
{
    for (int y = 0; y < below.height; ++y) {
        std::uint32_t* dst = below.row(y);
        const std::uint32_t* src = above.row(y);
        for (int x = 0; x < below.width; ++x) {
            std::uint32_t s = src[x];
            std::uint32_t inv = kByte - alphaOf(s);
            if (inv == kByte) {
                continue;
            }
            std::uint32_t d = dst[x];
            auto channel = [&](int shift) {
                // Half-transparent over opaque: 128 + (255 * 127 + 127) / 255 = 255. The limit
                // below keeps a colour byte larger than its alpha from carrying into its
                // neighbour.
                std::uint32_t v = ((s >> shift) & kByte) + (((d >> shift) & kByte) * inv + 127) / kByte;
                return std::min<std::uint32_t>(v, kByte) << shift;
            };
            dst[x] = channel(24) | channel(16) | channel(8) | channel(0);
        }
    }
}

void shiftedCopy(const PixelView& dst, const PixelView& src, int dx, int dy)
{
    // The views may differ in size but must not share pixels, since dst is written while src is
    // still being read.
    for (int y = 0; y < dst.height; ++y) {
        std::uint32_t* out = dst.row(y);
        int sy = y - dy;
        for (int x = 0; x < dst.width; ++x) {
            int sx = x - dx;
            out[x] = sy >= 0 && sy < src.height && sx >= 0 && sx < src.width ? src.at(sx, sy) : 0;
        }
    }
}

geom::Rectangle alphaBounds(const PixelView& view)
{
    return boundsWhere(view.width, view.height, [&](int x, int y) { return alphaOf(view.at(x, y)) != 0; });
}

} // namespace runtime::render::pixels
