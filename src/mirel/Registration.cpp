/*
 * Binds C++ types to the qualified names by which stored records and skins refer to them. The
 * single function works in two runs: the Vo types go through QoObject::registerRecord, then the
 * view and panel classes through Registry::add. It returns nothing and keeps nothing itself, so
 * its whole effect lies in what those two calls record. Each name is a plain string beside a
 * template argument, and the compiler does not compare the two, so a mistyped name still builds
 * and shows up only when something asks for the class by its right name.
 */
#include "mirel/Registration.h"

#include "common/utils/QoObject.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/ClothVo.h"
#include "mirel/element/MasterVo.h"
#include "mirel/element/TaskVo.h"
#include "mirel/element/WorkerVo.h"
#include "mirel/panel/card/CardListItem.h"
#include "mirel/panel/card/CardListPanelUI.h"
#include "mirel/panel/card/CardViewPanelUI.h"
#include "mirel/panel/company/CharaUI.h"
#include "mirel/panel/company/CompanyPanelUI.h"
#include "mirel/panel/dress/DressBoxUI.h"
#include "mirel/panel/dress/DressListItem.h"
#include "mirel/panel/dress/DressPanelUI.h"
#include "mirel/panel/dress/DressTopListItem.h"
#include "mirel/panel/dress/TaskTipUI.h"
#include "mirel/panel/grade/GradePanelUI.h"
#include "mirel/panel/loading/LoadingPanelUI.h"
#include "mirel/panel/main/MainBuildsUI.h"
#include "mirel/panel/main/MainPanelUI.h"
#include "mirel/panel/main/RoleInfoUI.h"
#include "mirel/panel/mall/MallListItem.h"
#include "mirel/panel/mall/MallMenuItem.h"
#include "mirel/panel/mall/MallPanelUI.h"
#include "mirel/panel/mall/MallShopUI.h"
#include "mirel/panel/media/MediaPanelUI.h"
#include "mirel/panel/media/MediaRankItem.h"
#include "mirel/panel/media/MediaRankUI.h"
#include "mirel/panel/money/ChangeMoneyPanelUI.h"
#include "mirel/panel/review/ReviewPanelUI.h"
#include "mirel/panel/setting/SettingPanelUI.h"
#include "mirel/panel/start/CharaNamePanelUI.h"
#include "mirel/panel/start/OPPanelUI.h"
#include "mirel/panel/start/StaffPanelUI.h"
#include "mirel/panel/start/StartPanelUI.h"
#include "mirel/panel/story/StoryPanelUI.h"
#include "mirel/panel/story/StoryTaskItem.h"
#include "mirel/panel/task/TaskItem.h"
#include "mirel/panel/task/TaskPanelUI.h"
#include "mirel/panel/task/TaskStartPanelUI.h"
#include "mirel/view/FlashShowEffect.h"
#include "mirel/view/PoseMan.h"
#include "runtime/core/Registry.h"

namespace mirel {

// Names are spelled out as literals, not derived from the types, so moving or renaming a C++ class
// leaves its outside name as it was. Changing a literal is the risky edit: records already stored
// and skins already bound under the old name no longer match it. A new class needs its header
// included above and one line in the run that suits it.
void registerClasses()
{
    using common::utils::QoObject;
    // Types carried by stored records belong in this run and go through registerRecord; the screen
    // classes below use Registry::add instead. The five types appear in one run only, so none has
    // a second entry under Registry::add.
    QoObject::registerRecord<element::TaskVo>("net.tesmo.mirel.element.TaskVo");
    QoObject::registerRecord<element::CardVo>("net.tesmo.mirel.element.CardVo");
    QoObject::registerRecord<element::ClothVo>("net.tesmo.mirel.element.ClothVo");
    QoObject::registerRecord<element::WorkerVo>("net.tesmo.mirel.element.WorkerVo");
    QoObject::registerRecord<element::MasterVo>("net.tesmo.mirel.element.MasterVo");
    // Skins bind their children through their classes' registered fields.
    runtime::core::Registry::add<panel::loading::LoadingPanelUI>("net.tesmo.mirel.panel.loading.LoadingPanelUI");
    // View classes that are not panels are entered in the same way as the panels, with view in
    // place of panel in the name.
    runtime::core::Registry::add<view::PoseMan>("net.tesmo.mirel.view.PoseMan");
    runtime::core::Registry::add<view::FlashShowEffect>("net.tesmo.mirel.view.FlashShowEffect");
    // The literal repeats the C++ path after the common prefix, with dots for the double colons:
    // panel::review::ReviewPanelUI ends in panel.review.ReviewPanelUI. The same holds for the
    // other lines, which makes a wrong pairing of type and name easy to spot.
    runtime::core::Registry::add<panel::review::ReviewPanelUI>("net.tesmo.mirel.panel.review.ReviewPanelUI");
    // Entries of one namespace need not stand together: this dress class comes well before the
    // other dress classes, and RoleInfoUI is likewise apart from the other main ones. Search the
    // whole list before adding a class, since each type and each name now occurs once.
    runtime::core::Registry::add<panel::dress::TaskTipUI>("net.tesmo.mirel.panel.dress.TaskTipUI");
    runtime::core::Registry::add<panel::task::TaskStartPanelUI>("net.tesmo.mirel.panel.task.TaskStartPanelUI");
    runtime::core::Registry::add<panel::task::TaskPanelUI>("net.tesmo.mirel.panel.task.TaskPanelUI");
    // An item class has its own entry beside the panels, because a line covers just the type in
    // its template argument and not the other classes of the same folder.
    runtime::core::Registry::add<panel::task::TaskItem>("net.tesmo.mirel.panel.task.TaskItem");
    runtime::core::Registry::add<panel::grade::GradePanelUI>("net.tesmo.mirel.panel.grade.GradePanelUI");
    runtime::core::Registry::add<panel::main::MainPanelUI>("net.tesmo.mirel.panel.main.MainPanelUI");
    runtime::core::Registry::add<panel::main::MainBuildsUI>("net.tesmo.mirel.panel.main.MainBuildsUI");
    runtime::core::Registry::add<panel::dress::DressPanelUI>("net.tesmo.mirel.panel.dress.DressPanelUI");
    runtime::core::Registry::add<panel::dress::DressBoxUI>("net.tesmo.mirel.panel.dress.DressBoxUI");
    runtime::core::Registry::add<panel::dress::DressListItem>("net.tesmo.mirel.panel.dress.DressListItem");
    runtime::core::Registry::add<panel::dress::DressTopListItem>("net.tesmo.mirel.panel.dress.DressTopListItem");
    runtime::core::Registry::add<panel::story::StoryPanelUI>("net.tesmo.mirel.panel.story.StoryPanelUI");
    runtime::core::Registry::add<panel::story::StoryTaskItem>("net.tesmo.mirel.panel.story.StoryTaskItem");
    runtime::core::Registry::add<panel::main::RoleInfoUI>("net.tesmo.mirel.panel.main.RoleInfoUI");
    runtime::core::Registry::add<panel::company::CompanyPanelUI>("net.tesmo.mirel.panel.company.CompanyPanelUI");
    runtime::core::Registry::add<panel::company::CharaUI>("net.tesmo.mirel.panel.company.CharaUI");
    runtime::core::Registry::add<panel::mall::MallPanelUI>("net.tesmo.mirel.panel.mall.MallPanelUI");
    runtime::core::Registry::add<panel::mall::MallShopUI>("net.tesmo.mirel.panel.mall.MallShopUI");
    runtime::core::Registry::add<panel::mall::MallMenuItem>("net.tesmo.mirel.panel.mall.MallMenuItem");
    runtime::core::Registry::add<panel::mall::MallListItem>("net.tesmo.mirel.panel.mall.MallListItem");
    runtime::core::Registry::add<panel::card::CardListPanelUI>("net.tesmo.mirel.panel.card.CardListPanelUI");
    runtime::core::Registry::add<panel::card::CardListItem>("net.tesmo.mirel.panel.card.CardListItem");
    runtime::core::Registry::add<panel::card::CardViewPanelUI>("net.tesmo.mirel.panel.card.CardViewPanelUI");
    runtime::core::Registry::add<panel::money::ChangeMoneyPanelUI>("net.tesmo.mirel.panel.money.ChangeMoneyPanelUI");
    runtime::core::Registry::add<panel::setting::SettingPanelUI>("net.tesmo.mirel.panel.setting.SettingPanelUI");
    runtime::core::Registry::add<panel::start::StartPanelUI>("net.tesmo.mirel.panel.start.StartPanelUI");
    runtime::core::Registry::add<panel::start::CharaNamePanelUI>("net.tesmo.mirel.panel.start.CharaNamePanelUI");
    runtime::core::Registry::add<panel::start::OPPanelUI>("net.tesmo.mirel.panel.start.OPPanelUI");
    runtime::core::Registry::add<panel::start::StaffPanelUI>("net.tesmo.mirel.panel.start.StaffPanelUI");
    runtime::core::Registry::add<panel::media::MediaPanelUI>("net.tesmo.mirel.panel.media.MediaPanelUI");
    runtime::core::Registry::add<panel::media::MediaRankUI>("net.tesmo.mirel.panel.media.MediaRankUI");
    runtime::core::Registry::add<panel::media::MediaRankItem>("net.tesmo.mirel.panel.media.MediaRankItem");
}

} // namespace mirel
