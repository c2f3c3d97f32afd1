/*
 * Dresses a figure by loading part pictures and then swapping parts in a map keyed by layer
 * number. dressOn queues a request, placeLoaded hands finished requests one by one to
 * dressOnPrepareComplete, and that replaces old garments, clears conflicting layers, restacks the
 * parts and lets checkBaseShow fill what was left bare. dresses_, flashShow and baseShow describe
 * the placement in progress and must be set before dressOnPrepareComplete runs. Both the map and
 * the display list change in each placement, so a part has to leave or enter the two together.
 */
#include "mirel/view/PoseMan.h"

#include "common/center/LoaderCenter.h"
#include "common/net/resource/ResourceVo.h"
#include "mirel/event/DressEvent.h"
#include "mirel/view/FlashShowEffect.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Event.h"
#include "runtime/io/ErrorEvent.h"
#include "tkit/utils/debug/CT.h"

#include <algorithm>
#include <string>

namespace mirel::view {

using element::ClothVo;
using runtime::core::make;
using runtime::core::Ref;
using tkit::utils::debug::CT;

namespace {

std::string layerText(const std::vector<double>& layers)
{
    std::string text;
    for (double layer : layers) {
        text += (text.empty() ? "" : ",") + runtime::core::convert::toString(layer);
    }
    return text;
}

} // namespace

void PoseMan::buildBase(const Ids& ids)
{
    for (std::int32_t id : ids) {
        auto cloth = make<ClothVo>(id);
        base.insert_or_assign(cloth->layer(), cloth);
    }
}

void PoseMan::dressOn(const Ids& clothes, bool show)
{
    if (clothes.empty()) {
        return;
    }
    auto request = std::make_shared<Request>(Request{clothes, show});
    // Queued before the load starts, because the loader may call back inside the call, and
    // placeLoaded must then find the request.
    requests_.push_back(request);
    try {
        dressOnPrepareResource(clothes, {this, [this, request] { requestLoaded(request); }},
            {this, [this, request](runtime::io::ErrorEvent&) { requestFailed(request); }});
    } catch (...) {
        // A garment without a row: the request is refused before anything is fetched.
        std::erase(requests_, request);
        throw;
    }
}

void PoseMan::dressOnPrepareResource(const Ids& clothesIds, Handler onComplete, ErrorHandler onError)
{
    using common::net::resource::ResourceVo;
    common::net::resource::ResourceLoader::ResourceList list;
    for (std::int32_t id : clothesIds) {
        for (const data::ClothPart& part : ClothVo(id).parts()) {
            auto record = make<ResourceVo>(part.img);
            record->id = part.img;
            list.push_back(record);
        }
    }
    common::center::LoaderCenter::getInstance()->load(list, std::move(onComplete), nullptr, std::move(onError));
}

void PoseMan::requestLoaded(const RequestRef& request)
{
    request->loaded = true;
    placeLoaded();
}

void PoseMan::requestFailed(const RequestRef& request)
{
    request->failed = true;
    placeLoaded();
}

void PoseMan::placeLoaded()
{
    // A placement's listeners may ask for more: those requests join the queue and are placed by the
    // loop that is already running.
    if (placing_) {
        return;
    }
    placing_ = true;
    try {
        // With A asked for before B, B finishing first changes nothing yet, as the front is still
        // waiting. When A finishes, the loop places A and then B, so the later request wins a
        // shared layer.
        while (!requests_.empty() && (requests_.front()->loaded || requests_.front()->failed)) {
            RequestRef request = requests_.front();
            requests_.pop_front();
            if (request->failed) {
                continue;
            }
            dresses_ = request->clothes;
            flashShow = request->show;
            dressOnPrepareComplete();
        }
    } catch (...) {
        // Left set, the flag would make placeLoaded return at once for all later requests.
        placing_ = false;
        throw;
    }
    placing_ = false;
}

void PoseMan::dressOnPrepareComplete()
{
    const Ids garments = dresses_;
    std::vector<Ref<ClothLayer>> flashed;
    for (std::int32_t id : garments) {
        // One record serves all parts of this placement. pullOff compares these references, so a
        // second placement of the same garment counts as a different one.
        auto cloth = make<ClothVo>(id);
        const std::vector<data::ClothPart>& parts = cloth->parts();
        for (std::size_t index = 0; index < parts.size(); ++index) {
            auto shown = make<ClothLayer>(cloth, static_cast<int>(index));
            // Clears the old holder with all its parts, even those on layers the new garment does
            // not use. This must come before the map entry is overwritten, or the old part would
            // stay on the figure with nothing pointing to it.
            pullOff(parts[index].layer);
            layers[parts[index].layer] = shown;
            addChild(shown);
            shown->dressOn();
            if (shown->showFlash()) {
                flashed.push_back(shown);
            }
        }
        const std::vector<double> conflicts = cloth->ct();
        // A base garment does not empty the layers it lists: checkBaseShow reads its list the
        // other way round, as the layers that cover it.
        if (!conflicts.empty() && !isBase(*cloth)) {
            CT::trace(layerText(conflicts), "冲突部分");
            for (double layer : conflicts) {
                pullOff(layer);
            }
        }
    }
    sort();
    if (!flashed.empty() && flashShow) {
        make<FlashShowEffect>()->start(flashed, flashed.front());
    }
    // An ordinary placement checks the base garments, which may run this method once more inside
    // itself with baseShow set. That inner run clears the flag instead of checking again, which
    // ends the recursion. Its two events go out before those of the outer placement.
    if (baseShow) {
        baseShow = false;
    } else {
        checkBaseShow();
    }
    dispatchEvent(runtime::core::Event(std::string(runtime::core::Event::COMPLETE)));
    dispatchEvent(event::DressEvent(event::DressEvent::POSER_CHANGE));
}

void PoseMan::pullOff(double layer)
{
    auto holder = layers.find(layer);
    if (holder == layers.end()) {
        return;
    }
    // The parts of the placement that holds the layer, known by the garment record they share.
    const Ref<ClothVo> cloth = holder->second->cloth;
    for (const data::ClothPart& part : cloth->parts()) {
        auto shown = layers.find(part.layer);
        // A layer in the garment's list that another placement holds is left alone.
        if (shown != layers.end() && shown->second->cloth == cloth) {
            // The extra reference keeps the part alive after its map entry is erased, until
            // dispose has run.
            Ref<ClothLayer> gone = shown->second;
            layers.erase(shown);
            gone->dispose();
        }
    }
}

void PoseMan::dressOff(std::int32_t cid)
{
    const ClothVo cloth(cid);
    if (isBase(cloth)) {
        return;
    }
    pullOff(cloth.layer());
    checkBaseShow();
    dispatchEvent(event::DressEvent(event::DressEvent::POSER_CHANGE));
}

void PoseMan::checkBaseShow()
{
    Ids due;
    for (const auto& [layer, cloth] : base) {
        const std::vector<double> conflicts = cloth->ct();
        // A base garment without a list is due when its own main layer is empty. One listing
        // layers 4 and 7 is due when both are empty, and stays off while either is held.
        const bool uncovered = conflicts.empty()
            ? !held(layer)
            : std::none_of(conflicts.begin(), conflicts.end(), [this](double each) { return held(each); });
        if (uncovered) {
            due.push_back(cloth->id);
        }
    }
    if (due.empty()) {
        return;
    }
    // The flag keeps the nested placement from checking again, and garments that merely come back
    // do not flash.
    baseShow = true;
    flashShow = false;
    dresses_ = due;
    dressOnPrepareComplete();
}

void PoseMan::resetDress()
{
    // The ids are copied first because dressOff alters the map while it works. A garment with two
    // parts is listed twice.
    Ids worn;
    for (const auto& [layer, shown] : layers) {
        worn.push_back(shown->cloth->id);
    }
    for (std::int32_t id : worn) {
        dressOff(id);
    }
    Ids bases;
    for (const auto& [layer, cloth] : base) {
        bases.push_back(cloth->id);
    }
    dressOn(bases, false);
}

void PoseMan::sort()
{
    std::vector<Ref<ClothLayer>> parts;
    for (const auto& [layer, shown] : layers) {
        parts.push_back(shown);
    }
    // Parts of equal sort value keep the ascending layer order of the map. Layers 2, 3 and 4 with
    // sort values 5, 1 and 5 are stacked 3, 2, 4.
    std::stable_sort(parts.begin(), parts.end(),
        [](const Ref<ClothLayer>& a, const Ref<ClothLayer>& b) { return a->sortValue() < b->sortValue(); });
    for (std::size_t depth = 0; depth < parts.size(); ++depth) {
        addChildAt(parts[depth], static_cast<int>(depth));
    }
}

bool PoseMan::hasDress(std::int32_t clothId) const
{
    const ClothVo cloth(clothId);
    auto shown = layers.find(cloth.layer());
    // Compared by id, not by record, since each placement makes a record of its own.
    return shown != layers.end() && shown->second->cloth->id == clothId;
}

bool PoseMan::isBase(const ClothVo& cloth) const
{
    auto baseCloth = base.find(cloth.layer());
    return baseCloth != base.end() && baseCloth->second->id == cloth.id;
}

void PoseMan::dispose()
{
    // Loads still under way place nothing on a figure that is gone.
    requests_.clear();
    layers.clear();
    QoSprite::dispose();
}

} // namespace mirel::view
