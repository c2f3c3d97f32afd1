#pragma once
// The game's first screen: it loads the resource team "second" with a progress line and a bar, then
// builds the data sheets, starts the story engine and hands over to the title screen. It is not kept:
// leaving disposes it.

#include "common/net/resource/ResourceLoader.h"
#include "mirel/panel/loading/LoadingPanelUI.h"
#include "tgu/TGUPopPanel.h"

#include <string>

namespace runtime::io {
class ErrorEvent;
}

namespace mirel::panel::loading {

class LoadingPanel : public tgu::TGUPopPanel {
public:
    static constexpr const char* kTeam = "second";
    static constexpr const char* kProcessing = "数据处理中...";
    static constexpr const char* kFailed = "<font color='#ff0000'><b>加载游戏失败，请刷新页面</b></font>";

    LoadingPanel();

    Ref<LoadingPanelUI> ui;
    // The loader of the resource team.
    Ref<common::net::resource::ResourceLoader> loader;

    // Loads the resource team, keeping its loader.
    void startLoading();

    // "正在加载(<files done>/<files>) <percent of the file in progress>%", the percent the plain decimal
    // text of 100 × loaded ÷ total, unrounded (0 while the file's size is not yet known).
    static std::string progressText(int filesLoaded, int filesTotal, double bytesLoaded, double bytesTotal);

protected:
    // Builds the skin and starts loading at once.
    void constructed() override;
    // What follows loading: the title screen.
    virtual void showTitle();

private:
    void progressHandler();
    void completeHandler();
    void shownHandler();
    // The sheets, the story engine, leaving and the hand-over.
    void finish();
    void errorHandler(runtime::io::ErrorEvent& event);
};

} // namespace mirel::panel::loading
