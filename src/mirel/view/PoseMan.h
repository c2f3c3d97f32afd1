#pragma once
// The dress-up figure: the heroine as a stack of garment part pictures, at most one on each layer
// number, with base garments that come back wherever nothing covers them and layers that empty others.
// A garment is shown with all of its parts or not at all. It sends "complete" after every placement and
// "poserChange" after every placement and take-off.
//
//     figure->buildBase(Table::settings2().empty_dress.get());
//     figure->dressOn(outfit);

#include "common/net/resource/ResourceLoader.h"
#include "mirel/element/ClothVo.h"
#include "mirel/view/ClothLayer.h"
#include "tkit/display/QoSprite.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace mirel::view {

class PoseMan : public tkit::display::QoSprite {
public:
    using Ids = std::vector<std::int32_t>;
    using Handler = common::net::resource::ResourceLoader::Handler;
    using ErrorHandler = common::net::resource::ResourceLoader::ErrorHandler;

    // The part shown on each layer number; a missing key is an empty layer.
    std::map<double, runtime::core::Ref<ClothLayer>> layers;
    // The base garment of each layer number, under the garment's main layer.
    std::map<double, runtime::core::Ref<element::ClothVo>> base;
    // The placement in progress flashes its new parts.
    bool flashShow = false;
    // The placement in progress brings base garments back.
    bool baseShow = false;

    // Each garment becomes the base garment of its main layer, a later one of the same layer replacing
    // an earlier one. Nothing is put on.
    void buildBase(const Ids& ids);
    // Puts the garments on, in list order, once their pictures have loaded: after this returns whenever
    // a file has to be fetched. Requests made before an earlier one has loaded are all placed, in the
    // order they were made; one whose pictures cannot be loaded changes nothing and sends nothing.
    // `show` flashes the new parts. An empty list does nothing.
    void dressOn(const Ids& clothes, bool show = false);
    // Loads every part picture of the garments into the bitmap cache under its path, fetching each
    // again, and calls onComplete when all are there (inside the call when there is nothing to fetch);
    // onError, when given, once a file has failed for good.
    void dressOnPrepareResource(const Ids& clothesIds, Handler onComplete, ErrorHandler onError = nullptr);
    // Places the garments of the request in progress.
    void dressOnPrepareComplete();
    // Takes a garment off and lets the base garments come back; a base garment stays on.
    void dressOff(std::int32_t cid);
    // Removes the garment on the layer, with all its parts.
    void pullOff(double layer);
    // Puts back at once every base garment that nothing covers.
    void checkBaseShow();
    // Takes everything off and puts the base garments on again.
    void resetDress();
    // Stacks the parts by depth, bottom to top, below anything else the figure holds.
    void sort();
    // Whether the garment is the one on its main layer.
    bool hasDress(std::int32_t clothId) const;

    // Takes the parts down with the figure; the pictures stay in the cache.
    void dispose() override;

private:
    struct Request {
        Ids clothes;
        bool show = false;
        // Its pictures are loaded, or have failed.
        bool loaded = false;
        bool failed = false;
    };
    using RequestRef = std::shared_ptr<Request>;

    void requestLoaded(const RequestRef& request);
    void requestFailed(const RequestRef& request);
    // Places the requests at the front of the queue whose loads have ended, in order.
    void placeLoaded();
    // The garment is the base garment of its main layer.
    bool isBase(const element::ClothVo& cloth) const;
    bool held(double layer) const { return layers.contains(layer); }

    // Garment ids of the placement in progress.
    Ids dresses_;
    // Requests in the order they were made; each loads on its own and waits for those before it.
    std::deque<RequestRef> requests_;
    bool placing_ = false;
};

} // namespace mirel::view
