/*
 * Lends clips out by symbol name and takes them back into the list of that name. A lent clip is in
 * no list until it is dropped.
 */
#include "common/pool/BMCPool.h"

#include "common/view/FF.h"
#include "common/view/tools/BitClipOncer.h"
#include "tkit/utils/Director.h"

namespace common::pool {

using runtime::core::Ref;
using view::tools::BitClipOncer;

Ref<BitClipOncer> BMCPool::get(std::string_view classname, std::uint32_t fps)
{
    auto found = dic.find(classname);
    if (found == dic.end()) {
        found = dic.emplace(std::string(classname), std::deque<Ref<BitClipOncer>>{}).first;
    }
    auto& free = found->second;
    if (free.empty()) {
        // A new clip goes through the list too, so new and reused clips share the take and init
        // below.
        free.push_back(view::FF::getBMCO(classname, self<BMCPool>(), fps));
    }
    Ref<BitClipOncer> taken = std::move(free.front());
    free.pop_front();
    taken->init();
    return taken;
}

void BMCPool::drop(const Ref<BitClipOncer>& bmco)
{
    if (!bmco) {
        return;
    }
    tkit::utils::Director::removeMovie(bmco);
    if (!bmco->bitFrameCollector) {
        return;
    }
    dic[bmco->classname].push_back(bmco);
}

} // namespace common::pool
