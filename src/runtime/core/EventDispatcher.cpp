/*
 * Keeps listeners by event type in priority order and carries events along a path of objects.
 * dispatchEvent() fixes the path first, then runs capture listeners from the farthest ancestor
 * inward, the target's own listeners, and bubble listeners outward again. At each object
 * invokeListeners() works on a copy of the list, so listeners may add, remove or dispatch freely.
 * Weakly held listeners can lapse at any time; they are skipped and later pruned.
 * listenersChanged() lets subclasses follow whether a type is being listened to.
 */
#include "runtime/core/EventDispatcher.h"

#include <deque>

#include <algorithm>

namespace runtime::core {

namespace {
bool liveEntry(const auto& entry) { return entry.listener.alive(); }
} // namespace

EventDispatcher::Entries* EventDispatcher::entries(std::string_view type)
{
    auto it = listeners_.find(std::string(type));
    return it == listeners_.end() ? nullptr : &it->second;
}

const EventDispatcher::Entries* EventDispatcher::entries(std::string_view type) const
{
    auto it = listeners_.find(std::string(type));
    return it == listeners_.end() ? nullptr : &it->second;
}

void EventDispatcher::addEventListener(
    std::string_view type, const Listener& listener, bool useCapture, int priority, bool useWeakReference)
{
    if (listener.empty()) {
        return;
    }
    Entries& list = listeners_[std::string(type)];
    // Counted before the insertion, and lapsed entries do not count, so a list left with nothing
    // but those reports true to listenersChanged() again.
    bool hadAny = std::any_of(list.begin(), list.end(), liveEntry<Entry>);
    auto same = std::find_if(list.begin(), list.end(),
        [&](const Entry& entry) { return entry.capture == useCapture && entry.listener == listener; });
    if (same != list.end()) {
        // A live duplicate keeps its old priority and weak flag; changing them takes a removal and
        // a new add.
        if (same->listener.alive()) {
            return;
        }
        list.erase(same); // a lapsed twin: the new one takes its place
    }
    // The flag records what was asked for even when ownsListeners_ forces an owning hold, so
    // setOwnsListeners(false) can make the entry weak again.
    Entry entry{useWeakReference && !ownsListeners_ ? listener.weak() : listener.owning(), useCapture, priority,
        useWeakReference};
    // Inserting before the first lower priority keeps equal ones in order of subscription: adding
    // 3 to 5, 0, 0 gives 5, 3, 0, 0.
    auto position = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.priority < priority; });
    list.insert(position, std::move(entry));
    if (!hadAny) {
        listenersChanged(type, true);
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool useCapture)
{
    Entries* list = entries(type);
    if (list == nullptr) {
        return;
    }
    auto it = std::find_if(list->begin(), list->end(),
        [&](const Entry& entry) { return entry.capture == useCapture && entry.listener == listener; });
    if (it == list->end()) {
        return;
    }
    list->erase(it);
    prune(type);
}

// Removes lapsed entries of both phases and drops the type once its list is empty. Entries
// pointers fetched earlier must not be used after this. The type is erased before the hook runs,
// so hasEventListener() already answers false there.
void EventDispatcher::prune(std::string_view type)
{
    Entries* list = entries(type);
    if (list == nullptr) {
        return;
    }
    std::erase_if(*list, [](const Entry& entry) { return !entry.listener.alive(); });
    if (list->empty()) {
        listeners_.erase(std::string(type));
        listenersChanged(type, false);
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    const Entries* list = entries(type);
    return list != nullptr && std::any_of(list->begin(), list->end(), liveEntry<Entry>);
}

// Errs toward true: it looks at neither phase nor bubbling, so an ancestor's bubble listener
// counts even for an event that will not bubble.
bool EventDispatcher::willTrigger(std::string_view type) const
{
    if (hasEventListener(type)) {
        return true;
    }
    std::vector<Ref<EventDispatcher>> path;
    collectPath(path);
    return std::any_of(path.begin(), path.end(), [&](const auto& node) { return node->hasEventListener(type); });
}

void EventDispatcher::collectPath(std::vector<Ref<EventDispatcher>>& /*ancestors*/) const {}

void EventDispatcher::listenersChanged(std::string_view /*type*/, bool /*any*/) {}

void EventDispatcher::setOwnsListeners(bool own)
{
    if (own == ownsListeners_) {
        return;
    }
    ownsListeners_ = own;
    for (auto& [type, list] : listeners_) {
        for (Entry& entry : list) {
            // Entries added as owning stay owning whichever way the switch goes.
            if (entry.weak) {
                entry.listener = own ? entry.listener.owning() : entry.listener.weak();
            }
        }
    }
}

void EventDispatcher::clearListeners()
{
    // The map is emptied before the hooks run, so a hook sees no listeners and can add new ones
    // without disturbing this loop.
    auto old = std::move(listeners_);
    listeners_.clear();
    for (const auto& [type, list] : old) {
        listenersChanged(type, false);
    }
}

void EventDispatcher::invokeListeners(Event& event, bool capture)
{
    Entries* list = entries(event.type());
    if (list == nullptr) {
        return;
    }
    // Each depth of nested dispatches keeps one list for the copies, so that a dispatch makes nothing
    // once its depth has been reached before.
    thread_local std::deque<Entries> snapshots; // a deeper list added keeps the outer ones in place
    thread_local std::size_t depth = 0;
    if (snapshots.size() <= depth) {
        snapshots.resize(depth + 1);
    }
    Entries& snapshot = snapshots[depth];
    snapshot.clear();
    // Restores the depth and empties the copies on every way out, including an early return or an
    // exception. Otherwise the copies would go on holding their listeners' objects.
    struct Deeper {
        std::size_t& depth;
        Entries& list;
        explicit Deeper(std::size_t& d, Entries& l)
            : depth(d)
            , list(l)
        {
            ++depth;
        }
        ~Deeper()
        {
            --depth;
            list.clear();
        }
    } deeper(depth, snapshot);
    bool lapsed = false;
    for (const Entry& entry : *list) {
        if (entry.capture != capture) {
            continue;
        }
        if (!entry.listener.alive()) {
            lapsed = true;
            continue;
        }
        snapshot.push_back(entry);
    }
    // Waits until the loop is over, since pruning erases from the list being walked and may delete
    // it.
    if (lapsed) {
        prune(event.type());
    }
    for (const Entry& entry : snapshot) {
        // A listener removed by an earlier one in this dispatch still hears this event, as the list was
        // taken when the dispatch reached this object.
        entry.listener(event);
        // Only the immediate stop is tested here; stopped_ is left to the loops in
        // dispatchEvent(), so a plain stop lets this object's other listeners finish.
        if (event.stoppedNow_) {
            return;
        }
    }
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // An event sent on from one of its own listeners: once that is done, its first journey carries on
    // from where it was, with its target, phase and stops.
    if (event.phase_ != EventPhase::None) {
        Ref<EventDispatcher> target = event.target_;
        Ref<EventDispatcher> currentTarget = event.currentTarget_;
        EventPhase phase = event.phase_;
        bool stopped = event.stopped_;
        bool stoppedNow = event.stoppedNow_;
        // Sends the nested call down the normal route instead of back into this branch. The
        // prevented flag is not among the saved values, so preventDefault() during the inner
        // journey also counts for the outer one.
        event.phase_ = EventPhase::None;
        bool result = dispatchEvent(event);
        event.target_ = std::move(target);
        event.currentTarget_ = std::move(currentTarget);
        event.phase_ = phase;
        event.stopped_ = stopped;
        event.stoppedNow_ = stoppedNow;
        return result;
    }
    // The object must be owned by a shared pointer. This reference and those in the path keep
    // everyone alive to the end, even if a listener drops them, and later changes of parent do not
    // alter the route.
    Ref<EventDispatcher> self = std::static_pointer_cast<EventDispatcher>(shared_from_this());
    std::vector<Ref<EventDispatcher>> path;
    collectPath(path);

    event.target_ = self;
    event.stopped_ = false;
    event.stoppedNow_ = false;

    event.phase_ = EventPhase::Capturing;
    // The path runs nearest first, so it is walked backwards here: with parent, stage the stage
    // hears first, and bubbling below goes parent, then stage.
    for (auto it = path.rbegin(); it != path.rend() && !event.stopped_; ++it) {
        event.currentTarget_ = *it;
        (*it)->invokeListeners(event, true);
    }
    if (!event.stopped_) {
        event.phase_ = EventPhase::AtTarget;
        event.currentTarget_ = self;
        invokeListeners(event, false); // capture listeners hear only events for objects below them
    }
    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (auto it = path.begin(); it != path.end() && !event.stopped_; ++it) {
            event.currentTarget_ = *it;
            (*it)->invokeListeners(event, false);
        }
    }
    // Marks the event as idle, which the test at the top relies on. The target stays readable
    // after the dispatch.
    event.phase_ = EventPhase::None;
    event.currentTarget_.reset();
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatch(std::string_view type, bool bubbles, bool cancelable)
{
    // With no possible listener no event is built, and true means that nothing prevented it.
    if (!willTrigger(type)) {
        return true;
    }
    Event event{std::string(type), bubbles, cancelable};
    return dispatchEvent(event);
}

} // namespace runtime::core
