#pragma once
// The one entry that starts resource loads: a given list, a team of the configuration, or the start set
// with a built-in progress line.

#include "common/net/resource/ResourceLoader.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"
#include "tkit/utils/core/Singleton.h"

#include <string_view>

namespace common::center {

class LoaderCenter : public tkit::utils::core::Singleton {
public:
    using ResourceLoader = net::resource::ResourceLoader;
    using Handler = ResourceLoader::Handler;
    using ErrorHandler = ResourceLoader::ErrorHandler;

    static Ref<LoaderCenter> getInstance() { return getInstanceOrCreate<LoaderCenter>(); }

    // The text of the built-in progress line.
    static constexpr const char* kFont = "Arial";
    static constexpr double kFontSize = 14;
    static constexpr double kTextWidth = 450;
    static constexpr double kTextHeight = 100;
    // How far below the stage's centre the line sits.
    static constexpr double kTextDrop = 20;
    static constexpr std::uint32_t kTextColor = 0xFFFFFF;
    static constexpr std::uint32_t kGlowColor = 0x333333;
    static constexpr double kGlowBlur = 2;
    static constexpr double kGlowStrength = 7;

    // The resource loader of the last loadWhenStart.
    Ref<ResourceLoader> rloader;
    // Where the built-in progress line is shown.
    Ref<runtime::display::DisplayObjectContainer> infoContainer;
    // The built-in progress line, while it is shown.
    Ref<runtime::text::TextField> textf;
    // The completion callback of the last loadWhenStart, until it has run.
    Handler onComplete;

    // A new resource loader started on the list; onSuccess may run before this returns.
    Ref<ResourceLoader> load(const ResourceLoader::ResourceList& list, Handler onSuccess = nullptr,
        Handler onProgress = nullptr, ErrorHandler onError = nullptr);
    // Loads the records of a team of the configuration.
    Ref<ResourceLoader> loadTeam(std::string_view team, Handler onSuccess = nullptr, Handler onProgress = nullptr,
        ErrorHandler onError = nullptr);
    // Loads the start set. Without a progress callback a progress line is shown on the info container
    // (the tip layer when none is given), hidden when showLoading is off, and taken away on completion.
    Ref<ResourceLoader> loadWhenStart(Handler onSuccess = nullptr, Handler onProgress = nullptr,
        ErrorHandler onError = nullptr, Ref<runtime::display::DisplayObjectContainer> container = nullptr,
        bool showLoading = true);

private:
    void startProgress();
    void startComplete();
};

} // namespace common::center
