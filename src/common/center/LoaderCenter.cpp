/*
 * Hands resource lists to freshly made loaders and, for the start set, draws its own progress text
 * when the caller brings no progress callback. load and loadTeam return their loader and keep
 * nothing here, while loadWhenStart stores the loader, the container and the completion callback
 * in members. That loader calls back into startProgress, which rewrites the text, and
 * startComplete, which takes the text down and runs the stored callback.
 */
#include "common/center/LoaderCenter.h"

#include "common/manager/ConfigManager.h"
#include "common/system/AppLayer.h"
#include "common/utils/StageLocator.h"
#include "runtime/display/GlowFilter.h"

#include <fmt/format.h>

namespace common::center {

using runtime::core::make;
using runtime::core::Ref;
using runtime::display::DisplayObjectContainer;
using runtime::text::TextField;

namespace {

// Turns the loader's fraction into a percentage: 0.5 is printed as 50.00%.
constexpr double kPercent = 100;

} // namespace

Ref<LoaderCenter::ResourceLoader> LoaderCenter::load(
    const ResourceLoader::ResourceList& list, Handler onSuccess, Handler onProgress, ErrorHandler onError)
{
    auto loader = make<ResourceLoader>();
    loader->load(list, std::move(onSuccess), std::move(onProgress), std::move(onError));
    return loader;
}

Ref<LoaderCenter::ResourceLoader> LoaderCenter::loadTeam(
    std::string_view team, Handler onSuccess, Handler onProgress, ErrorHandler onError)
{
    return load(manager::ConfigManager::getInstance()->getResourceTeam(team), std::move(onSuccess),
        std::move(onProgress), std::move(onError));
}

Ref<LoaderCenter::ResourceLoader> LoaderCenter::loadWhenStart(Handler onSuccess, Handler onProgress,
    ErrorHandler onError, Ref<DisplayObjectContainer> container, bool showLoading)
{
    infoContainer = container ? std::move(container) : Ref<DisplayObjectContainer>(system::AppLayer::app()->LAYER_TIP);
    if (onProgress.empty()) {
        textf = make<TextField>();
        textf->setVisible(showLoading);
        textf->setWidth(kTextWidth);
        textf->setHeight(kTextHeight);
        textf->setSelectable(false);
        textf->setMultiline(false);
        runtime::text::TextFormat format;
        format.font = kFont;
        format.size = kFontSize;
        format.align = runtime::text::TextAlign::Center;
        textf->setDefaultTextFormat(format);
        // The drop is added to the y that setSide has given, so the two steps keep this order.
        utils::StageLocator::setSide(*textf);
        textf->setY(textf->y() + kTextDrop);
        textf->setFilters({make<runtime::display::GlowFilter>(kGlowColor, 1, kGlowBlur, kGlowBlur, kGlowStrength, 1)});
        textf->setTextColor(kTextColor);
        infoContainer->addChild(textf);
        onProgress = {this, &LoaderCenter::startProgress};
    }
    // Kept until the start set completes, like the callbacks a load holds: a receiver that nobody else
    // keeps is still called.
    onComplete = onSuccess.owning();
    // Kept before the start, so that a start set that completes at once finds it already there.
    rloader = make<ResourceLoader>();
    rloader->load(manager::ConfigManager::getInstance()->getResourceWhenStart(), {this, &LoaderCenter::startComplete},
        std::move(onProgress), std::move(onError));
    return rloader;
}

void LoaderCenter::startProgress()
{
    // Both the field and the loader are needed: with 3 of 12 files and a fraction of 0.25 the line
    // reads "Loading...3/12 (25.00%)".
    if (!textf || !rloader) {
        return;
    }
    textf->setText(fmt::format("Loading...{}/{} ({:.2f}%)", rloader->filesLoaded(), rloader->filesTotal(),
        rloader->loadedPercent() * kPercent));
}

void LoaderCenter::startComplete()
{
    // Unset when the caller passed its own progress callback; there is then no text to take down.
    if (textf) {
        if (infoContainer && textf->parent() == infoContainer.get()) {
            infoContainer->removeChild(*textf);
        }
        textf = nullptr;
        infoContainer = nullptr;
    }
    // Moved out and cleared before the call, so a callback that starts another loadWhenStart can
    // store a new onComplete without losing it on return.
    Handler callback = std::move(onComplete);
    onComplete = nullptr;
    if (!callback.empty()) {
        callback();
    }
}

} // namespace common::center
