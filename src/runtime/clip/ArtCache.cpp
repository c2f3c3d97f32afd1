#include "runtime/clip/ArtCache.h"

#include "runtime/core/Log.h"
#include "runtime/core/MainQueue.h"
#include "runtime/core/Workers.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/SvgArt.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <future>
#include <sstream>

namespace runtime::clip {

namespace {

// Art is measured without its filters; this much room around it keeps a soft shadow or a glow whole.
constexpr double kFilterRoom = 4;
constexpr double kFilterShare = 0.2;

struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

ViewBox viewBoxOf(const pugi::xml_node& root)
{
    ViewBox box;
    std::istringstream in(root.attribute("viewBox").value());
    if (!(in >> box.x >> box.y >> box.width >> box.height)) {
        box = {0, 0, root.attribute("width").as_double(0), root.attribute("height").as_double(0)};
    }
    return box;
}

pugi::xml_node findId(const pugi::xml_node& from, const std::string& id)
{
    return from.find_node([&](const pugi::xml_node& node) { return id == node.attribute("id").value(); });
}

// A drawing of the one element, in the coordinates of the whole drawing, with the styles and
// definitions it may use.
std::string isolate(const pugi::xml_node& root, const pugi::xml_node& element, const ViewBox& box)
{
    pugi::xml_document out;
    pugi::xml_node svg = out.append_child("svg");
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        std::string name = attribute.name();
        if (name != "viewBox" && name != "width" && name != "height") {
            svg.append_attribute(attribute.name()).set_value(attribute.value());
        }
    }
    svg.append_attribute("viewBox").set_value((std::to_string(box.x) + " " + std::to_string(box.y) + " " +
        std::to_string(box.width) + " " + std::to_string(box.height))
                                                  .c_str());
    svg.append_attribute("width").set_value(box.width);
    svg.append_attribute("height").set_value(box.height);
    bool inDefinitions = false;
    for (pugi::xml_node up = element.parent(); up && up != root; up = up.parent()) {
        inDefinitions = inDefinitions || std::string(up.name()) == "defs";
    }
    for (const pugi::xml_node& child : root.children()) {
        std::string name = child.name();
        if (name == "style" || name == "defs") {
            svg.append_copy(child);
        }
    }
    // The element itself is drawn below, not from the definitions.
    std::string id = element.attribute("id").value();
    if (pugi::xml_node copy = findId(svg, id)) {
        copy.parent().remove_child(copy);
    }
    pugi::xml_node into = svg;
    if (!inDefinitions) {
        std::vector<pugi::xml_node> chain;
        for (pugi::xml_node up = element.parent(); up && up != root; up = up.parent()) {
            chain.push_back(up);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            pugi::xml_node shell = into.append_child(it->name());
            for (const pugi::xml_attribute& attribute : it->attributes()) {
                if (std::string(attribute.name()) != "id") {
                    shell.append_attribute(attribute.name()).set_value(attribute.value());
                }
            }
            into = shell;
        }
    }
    into.append_copy(element);
    std::ostringstream text;
    out.save(text, "", pugi::format_raw);
    return text.str();
}

// The SVG library measures the ink of a shape without area (a straight line) from the drawing's origin
// to the line's far end, so a group holding one such line reaches back to the origin on that side: art
// placed away from the origin then stands in a rectangle far larger than itself, and centring it by its
// width puts it off centre. A side that reaches the origin while the shapes' own outline stops well short
// of it is taken back to the outline, as far out as the ink reaches past the outline on the other side
// (what a stroke adds is the same on both sides).
void reachBackToOrigin(RsvgRectangle& ink, const RsvgRectangle& logical, const ViewBox& box)
{
    // The user space's origin in the measure's coordinates.
    const double originX = -box.x;
    const double originY = -box.y;
    constexpr double kNear = 0.5;
    auto mend = [&](double& inkLow, double& inkSize, double logicalLow, double logicalSize, double origin) {
        const double inkHigh = inkLow + inkSize;
        const double logicalHigh = logicalLow + logicalSize;
        const double pastLow = logicalLow - inkLow;
        const double pastHigh = inkHigh - logicalHigh;
        if (std::abs(inkLow - origin) < kNear && pastLow > pastHigh + kNear) {
            inkLow = logicalLow - pastHigh;
            inkSize = inkHigh - inkLow;
        } else if (std::abs(inkHigh - origin) < kNear && pastHigh > pastLow + kNear) {
            inkSize = logicalHigh + pastLow - inkLow;
        }
    };
    if (!(logical.width >= 0) || !(logical.height >= 0)) {
        return;
    }
    mend(ink.x, ink.width, logical.x, logical.width, originX);
    mend(ink.y, ink.height, logical.y, logical.height, originY);
}

// The area the element covers, in the drawing's coordinates, widened to whole units.
bool inkOf(const std::string& svg, const std::string& id, const ViewBox& box, ViewBox& ink)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) {
        if (error != nullptr) {
            g_error_free(error);
        }
        return false;
    }
    RsvgRectangle viewport{0, 0, box.width, box.height};
    RsvgRectangle inkRect{};
    RsvgRectangle logical{};
    std::string target = "#" + id;
    bool ok = rsvg_handle_get_geometry_for_layer(handle, target.c_str(), &viewport, &inkRect, &logical, &error) != 0;
    if (error != nullptr) {
        g_error_free(error);
    }
    g_object_unref(handle);
    if (!ok || !(inkRect.width > 0) || !(inkRect.height > 0)) {
        return false;
    }
    reachBackToOrigin(inkRect, logical, box);
    // Room for what filters add around the shapes (soft shadows, glows), which the measure leaves out.
    double marginX = kFilterRoom + inkRect.width * kFilterShare;
    double marginY = kFilterRoom + inkRect.height * kFilterShare;
    double left = std::floor(inkRect.x + box.x - marginX);
    double top = std::floor(inkRect.y + box.y - marginY);
    ink = {left, top, std::ceil(inkRect.x + box.x + inkRect.width + marginX) - left,
        std::ceil(inkRect.y + box.y + inkRect.height + marginY) - top};
    return true;
}

core::Ref<display::BitmapData> fromSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (width <= 0 || height <= 0 || data == nullptr) {
        return nullptr;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = row[x];
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                opaque ? (pixel | 0xFF000000U) : pixel;
        }
    }
    return core::make<display::BitmapData>(width, height, std::move(pixels), !opaque);
}

} // namespace

struct ArtCache::Documents {
    struct Document {
        pugi::xml_document xml;
        std::string text;
        bool ok = false;
    };
    // Shared with the workers that read pieces of a document; none changes it once it is read.
    std::map<std::string, std::shared_ptr<const Document>> byFile;

    std::shared_ptr<const Document> get(const std::string& file)
    {
        auto& slot = byFile[file];
        if (!slot) {
            auto document = std::make_shared<Document>();
            pugi::xml_parse_result result = document->xml.load_file(file.c_str());
            document->ok = result && document->xml.document_element();
            if (!document->ok) {
                core::Log::debug("[clip] cannot read the art '{}': {}", file, result.description());
            }
            slot = std::move(document);
        }
        return slot;
    }
};

// A piece being read on a worker, and what is to run once it is here.
struct ArtCache::Reading {
    std::shared_future<Piece> piece;
    std::vector<std::function<void(const Piece&)>> ready;
};

namespace {

// One element of a drawing (the whole drawing for an empty id) as art of its own; no art when it draws
// nothing. Reads the document only, so it may run on a worker.
ArtCache::Piece readPiece(const pugi::xml_document& xml, const std::string& file, const std::string& id)
{
    ArtCache::Piece piece;
    pugi::xml_node root = xml.document_element();
    ViewBox box = viewBoxOf(root);
    try {
        if (id.empty()) {
            std::ostringstream text;
            xml.save(text, "", pugi::format_raw);
            piece.art = display::SvgArt::parse(text.str());
            double sx = piece.art->width() > 0 ? box.width / piece.art->width() : 1;
            double sy = piece.art->height() > 0 ? box.height / piece.art->height() : 1;
            piece.placement = geom::Matrix{sx, 0, 0, sy, box.x, box.y};
            return piece;
        }
        pugi::xml_node element = findId(root, id);
        if (!element) {
            core::Log::debug("[clip] the art '{}' has no element '{}'", file, id);
            return piece;
        }
        ViewBox ink;
        if (!inkOf(isolate(root, element, box), id, box, ink)) {
            return piece; // an empty group: a handle that draws nothing
        }
        piece.art = display::SvgArt::parse(isolate(root, element, ink));
        piece.placement = geom::Matrix::translation(ink.x, ink.y);
    } catch (const std::exception& error) {
        core::Log::debug("[clip] cannot draw the art '{}#{}': {}", file, id, error.what());
        piece.art = nullptr;
    }
    return piece;
}

} // namespace

ArtCache::ArtCache()
    : documents_(std::make_unique<Documents>())
{
}

ArtCache::~ArtCache() = default;

const ArtCache::Piece& ArtCache::piece(const std::string& file, const std::string& id)
{
    std::string key = file + "#" + id;
    auto found = pieces_.find(key);
    if (found != pieces_.end()) {
        return found->second;
    }
    if (reading_.count(key) != 0) {
        return settle(key);
    }
    auto document = documents_->get(file);
    Piece& piece = pieces_[key];
    if (document->ok) {
        piece = readPiece(document->xml, file, id);
    }
    return piece;
}

void ArtCache::pieceAhead(const std::string& file, const std::string& id, std::function<void(const Piece&)> ready)
{
    std::string key = file + "#" + id;
    auto found = pieces_.find(key);
    if (found != pieces_.end()) {
        ready(found->second);
        return;
    }
    auto& reading = reading_[key];
    if (reading) {
        reading->ready.push_back(std::move(ready));
        return;
    }
    auto document = documents_->get(file);
    if (!document->ok) {
        reading_.erase(key);
        ready(pieces_[key]);
        return;
    }
    reading = std::make_shared<Reading>();
    reading->ready.push_back(std::move(ready));
    auto promise = std::make_shared<std::promise<Piece>>();
    reading->piece = promise->get_future().share();
    std::weak_ptr<Reading> waiting = reading;
    core::MainQueue::instance().beginJob();
    core::Workers::run([document, file, id, promise, waiting, key, this] {
        promise->set_value(readPiece(document->xml, file, id));
        core::MainQueue::instance().endJob([waiting, key, this] {
            // The cache still waits for it unless a frame took it meanwhile, or the cache is gone.
            if (!waiting.expired()) {
                settle(key);
            }
        });
    });
}

const ArtCache::Piece& ArtCache::settle(const std::string& key)
{
    std::shared_ptr<Reading> reading = std::move(reading_.at(key));
    reading_.erase(key);
    Piece& piece = pieces_[key];
    piece = reading->piece.get();
    for (const auto& ready : reading->ready) {
        ready(piece);
    }
    return piece;
}

bool ArtCache::has(const std::string& file, const std::string& id)
{
    auto document = documents_->get(file);
    return document->ok && (id.empty() || findId(document->xml.document_element(), id));
}

core::Ref<display::BitmapData> ArtCache::bitmap(const std::string& file, const std::string& id, double scale)
{
    std::filesystem::path path(file);
    std::error_code error;
    bool isArt = path.extension() == ".svg";
    if (!isArt && !std::filesystem::is_regular_file(path, error)) {
        path += ".svg"; // the source of a picture that the content build draws
        isArt = true;
    }
    if (!isArt) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        core::Ref<display::BitmapData> data;
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            data = fromSurface(surface);
        }
        cairo_surface_destroy(surface);
        if (!data) {
            core::Log::debug("[clip] cannot read the picture '{}'", file);
        }
        return data;
    }
    const Piece& art = piece(path.string(), id);
    if (!art.art) {
        return nullptr;
    }
    int width = std::max(1, static_cast<int>(std::ceil(art.art->width() * art.placement.a * scale)));
    int height = std::max(1, static_cast<int>(std::ceil(art.art->height() * art.placement.d * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale * art.placement.a, scale * art.placement.d);
    art.art->render(cr);
    cairo_destroy(cr);
    auto data = fromSurface(surface);
    cairo_surface_destroy(surface);
    return data;
}

} // namespace runtime::clip
