#pragma once
// Mirel's host: it starts the application layer on the stage with its pop-up, tip and cursor services,
// shows the 800x600 stage whole and in proportion, holds the games portal, reads the configuration,
// names the local storage area, loads the skins of the first screen, registers the backdrop as the view
// "bg" and opens the loading screen. game() is Mirel as the window and the headless host run it.

#include "portal/PortalService.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"
#include "runtime/host/Game.h"

#include <cstdint>
#include <map>
#include <string>

namespace runtime::display {
class Stage;
}
namespace runtime::io {
class ErrorEvent;
}

namespace mirel {

using runtime::core::Ref;

class MIRELProject : public runtime::core::Object {
public:
    static constexpr int kStageWidth = 800;
    static constexpr int kStageHeight = 600;
    static constexpr double kFrameRate = 60;
    // Around the stage where the window's proportions differ from its own: the darkest plum.
    static constexpr std::uint32_t kBorderColor = 0x160B14;
    // The symbol of the backdrop, and the name the title screen takes it by from the view registry.
    static constexpr const char* kBackdropSymbol = "ui.StageBg";
    static constexpr const char* kBackdropView = "bg";
    // The portal's banned words, in the content folder.
    static constexpr const char* kWordFile = "portal/words.json";

    // The games portal, made by the host before anything reaches for it.
    static inline Ref<portal::PortalService> serviceHold;

    // Game settings given on the command line (--set KEY=VALUE), each a value in place of the settings
    // sheet's own: a value that reads as JSON is taken as that (1, [3,4], "x"), any other as its text.
    static inline std::map<std::string, runtime::core::Value> settingOverrides;
    // Reads one KEY=VALUE into settingOverrides; throws std::invalid_argument for a text without a key.
    static void addSettingOverride(const std::string& assignment);
    // Writes settingOverrides into the settings sheet in the text store, before the sheets are built.
    static void applySettingOverrides();

    static const runtime::host::Game& game();

    explicit MIRELProject(Ref<runtime::display::Stage> stage);

    // The start-up, steps in order: each waits for the load before it.
    void start();

    // Whether the start got as far as the loading screen.
    bool started() const { return started_; }

private:
    void configLoaded();
    void firstSkinsLoaded();
    void failed(runtime::io::ErrorEvent& error);

    Ref<runtime::display::Stage> stage_;
    bool started_ = false;
};

} // namespace mirel
