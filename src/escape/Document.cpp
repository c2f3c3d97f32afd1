/*
 * Drives the game's main timeline: the constructor ties frames and buttons to their steps, while
 * the handlers for frame 1 and the title add the work that needs a tick's delay, the record or the
 * language buttons. A run starts on frame 1, waits for one ENTER_FRAME event and goes on to
 * "mainmenuintro". The title opens the record and shows its donut count. Awards and finds come in
 * through award() and collect(), which change the record before they touch the display.
 */
#include "Document.h"

#include "Languages.h"

#include "mobile/PhoneSettings.h"
#include "mobile/RudAne.h"
#include "runtime/core/Log.h"

#include <string>

namespace escape {
using runtime::core::Event;

namespace {

constexpr std::string_view kLanguageButton = "langBtn";
constexpr std::string_view kPopup = "ach";
// Frames of the scene sections, where the timeline stands still while the scene's clip plays.
constexpr int kSceneSections[] = {
    86, 101, 106, 116, 122, 129, 138, 147, 164, 171, 178, 186, 202, 208, 217, 224, 232, 247, 256, 266};

// Positions count from 1: position 3 gives "langBtn3", which stands for kCodes[2], "zh-CN".
std::string languageButton(std::size_t position) { return std::string(kLanguageButton) + std::to_string(position); }

} // namespace

Document::Document()
{
    at(16, {Step::stop(), Step::playFrom("mainmenuintro")});
    at(45, {Step::stop(), Step::attach({"achback"})});
    at(57, {Step::stop(), Step::attach({"credback"})});
    at(83, {Step::stopAllSounds()});
    at(85, {Step::stop(), Step::attach({"afterAdBtn"})});
    for (int section : kSceneSections) {
        at(section, {Step::stop()});
    }

    at(93,
        {Step::stopAllSounds(), Step::stop(),
            Step::attach({"file", "nrg", "teleporter", "rocketlauncher", "cellphone", "drill", "mainmenu"})});
    at(154, {Step::stopAllSounds(), Step::stop(), Step::attach({"nades", "chair", "mainmenu"})});
    at(192,
        {Step::stopAllSounds(), Step::stop(), Step::attach({"rope", "plungers", "parachute", "jetpack", "mainmenu"})});
    at(238, {Step::stopAllSounds(), Step::stop(), Step::attach({"opacitator", "crowbar", "mainmenu"})});

    on("playbutton", {Step::advertRequest(1), Step::playFrom("gamestart")});
    on("achievements", {Step::playFrom("achievements")});
    on("credits", {Step::playFrom("credits")});
    on("achback", {Step::playFrom("title")});
    on("credback", {Step::playFrom("title")});
    on("afterAdBtn", {Step::playFrom("Intro")});
    // Handlers go by button name, so this one entry serves the four choice screens, on frames 93,
    // 154, 192 and 238.
    on("mainmenu", {Step::playFrom("title")});

    on("file", {Step::playFrom("File")});
    // The fail is recorded on the click, before the scene plays, not at the scene's end. Choices
    // without a recordFail step record none here.
    on("nrg", {Step::recordFail("nrgfail"), Step::playFrom("NrG")});
    on("teleporter", {Step::recordFail("teleporterfail"), Step::playFrom("Teleporter")});
    on("rocketlauncher", {Step::recordFail("rocketfail"), Step::playFrom("Rocket")});
    on("cellphone", {Step::playFrom("Cellphone")});
    on("drill", {Step::playFrom("Drill")});
    on("nades", {Step::recordFail("grenadefail"), Step::playFrom("Nades")});
    on("chair", {Step::playFrom("Chair")});
    on("rope", {Step::recordFail("ropefail"), Step::playFrom("Rope")});
    on("plungers", {Step::playFrom("Plungers")});
    on("parachute", {Step::recordFail("parachutefail"), Step::playFrom("Parachute")});
    on("jetpack", {Step::recordFail("jetpackfail"), Step::playFrom("JetPack")});
    on("opacitator", {Step::recordFail("opacitatorfail"), Step::playFrom("Opacitator")});
    on("crowbar", {Step::playFrom("Crowbar")});
}

void Document::beforeScripts()
{
    // The wrapper finds the stage through the runtime's current stage, which is set when the stage is
    // made, before this timeline exists; so it is in place for the calls below.
    auto& wrapper = mobile::RudAne::getIns();
    const auto& settings = mobile::PhoneSettings::current();
    wrapper.initUnityAds(settings.videoAndroidGameId, "");
    wrapper.RateBox(settings.ratingStoreId, kRatingLaunches);
    attachLanguageButtons();
}

void Document::registerScripts()
{
    runtime::core::trace("initGame");
    ScriptedClip::registerScripts();
    addFrameScript(1, {this, &Document::firstFrame});
    addFrameScript(kTitleFrame, {this, &Document::title});
}

// Extends the base list with the names this timeline depends on: sixteen language buttons on frame
// 1 and again on the title frame, six more title children, the start label, and the pop-up on
// every frame.
std::vector<ScriptedClip::Need> Document::needs() const
{
    std::vector<Need> needs = ScriptedClip::needs();
    for (std::size_t position = 1; position <= Languages::kCount; ++position) {
        needs.push_back({Need::Of::Child, 1, languageButton(position)});
        needs.push_back({Need::Of::Child, kTitleFrame, languageButton(position)});
    }
    for (const char* child : {"playbutton", "achievements", "credits", "fails", "unique", "donutcount"}) {
        needs.push_back({Need::Of::Child, kTitleFrame, child});
    }
    needs.push_back({Need::Of::Label, 0, "mainmenuintro"});
    // An award can come on any frame.
    for (int frame = 1; frame <= totalFrames(); ++frame) {
        needs.push_back({Need::Of::Child, frame, std::string(kPopup)});
    }
    return needs;
}

void Document::firstFrame()
{
    stop();
    addEventListener(Event::ENTER_FRAME, {this, &Document::firstTick});
}

void Document::firstTick()
{
    // Removed on its first call, so the jump happens once; left in place, it would pull the
    // timeline back to "mainmenuintro" on each tick.
    removeEventListener(Event::ENTER_FRAME, {this, &Document::firstTick});
    gotoAndPlay("mainmenuintro");
}

void Document::title()
{
    // Opened before the donut count is read from the record below.
    record_.open();
    attach("playbutton");
    attach("achievements");
    attach("credits");
    run(Step::counters());
    setText("donutcount", record_.text(Record::kCollectables));
    // The language buttons are needed on frame 1 and on the title frame, so beforeScripts()
    // attaches them first and the title does it again.
    attachLanguageButtons();
    stop();
}

void Document::attachLanguageButtons()
{
    for (std::size_t position = 1; position <= Languages::kCount; ++position) {
        listen(languageButton(position), {this, &Document::languageChosen});
    }
}

void Document::languageChosen(Event& event)
{
    const std::string name = clickedName(event);
    // An empty name carries no position, so the click is ignored.
    if (name.empty()) {
        return;
    }
    runtime::core::trace(name);
    // What follows the seven letters of "langBtn" is the position: "langBtn16" gives 16, and index
    // 15 holds "zh-TW". A name without a number makes stoul() or substr() throw, and a position
    // outside 1 to 16 makes at() throw.
    std::size_t position = std::stoul(name.substr(kLanguageButton.size()));
    mobile::RudAne::getIns().SpecifiedLanguage = std::string(Languages::kCodes.at(position - 1));
    gotoAndPlay(1);
    registerScripts();
}

void Document::award(std::string_view flag, std::string_view popup)
{
    // When the record turns the flag down, no pop-up starts.
    if (!record_.award(flag)) {
        return;
    }
    // The award already stands in the record at this point, so a frame without the pop-up loses
    // only the display and leaves a debug line.
    if (auto ach = std::dynamic_pointer_cast<runtime::clip::MovieClip>(getChildByName(kPopup))) {
        ach->gotoAndPlay(popup);
    } else {
        runtime::core::Log::debug("The achievement pop-up is missing on frame {}", currentFrame());
    }
}

void Document::collect(std::string_view flag, runtime::clip::MovieClip& clip)
{
    if (record_.collect(flag)) {
        clip.gotoAndStop(2);
    }
    // Checked on each call, not only after a new find. Whether the pop-up plays is still up to
    // award(), which asks the record again.
    if (record_.donutAwardDue()) {
        award(Record::kDonutAchievement, "donut");
    }
}

} // namespace escape
