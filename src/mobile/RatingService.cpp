/*
 * Drives the device's rating prompt and writes its answers to the debug log. setUp() creates the
 * prompt, configures it and subscribes to it; only then does prompt_ hold it, and the other
 * operations act on that reference. Launches arrive as the application's invoke events and are
 * passed on to the prompt.
 */
#include "mobile/RatingService.h"

#include "mobile/RudAne.h"
#include "phone/Extensions.h"
#include "runtime/host/Application.h"
#include "runtime/host/InvokeEvent.h"

#include <fmt/format.h>

namespace mobile {

// Reads the language at each call, so showDialog() follows a change made after setUp(). The
// strings fill the fields of Texts by position, so their order must be the same in all three
// languages.
phone::RatingPrompt::Texts RatingService::texts()
{
    const std::string& language = runtime::host::Application::instance().language();
    if (language == "zh-CN") {
        return {"评价我们", "喜欢这个游戏吗？就请支持我们吧!", "现在评价", "稍后再说", "别再问啦"};
    }
    if (language == "zh-TW") {
        return {"評價我們", "喜歡這個遊戲嗎？就請支持我們吧!", "現在評價", "稍後再說", "別再問啦"};
    }
    return {"Rate Us", "Like this game? Please support us!", "Rate Now", "Ask Me Later", "Don't ask again"};
}

void RatingService::setUp(const std::string& storeId, unsigned launches)
{
    auto prompt = phone::Extensions::installed().ratingPrompt;
    // Leaving here keeps prompt_ as it was, null on a first call, and that null is what the other
    // operations test.
    if (!prompt->isSupported()) {
        ane_.log("RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    prompt->create(storeId, texts(), launches);
    // Must come before the INVOKE listener is added, because launched() uses prompt_ without
    // testing it.
    prompt_ = prompt;
    if (prompt->systemViewAvailable()) {
        prompt->useSystemView();
    }
    if (RudAne::isForAmazon()) {
        prompt->useAmazonStore();
    }
    runtime::host::Application::instance().addEventListener(
        runtime::host::InvokeEvent::INVOKE, {this, &RatingService::launched});
    const std::pair<std::string_view, std::string_view> answers[] = {
        {phone::RatingPrompt::RATED, "User did rate!"},
        {phone::RatingPrompt::DECLINED, "user declined to rate."},
        {phone::RatingPrompt::NEVER, "user will never rate!"},
        {phone::RatingPrompt::UNAVAILABLE, "Prompt could not be shown (internet connection?)"},
        {phone::RatingPrompt::SHOWN, "Prompt is showing"},
    };
    // Each listener owns a copy of its line, since it runs long after this loop and its variables
    // are gone.
    for (const auto& [notice, line] : answers) {
        prompt->addEventListener(
            notice, {this, [this, line = std::string(line)](runtime::core::Event&) { ane_.log(line); }});
    }
    ane_.log("RateBox v" + prompt->version());
}

// The launch notice is the application's: a prompt that breaks on it must not keep it from the game.
void RatingService::launched()
{
    ane_.guarded("RateBox launch", [this] { prompt_->launched(); });
}

void RatingService::showDialog()
{
    // Before setUp(), or on a device without a prompt, the call does nothing.
    if (prompt() != nullptr) {
        const auto chosen = texts();
        prompt_->show(chosen.title, chosen.message);
    }
}

void RatingService::showPageNow()
{
    // Written even when there is no prompt, so this line alone does not show that a page was
    // opened.
    ane_.log("Showing ratings page now...");
    if (prompt() != nullptr) {
        prompt_->openRatingPage();
    }
}

void RatingService::countEvent()
{
    if (prompt() != nullptr) {
        prompt_->countEvent();
        ane_.log("incremented event count.");
    }
}

void RatingService::showInfo()
{
    if (prompt() != nullptr) {
        ane_.log(
            fmt::format("did rate this={},Conditions met={}", prompt_->ratedThisVersion(), prompt_->conditionsMet()));
    }
}

void RatingService::inlineStoreView(bool inside)
{
    // Logs the wish first; without a prompt the choice is not kept for a later setUp().
    ane_.log(inside ? "Will use inline store view." : "will not use inline store view.");
    if (prompt() != nullptr) {
        prompt_->setInlineStoreView(inside);
    }
}

} // namespace mobile
