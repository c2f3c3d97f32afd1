/*
 * Prepares a script in steps: its file is loaded unless the text store has it, the text is decoded
 * into the engine's current script, and then the pictures and sounds it names are loaded. The
 * steps are joined by loader callbacks that carry the number of their preparation, so callbacks of
 * a replaced one change nothing. A preparation ends in resourcesLoaded or in failed, and both let
 * go of the caller's handlers.
 */
#include "reel/KodResCenter.h"

#include "common/center/LoaderCenter.h"
#include "common/center/SoundCenter.h"
#include "common/manager/RM.h"
#include "common/view/FF.h"
#include "reel/KodReel.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "tkit/utils/debug/CT.h"
#include "tkit/utils/json/Json.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace reel {

using common::center::LoaderCenter;
using common::manager::RM;
using common::net::resource::ResourceVo;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using tkit::utils::debug::CT;

namespace {

constexpr const char* kTransparent = "transparent";
// The value of "transparent" that marks a script so, compared loosely.
constexpr int kTransparentOn = 1;

} // namespace

std::string KodResCenter::getFileSrc(std::string_view name) const
{
    auto entry = files.find(name);
    if (entry == files.end()) {
        throw std::invalid_argument("no story file " + std::string(name) + " in the file list");
    }
    const Ref<KodProjectVo>& project = KodReel::getIns()->project;
    // Without a project the source stands alone, with no prefix in front.
    return (project ? project->kodSrc() : std::string()) + entry->second.src;
}

Ref<runtime::display::Bitmap> KodResCenter::getImg(std::string_view name) const
{
    return common::view::FF::getBM(name, "auto", true);
}

Ref<tkit::sound::QoSound> KodResCenter::getSound(const std::string& name) const
{
    return common::center::SoundCenter::getInstance()->getQoSound(name);
}

void KodResCenter::prepareScript(const std::string& name, Handler complete, Handler progress)
{
    // Cleared before anything else, so that startScript refuses to play while the new preparation
    // is under way or after it fails.
    prepared = false;
    // A preparation under way is pending work: it keeps its caller alive until it ends.
    onComplete = complete.owning();
    onProgress = progress.owning();
    // With preparation 3 under way the counter becomes 4 here, and a late callback still holding 3
    // returns at its check.
    const unsigned preparation = ++preparation_;
    CT::trace("prepareAndCheckScript:", name);
    KodReel::getIns()->script = make<KodScriptVo>(name);
    RM::getInstance();
    // A stored script is read at once, and if it has nothing to fetch, the completion handler runs
    // before this call returns. This path also comes before the file list check, so a stored
    // script need not be listed.
    if (RM::TXT->hasResource(name)) {
        CT::trace("alreadyPrepare");
        readScript(preparation);
        return;
    }
    if (!files.contains(name)) {
        failed(preparation, "story script " + name + " is not in the file list");
        return;
    }
    CT::trace("startPrepare");
    ResourceLoader::ResourceList list{make<ResourceVo>(getFileSrc(name))};
    curLoader = LoaderCenter::getInstance()->load(
        list, Handler(this, [this, preparation] { readScript(preparation); }), nullptr, failureOf(preparation, list));
}

void KodResCenter::readScript(unsigned preparation)
{
    if (preparation != preparation_) {
        return;
    }
    const Ref<KodScriptVo> script = KodReel::getIns()->script;
    const std::optional<std::string> text = RM::TXT->getTxt(script->name);
    if (!text) {
        failed(preparation, "story script " + script->name + " is not in the text store after its load");
        return;
    }
    Value data;
    try {
        data = tkit::utils::json::Json::decode(*text);
    } catch (const std::exception& error) {
        failed(preparation, "story script " + script->name + " is not JSON: " + error.what());
        return;
    }
    const Value& exps = data["exps"];
    if (!exps.isArray()) {
        failed(preparation, "story script " + script->name + " has no command list \"exps\"");
        return;
    }
    script->exps = exps.asArray();
    // A script taken from the text store may have no entry in the file list; transparent then
    // keeps its default, false.
    const auto entry = files.find(script->name);
    if (entry != files.end()) {
        const Value& para = entry->second.para;
        script->transparent = runtime::core::convert::looseEquals(para[kTransparent], kTransparentOn);
    }
    loadResources(preparation);
}

void KodResCenter::loadResources(unsigned preparation)
{
    const ResourceLoader::ResourceList list = KodReel::getIns()->script->getResources();
    Ref<ResourceLoader> loader =
        LoaderCenter::getInstance()->load(list, Handler(this, [this, preparation] { resourcesLoaded(preparation); }),
            Handler(this, [this, preparation] { progressed(preparation); }), failureOf(preparation, list));
    // A list with nothing to fetch has completed already, and its caller may have begun another.
    if (preparation == preparation_) {
        curLoader = loader;
        resourceLoader_ = loader;
    }
}

void KodResCenter::resourcesLoaded(unsigned preparation)
{
    if (preparation != preparation_) {
        return;
    }
    // Set before the handler is called, so that the handler itself can start the script.
    prepared = true;
    // The handler may begin another preparation, which stores its own handlers. Calling a copy
    // after both fields are cleared keeps the new ones from being wiped.
    Handler complete = onComplete;
    onComplete = nullptr;
    onProgress = nullptr;
    complete();
}

void KodResCenter::progressed(unsigned preparation)
{
    if (preparation == preparation_) {
        // Called through a copy, since the handler may begin a preparation that replaces
        // onProgress while it is still running.
        Handler progress = onProgress;
        progress();
    }
}

void KodResCenter::failed(unsigned preparation, const std::string& what)
{
    // Logged before the check, so the failure of a replaced preparation still leaves its line but
    // does not touch the current handlers.
    runtime::core::Log::error("{}", what);
    if (preparation == preparation_) {
        onComplete = nullptr;
        onProgress = nullptr;
    }
}

KodResCenter::ResourceLoader::ErrorHandler KodResCenter::failureOf(
    unsigned preparation, const ResourceLoader::ResourceList& list)
{
    // The name is taken now because the engine may hold another script by the time a load fails.
    std::string script = KodReel::getIns()->script->name;
    return {
        this, [this, preparation, list, script](runtime::io::ErrorEvent& event) {
            // The list loads in order and stops at the file that fails.
            auto file = std::find_if(list.begin(), list.end(), [](const Ref<ResourceVo>& r) { return !r->loaded(); });
            // The "?" stands in when every record of the list counts as loaded.
            std::string src = file != list.end() ? (*file)->src : std::string("?");
            failed(preparation, "story file " + src + " of script " + script + " cannot be loaded: " + event.text());
        }};
}

void KodResCenter::removeStageResources()
{
    if (!resourceLoader_) {
        return;
    }
    resourceLoader_->removeAllResource();
    // A newer preparation may have put its script file's loader into curLoader already; that one
    // stays.
    if (curLoader == resourceLoader_) {
        curLoader = nullptr;
    }
    resourceLoader_ = nullptr;
}

} // namespace reel
