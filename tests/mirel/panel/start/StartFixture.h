/*
 * Gives the title, name and settings tests a headless stage with small text skins, a portal and
 * record sheets they can adjust. The constructor fills the shared clip library, names the save
 * site and makes the fixture's portal the game's service; the destructor takes that service away
 * again. A test then calls build() with its two modes before it opens a panel, and seenBefore() if
 * the title should skip its first-run extras. What a click led to is read from the pop-up stack
 * through stacked() and top().
 */
#pragma once
// The title screen's neighbourhood on the headless host: the device portal, the record sheets with the
// modes a test picks, and small skins of the title, the opening, the credits, the name card, the waiting
// panel and the one-button dialog.

#include "../../../portal/device/PortalTestSupport.h"

#include "common/center/PopCenter.h"
#include "mirel/MIRELProject.h"
#include "mirel/element/PlayerRecordFixture.h"
#include "tkit/utils/Saver.h"

#include <string>

namespace starttest {

// Positions and lengths here carry the tests: the movie ui.op fires complete on frame 30 and stops
// there, so 40 frames run past its end, and the name field takes at most 8 characters.
constexpr const char* kSkins = R"(clip ui.StartPanelUI frames 1
  shape rect=0,0,800,600 fill=#ffffff
  place t.Button as btn_start at 10,10
  place t.Button as btn_staff at 10,50
  place t.Button as btn_movie at 10,90
  place st.Notice as mc_update at 300,100
  place t.Button as btn_update at 300,300
  place t.Button as btn_updateShow at 690,10
  place st.Art as mc_xsyp at 500,400
clip st.Notice frames 1
  shape rect=0,0,100,100 fill=#eeeeee
clip st.Art frames 2
  shape rect=0,0,10,10 fill=#eeeeee
clip ui.FreeMovieElement frames 1
  shape rect=0,0,10,10 fill=#ff0000
clip ui.OpPanelUI frames 1
  place st.Holder as container_op
  place t.Button as btn_close at 690,10
sprite st.Holder
  shape rect=0,0,800,600 fill=#000000
clip ui.op frames 30
  shape rect=0,0,10,10 fill=#ffffff
  event 30 complete
  stop 30
clip ui.StaffPanelUI frames 1
  shape rect=0,0,800,600 fill=#ffffff
  place t.Button as btn_close at 690,10
clip ui.CharaNamePanelUI frames 1
  shape rect=0,0,400,300 fill=#ffffff
  text text_name input 10,10,200,30 maxchars=8 ""
  place t.Button as btn_random at 220,10
  place t.Button as btn_yes at 10,60
clip skin.TGUWaitingPanelUI frames 1
  text text_text dynamic 0,0,200,20 ""
  text text_text2 dynamic 0,20,200,20 ""
  place st.Bar as bar_bar at 0,50 visible=0
  place st.Spin as mc_mc at 100,95
sprite st.Bar
  shape as img_bar rect=0,0,200,10 fill=#00ff00
clip st.Spin frames 4
  shape rect=-5,-5,10,10 fill=#ffffff
clip skin.TextTipUI frames 1
  text text_text dynamic 0,0,220,22 multiline wrap html ""
clip skin.TipBackground frames 1 grid=10,10,22,22
  shape rect=0,0,32,32 fill=#ffffff
sprite skin.YesPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 ""
  text text_content dynamic 10,40,380,100 multiline wrap html ""
  place t.Button as btn_yes at 150,200
)";

using mirel_test::RecordSheets;

class StartFixture : public portaltest::PortalFixture {
protected:
    StartFixture()
    {
        runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kSkins, "start.clip", {});
        tkit::utils::Saver::setGlobalSite("mirel");
        mirel::MIRELProject::serviceHold = portal;
    }
    // The service is static and would outlive the fixture, so it is cleared here; otherwise the
    // next test could still reach this one's portal.
    ~StartFixture() override { mirel::MIRELProject::serviceHold = nullptr; }

    // The sheets with these modes, no base garments to load and one half of each random name.
    void build(const std::string& saveMode = "local", const std::string& apiMode = "local")
    {
        std::string& settings = sheets.sheets["setting2"];
        // The first call keeps the sheet's original text, and each later call starts from it
        // again. Without that, a call after build("local", "net") would no longer find the local
        // pair, and replace() at npos throws.
        if (baseSettings.empty()) {
            baseSettings = settings;
        }
        settings = baseSettings;
        const std::string modes = R"("save_mode": "local", "api_mode": "local")";
        // The new text takes the place of the pair and adds three more entries. With one half in
        // each name list, the random name can only be 语桐, which tests compare against.
        settings.replace(settings.find(modes), modes.size(),
            R"("save_mode": ")" + saveMode + R"(", "api_mode": ")" + apiMode +
                R"(", "empty_dress": [], "random_firstname": ["语"], "random_lastname": ["桐"])");
        // Has to come after the edit, since the records are built from the sheet's text.
        sheets.build();
    }
    // A device that has seen the opening and the notice.
    static void seenBefore()
    {
        tkit::utils::Saver::saveAuto("playop", true);
        tkit::utils::Saver::saveAuto("update11", true);
    }

    // The panels on the pop-up stack of a class.
    template <class T>
    static int stacked()
    {
        // The cast also matches classes derived from T. A panel that is still fading out may be
        // counted, so tests call settle() before they expect 0.
        int count = 0;
        for (const auto& panel : common::center::PopCenter::getInstance()->panels()) {
            count += std::dynamic_pointer_cast<T>(panel) != nullptr ? 1 : 0;
        }
        return count;
    }
    template <class T>
    static runtime::core::Ref<T> top()
    {
        // Searches from the end of the stack, so the panel added last wins when several match;
        // null when there is none.
        const auto& panels = common::center::PopCenter::getInstance()->panels();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            if (auto panel = std::dynamic_pointer_cast<T>(*it)) {
                return panel;
            }
        }
        return nullptr;
    }

    RecordSheets sheets;
    std::string baseSettings;
};

} // namespace starttest
