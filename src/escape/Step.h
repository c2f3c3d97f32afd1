#pragma once
// One step of a scripted frame or a button press, in the words that the scene tables use: stop, attach,
// record a fail, award, show the counters, ask for an advert, and the jumps of a clip and the document.

#include <string>
#include <string_view>
#include <vector>

namespace escape {

struct Step {
    enum class Kind {
        Stop,
        Play,
        StopAllSounds,
        Attach,
        RecordFail,
        Award,
        // The fail counters, followed by the fails check.
        CountDisplay,
        // The fail counters alone, as the title and the endings show them.
        Counters,
        AdvertRequest,
        PlayFrom,
        ShowFrame,
        DocumentPlays,
        DocumentShows,
        // The scene that this clip is nested in plays from a label.
        ScenePlays,
        Collect,
        ClearRecord,
        Trace,
    };

    Kind kind;
    // Button names for Attach; otherwise the flag, label or text, with the pop-up label second.
    std::vector<std::string> words;
    // A frame for PlayFrom and ShowFrame without a label; the frequency of an advert request.
    int number = 0;

    const std::string& word(std::size_t i = 0) const { return words.at(i); }

    // The steps by the words of the tables.
    static Step stop() { return {Kind::Stop, {}}; }
    static Step play() { return {Kind::Play, {}}; }
    static Step stopAllSounds() { return {Kind::StopAllSounds, {}}; }
    static Step attach(std::vector<std::string> buttons) { return {Kind::Attach, std::move(buttons)}; }
    static Step recordFail(std::string_view flag) { return {Kind::RecordFail, {std::string(flag)}}; }
    static Step award(std::string_view flag, std::string_view popup)
    {
        return {Kind::Award, {std::string(flag), std::string(popup)}};
    }
    static Step countDisplay() { return {Kind::CountDisplay, {}}; }
    static Step counters() { return {Kind::Counters, {}}; }
    // Every request counts towards the one count that the wrapper keeps for the whole game.
    static Step advertRequest(int frequency = 2) { return {Kind::AdvertRequest, {}, frequency}; }
    static Step playFrom(std::string_view label) { return {Kind::PlayFrom, {std::string(label)}}; }
    static Step playFrom(int frame) { return {Kind::PlayFrom, {}, frame}; }
    static Step showFrame(int frame) { return {Kind::ShowFrame, {}, frame}; }
    static Step documentPlays(std::string_view label) { return {Kind::DocumentPlays, {std::string(label)}}; }
    static Step documentShows(std::string_view label) { return {Kind::DocumentShows, {std::string(label)}}; }
    static Step scenePlays(std::string_view label) { return {Kind::ScenePlays, {std::string(label)}}; }
    static Step collect(std::string_view flag) { return {Kind::Collect, {std::string(flag)}}; }
    static Step clearRecord() { return {Kind::ClearRecord, {}}; }
    static Step trace(std::string_view line) { return {Kind::Trace, {std::string(line)}}; }
};

using Steps = std::vector<Step>;

} // namespace escape
