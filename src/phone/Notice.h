#pragma once
// A notice from a phone extension: its type and the texts that come with it. Which fields a notice fills
// is told by the extension that sends it.

#include "runtime/core/Event.h"

#include <memory>
#include <string>

namespace phone {

class Notice : public runtime::core::Event {
public:
    explicit Notice(std::string type)
        : Event(std::move(type))
    {
    }

    // The notice's data, or the error message of a failure.
    std::string data;
    // An error code, or an activity type of a share.
    std::string code;
    // What the notice is about: a dialog or notification identifier, an achievement, a score.
    std::string subject;
    // A leaderboard category.
    std::string category;

    std::unique_ptr<runtime::core::Event> clone() const override { return std::make_unique<Notice>(*this); }

    // The notice an event is, or one with empty fields when it is a plain event.
    static const Notice& of(const runtime::core::Event& event)
    {
        static const Notice empty{""};
        const auto* notice = dynamic_cast<const Notice*>(&event);
        return notice != nullptr ? *notice : empty;
    }
};

} // namespace phone
