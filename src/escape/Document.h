#pragma once
// The escape game's document timeline: its construction starts the phone services, its frame scripts
// run the title, the achievements and credits screens, the after-advert screen and the four choice
// screens, and it owns the record and the achievement pop-up that every scene reaches through it.

#include "Record.h"
#include "ScriptedClip.h"

namespace runtime::core {
class Event;
}

namespace escape {

class Document : public ScriptedClip {
public:
    // The symbol that the game shows on its stage.
    static constexpr std::string_view kSymbol = "escape.Document";
    static constexpr int kTitleFrame = 36;
    // The rating prompt asks after this many launches.
    static constexpr unsigned kRatingLaunches = 3;

    Document();

    Record& record() { return record_; }
    const Record& record() const { return record_; }

    // Awards an achievement not yet earned and starts its pop-up from its label.
    void award(std::string_view flag, std::string_view popup);
    // Finds a collectable: the clip shows its found look the first time; the third one found awards.
    void collect(std::string_view flag, runtime::clip::MovieClip& clip);

    std::vector<Need> needs() const override;

    // 1 while muted; kept here for the life of the application, never stored.
    int mutedornot = 0;

protected:
    void beforeScripts() override;
    void registerScripts() override;

private:
    void firstFrame();
    void firstTick();
    void title();
    void attachLanguageButtons();
    void languageChosen(runtime::core::Event& event);

    Record record_;
};

} // namespace escape
