#pragma once
// The evidence ring: six pieces, six pages turned in a ring, and only the bag convinces.

#include "escape/ScriptedClip.h"

#include "runtime/core/Log.h"

#include <array>
#include <memory>
#include <string>

namespace escape::scene {

class CellphoneScene_196 final : public ScriptedClip {
public:
    // The ring order of the pieces, each with the frame its page stops on; after the last, the first.
    static constexpr std::array<std::string_view, 6> kPieces = {"photo", "bag", "shovel", "device", "tape", "note"};
    static constexpr std::array<int, 6> kPageFrames = {1474, 1479, 1484, 1490, 1495, 1499};
    static constexpr std::string_view kRightPiece = "bag";
    // The fail and its first frame, where the Warden holds up the piece presented: the child `presented`,
    // whose frames are labelled by the pieces. The frame has no row of steps, so its script is this one.
    static constexpr std::string_view kFail = "efail";
    static constexpr int kFailFrame = 2000;
    static constexpr std::string_view kPresented = "presented";

    CellphoneScene_196()
    {
        at(1473, {Step::stop(), Step::attach({"photo", "bag", "shovel", "device", "tape", "note"})});
        for (std::size_t page = 0; page < kPieces.size(); ++page) {
            // From the second page on, a page's buttons carry its number.
            std::string number = page == 0 ? "" : std::to_string(page + 1);
            std::string present = kPieces[page] == kRightPiece ? "presentsuccess" : "presentfail";
            at(kPageFrames[page],
                {Step::stop(), Step::attach({"PWleft" + number, "PWright" + number, present, "eback" + number})});
            on(kPieces[page], {Step::playFrom(kPieces[page])});
            on("PWleft" + number, {Step::playFrom(kPieces[(page + kPieces.size() - 1) % kPieces.size()])});
            on("PWright" + number, {Step::playFrom(kPieces[(page + 1) % kPieces.size()])});
            on("eback" + number, {Step::playFrom("Evidence")});
        }
        on("presentsuccess", {Step::playFrom("ESuccess")});
        on("presentfail", {Step::recordFail("cellphonefail"), Step::playFrom(kFail)});

        at(2193, {Step::attach({"failretry"}), Step::advertRequest(), Step::attach({"failtostart", "menu"})});
        at(2203, {Step::countDisplay()});
        at(2206, {Step::stop()});
        at(5278, {Step::stop()});
        on("failretry", {Step::playFrom("Evidence")});
        on("failtostart", {Step::documentPlays("MainMenu")});
        on("menu", {Step::documentPlays("title")});
    }

    std::vector<Need> needs() const override
    {
        std::vector<Need> needs = ScriptedClip::needs();
        needs.push_back({Need::Of::Child, kFailFrame, std::string(kPresented)});
        return needs;
    }

protected:
    using ScriptedClip::run;

    void registerScripts() override
    {
        ScriptedClip::registerScripts();
        addFrameScript(kFailFrame, {this, &CellphoneScene_196::holdUpPresented});
    }

    void run(const Step& step) override
    {
        // The fail is played from the page of the piece presented, and the page's label is its name.
        if (step.kind == Step::Kind::PlayFrom && !step.words.empty() && step.word() == kFail) {
            presented_ = currentFrameLabel();
        }
        ScriptedClip::run(step);
    }

private:
    void holdUpPresented()
    {
        auto held = std::dynamic_pointer_cast<runtime::clip::MovieClip>(getChildByName(kPresented));
        if (!held || presented_.empty() || held->labelFrame(presented_) == 0) {
            runtime::core::Log::debug("{} cannot hold up the piece '{}' on frame {}", name(), presented_, kFailFrame);
            return;
        }
        held->gotoAndStop(presented_);
    }

    std::string presented_;
};

} // namespace escape::scene
