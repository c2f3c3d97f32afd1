#pragma once
// The charm ranking's tests share this: the device portal on the headless host as the host's portal, the
// sheets with a ranking id and the portal interface mode, a current heroine with her charm, and answers of
// the portal made up by the test.

#include "../../portal/device/PortalTestSupport.h"
#include "../OpenDialogs.h"

#include "mirel/Game.h"
#include "mirel/MIRELProject.h"
#include "mirel/element/PlayerRecordFixture.h"
#include "mirel/net/NetCenter.h"
#include "portal/PortalCode.h"
#include "tkit/utils/Saver.h"

#include <string>
#include <utility>
#include <vector>

namespace mirel_test {

class RankFixture : public portaltest::PortalFixture {
protected:
    static constexpr const char* kRankId = "charm_board";
    static constexpr std::int32_t kCharm = 120;
    // The one-button dialog of the errors, beside the small skins of the portal's tests.
    static constexpr const char* kDialogSkin = R"(sprite skin.YesPanelUI
  shape rect=0,0,400,250 fill=#ffffff
  text text_title dynamic 10,0,380,30 ""
  text text_content dynamic 10,40,380,100 multiline wrap html ""
  place t.Button as btn_yes at 150,200
)";

    explicit RankFixture(portaltest::Skins skins = portaltest::Skins::Test)
        : PortalFixture(skins)
    {
        if (skins == portaltest::Skins::Test) {
            runtime::clip::ClipReader::readText(*runtime::clip::Library::shared(), kDialogSkin, "dialog.clip", {});
        }
        tkit::utils::Saver::setGlobalSite("mirel");
        mirel::MIRELProject::serviceHold = portal;
    }
    ~RankFixture() override { mirel::MIRELProject::serviceHold = nullptr; }
    // A floating message still rising when the process ends keeps the message centre alive past it, which
    // the leak check reports: let the messages finish.
    void TearDown() override { host->advance(10000); }

    // The sheets in this portal interface mode, and the heroine Lina with her charm.
    void start(const std::string& apiMode = "net")
    {
        std::string& settings = sheets.sheets["setting2"];
        const std::string mode = R"("api_mode": "local")";
        settings.replace(
            settings.find(mode), mode.size(), R"("api_mode": ")" + apiMode + R"(", "rank_id": ")" + kRankId + '"');
        sheets.build();
        auto heroine = runtime::core::make<mirel::element::MasterVo>();
        heroine->init();
        heroine->name = "Lina";
        heroine->setMl(kCharm);
        mirel::Game::getIns()->master = heroine;
        // The saving layer, through which the rules save.
        mirel::net::NetCenter::getIns();
    }

    // A ranking answer of the portal, as it arrives on the stage.
    void answerRanking(std::string_view type, std::string_view apiName, runtime::core::Value rows = {},
        int code = portal::PortalCode::OK, const std::string& message = "")
    {
        runtime::core::Dictionary result;
        result.set("apiName", apiName);
        result.set("code", code);
        result.set("message", message);
        result.set("data", std::move(rows));
        portal::PortalEvent event(type, runtime::core::Value(), runtime::core::Value(std::move(result)));
        stage->dispatchEvent(event);
    }

    // Rows of a page: place n, "Heroine n", charm 1000 - n.
    static runtime::core::Value rankRows(int count)
    {
        runtime::core::Array rows;
        for (int place = 1; place <= count; ++place) {
            runtime::core::Dictionary extra;
            extra.set("name", "Heroine " + std::to_string(place));
            runtime::core::Dictionary row;
            row.set("rank", place);
            row.set("score", 1000 - place);
            row.set("extra", std::move(extra));
            rows.emplace_back(std::move(row));
        }
        return runtime::core::Value(std::move(rows));
    }

    RecordSheets sheets;
};

} // namespace mirel_test
