#include "mirel/panel/media/MediaPanel.h"

#include "common/center/PopCenter.h"
#include "mirel/Game.h"
#include "mirel/net/NetCenter.h"
#include "mirel/net/RankCenter.h"
#include "mirel/panel/company/CompanyPanel.h"
#include "mirel/panel/main/MainPanel.h"
#include "runtime/core/Value.h"
#include "tkit/event/UIEvent.h"

#include <memory>
#include <string>

namespace mirel::panel::media {

using net::NetCenter;
using net::RankCenter;
using runtime::core::make;
using runtime::core::Value;

MediaPanel::MediaPanel() { buffMode = false; }

template <class Step>
auto MediaPanel::whileShown(Step step)
{
    const std::weak_ptr<MediaPanel> weak = self<MediaPanel>();
    return [weak, step](auto&&... args) {
        if (const auto screen = weak.lock(); screen && !screen->gone_) {
            step(*screen, args...);
        }
    };
}

void MediaPanel::constructed()
{
    TGUPopPanel::constructed();
    try {
        ui = make<MediaPanelUI>();
    } catch (...) {
        // The resize registry would otherwise keep a screen that could not be built.
        dispose();
        throw;
    }
    addChild(ui);
    ui->switch_media->setValues(kWeek, kRank);
    ui->switch_media->addEventListener(tkit::event::UIEvent::CHANGE, {this, &MediaPanel::changeHandler});
    ui->switch_media->selectFlag(1);
    // Reading the word may draw a new one and save the record. Without any word there is no picture.
    if (const std::string word = Game::getIns()->weekWordType(); !word.empty()) {
        ui->container_img->loadNetBitImg(kPicturePrefix + word + kPictureType);
    }
}

void MediaPanel::init()
{
    ui->btn_close->onClick({this, &MediaPanel::closeHandler});
    main::MainPanel::carryStatusBar(*this);
}

void MediaPanel::dispose()
{
    gone_ = true;
    main::MainPanel::returnStatusBar(*this);
    TGUPopPanel::dispose();
}

void MediaPanel::changeHandler()
{
    if (ui->switch_media->value().toString() == kRank) {
        rankMode();
    } else {
        weekMode();
    }
}

void MediaPanel::weekMode()
{
    ui->container_img->setVisible(true);
    ui->ui_rank->setVisible(false);
}

void MediaPanel::rankMode()
{
    ui->container_img->setVisible(false);
    ui->ui_rank->setVisible(true);
    if (NetCenter::getIns()->apiMode == NetCenter::NET) {
        startRanking();
    }
}

void MediaPanel::startRanking()
{
    const auto net = NetCenter::getIns();
    if (!net->account.isNothing()) {
        refreshRanking();
        return;
    }
    net->login(whileShown([](MediaPanel& screen, bool loggedIn) {
        if (loggedIn) {
            screen.refreshRanking();
        }
    }));
}

void MediaPanel::refreshRanking()
{
    ui->ui_rank->clear();
    RankCenter::getIns()->submitML(whileShown([](MediaPanel& screen) { screen.fetchRanking(); }));
}

void MediaPanel::fetchRanking()
{
    RankCenter::getIns()->getRankList(
        whileShown([](MediaPanel& screen, const Value& rows) { screen.ui->ui_rank->showRows(rows); }));
}

void MediaPanel::closeHandler()
{
    showOut();
    common::center::PopCenter::POP(company::CompanyPanel::getIns());
}

} // namespace mirel::panel::media
