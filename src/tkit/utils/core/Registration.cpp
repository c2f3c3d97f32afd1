/*
 * Fills the runtime's Registry with the framework's classes, each paired with the dotted name it
 * is known by. The work is one flat run of calls in which the class goes in as a template argument
 * and the name as a string. Most calls go straight to Registry::add; three go through a static
 * helper of QoObject or QoButton instead. Singleton takes the class names for its error texts from
 * this same Registry.
 */
#include "tkit/utils/core/Registration.h"

#include "common/center/LoaderCenter.h"
#include "common/center/PopCenter.h"
#include "common/center/ScreenCenter.h"
#include "common/center/SoundCenter.h"
#include "common/center/TipCenter.h"
#include "common/driver/ClockDriver.h"
#include "common/driver/CursorDriver.h"
#include "common/driver/SecondDriver.h"
#include "common/driver/TipDriver.h"
#include "common/manager/ConfigManager.h"
#include "common/manager/DM.h"
#include "common/manager/RM.h"
#include "common/net/resource/ConfigLoader.h"
#include "common/net/resource/ResourceLoader.h"
#include "common/net/resource/ResourceVo.h"
#include "common/pool/BMCPool.h"
#include "common/utils/Gesturer.h"
#include "common/utils/QoObject.h"
#include "common/utils/TouchLighter.h"
#include "common/view/QoMouseCursor.h"
#include "common/view/alert/ScreenMessage.h"
#include "common/view/alert/YesNoPanel.h"
#include "common/view/alert/YesNoPanelUI.h"
#include "common/view/alert/YesPanel.h"
#include "common/view/panel/AlphaPopPanel.h"
#include "common/view/tip/BaseTip.h"
#include "common/view/tip/TextTip.h"
#include "runtime/core/Registry.h"
#include "tgu/TGUPopPanel.h"
#include "tgu/TGUWaitingPanel.h"
#include "tgu/TGUWaitingPanelUI.h"
#include "tgu/ViewCenter.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tgu/ui/controller/QoLightListStepper.h"
#include "tgu/ui/controller/QoLightSwitch.h"
#include "tkit/data/Date.h"
#include "tkit/data/Dictionary.h"
#include "tkit/data/SingletonPool.h"
#include "tkit/display/BitMouseSprite.h"
#include "tkit/display/BitSprite.h"
#include "tkit/display/NetBitImg.h"
#include "tkit/display/NetImg.h"
#include "tkit/display/QoSprite.h"
#include "tkit/driver/EnterFrameDriver.h"
#include "tkit/net/QoByteLoader.h"
#include "tkit/net/QoDisplayLoader.h"
#include "tkit/net/QoLoader.h"
#include "tkit/net/QoSoundLoader.h"
#include "tkit/net/QoStringLoader.h"
#include "tkit/sound/BgmPlayer.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/containers/QoImgContainer.h"
#include "tkit/ui/controls/Qo9Grid.h"
#include "tkit/ui/controls/QoBar.h"
#include "tkit/ui/controls/QoButton.h"
#include "tkit/ui/controls/QoDataList.h"
#include "tkit/ui/controls/QoListItem.h"
#include "tkit/ui/controls/QoListStepper.h"
#include "tkit/ui/controls/QoSliderBar.h"
#include "tkit/ui/controls/QoSliderList.h"
#include "tkit/ui/controls/QoSliderListItem.h"
#include "tkit/ui/controls/QoSwitch.h"
#include "tkit/ui/controls/QoTextField.h"
#include "tkit/utils/core/Singleton.h"

namespace tkit::utils::core {

// Nothing here remembers an earlier run, so a second call goes through all the registrations
// again. Code that finds one of these classes by name depends on this function having run first. A
// new class needs both its header among the includes and a line here. The string is not checked
// against the class: a misspelt name compiles and shows only when the right name is looked up.
void registerFrameworkClasses()
{
    using runtime::core::Registry;
    // The short qualifiers are resolved outwards from tkit::utils::core, so data:: means
    // tkit::data, and the same goes for driver::, net::, display::, sound:: and ui::. The string
    // has to spell out what the qualifier leaves unsaid: data::SingletonPool becomes
    // "net.tesmo.tkit.data.SingletonPool". A namespace called data inside tkit::utils, if visible
    // here, would be found first and break these lines.
    Registry::add<data::SingletonPool>("net.tesmo.tkit.data.SingletonPool");
    Registry::add<driver::EnterFrameDriver>("net.tesmo.tkit.driver.EnterFrameDriver");
    // Classes written with common:: are stored under "net.tesmo.common" without the tkit part,
    // although they are registered side by side with the tkit drivers.
    Registry::add<common::driver::SecondDriver>("net.tesmo.common.driver.SecondDriver");
    Registry::add<common::driver::ClockDriver>("net.tesmo.common.driver.ClockDriver");
    Registry::add<data::Date>("net.tesmo.tkit.data.Date");
    // This text must stay equal to Serializer::DICTIONARY_CLASS, the name under which the
    // serializer writes a dictionary. The two are separate literals, so a change to one alone
    // compiles and leaves written data with a name that is not registered here.
    Registry::add<data::Dictionary>("net.tesmo.tkit.data.Dictionary");
    // The record class goes through its own helper rather than Registry::add. The helper is a
    // template over the class, which is why QoObject is named twice: once as the owner of the
    // helper and once as the class to register.
    common::utils::QoObject::registerRecord<common::utils::QoObject>("net.tesmo.common.utils.QoObject");
    Registry::add<net::QoLoader>("net.tesmo.tkit.net.QoLoader");
    Registry::add<net::QoStringLoader>("net.tesmo.tkit.net.QoStringLoader");
    Registry::add<net::QoByteLoader>("net.tesmo.tkit.net.QoByteLoader");
    Registry::add<net::QoSoundLoader>("net.tesmo.tkit.net.QoSoundLoader");
    Registry::add<net::QoDisplayLoader>("net.tesmo.tkit.net.QoDisplayLoader");
    // Two namespaces called net meet here: net::QoLoader above is the one in tkit, while
    // common::net::resource is reached through common. Dropping the common:: prefix would make the
    // compiler search tkit::net for resource.
    Registry::add<common::net::resource::ResourceVo>("net.tesmo.common.net.resource.ResourceVo");
    Registry::add<common::net::resource::ConfigLoader>("net.tesmo.common.net.resource.ConfigLoader");
    Registry::add<common::manager::ConfigManager>("net.tesmo.common.manager.ConfigManager");
    Registry::add<display::QoSprite>("net.tesmo.tkit.display.QoSprite");
    Registry::add<sound::BgmPlayer>("net.tesmo.tkit.sound.BgmPlayer");
    Registry::add<display::BitSprite>("net.tesmo.tkit.display.BitSprite");
    Registry::add<display::BitMouseSprite>("net.tesmo.tkit.display.BitMouseSprite");
    Registry::add<common::pool::BMCPool>("net.tesmo.common.pool.BMCPool");
    Registry::add<common::manager::RM>("net.tesmo.common.manager.RM");
    // None of the managers from here to ByteManager has an include of its own name above; their
    // declarations arrive through another header. Removing an include that looks unrelated can
    // therefore break these lines.
    Registry::add<common::manager::BaseResourceManager>("net.tesmo.common.manager.BaseResourceManager");
    Registry::add<common::manager::SwfManager>("net.tesmo.common.manager.SwfManager");
    Registry::add<common::manager::XmlManager>("net.tesmo.common.manager.XmlManager");
    Registry::add<common::manager::PicManager>("net.tesmo.common.manager.PicManager");
    Registry::add<common::manager::TxtManager>("net.tesmo.common.manager.TxtManager");
    Registry::add<common::manager::CsvManager>("net.tesmo.common.manager.CsvManager");
    Registry::add<common::manager::SndManager>("net.tesmo.common.manager.SndManager");
    Registry::add<common::manager::ByteManager>("net.tesmo.common.manager.ByteManager");
    Registry::add<common::net::resource::ResourceLoader>("net.tesmo.common.net.resource.ResourceLoader");
    Registry::add<common::center::LoaderCenter>("net.tesmo.common.center.LoaderCenter");
    Registry::add<common::manager::DM>("net.tesmo.common.manager.DM");
    Registry::add<common::center::SoundCenter>("net.tesmo.common.center.SoundCenter");
    Registry::add<common::center::PopCenter>("net.tesmo.common.center.PopCenter");
    // BasePanel and BasePopPanel likewise have no include of their own name and depend on what the
    // other panel headers bring in.
    Registry::add<common::view::panel::BasePanel>("net.tesmo.common.view.panel.BasePanel");
    Registry::add<common::view::panel::BasePopPanel>("net.tesmo.common.view.panel.BasePopPanel");
    Registry::add<common::view::panel::AlphaPopPanel>("net.tesmo.common.view.panel.AlphaPopPanel");
    Registry::add<display::NetImg>("net.tesmo.tkit.display.NetImg");
    Registry::add<display::NetBitImg>("net.tesmo.tkit.display.NetBitImg");
    Registry::add<ui::UIComponent>("net.tesmo.tkit.ui.UIComponent");
    Registry::add<ui::controls::QoBar>("net.tesmo.tkit.ui.controls.QoBar");
    Registry::add<ui::controls::Qo9Grid>("net.tesmo.tkit.ui.controls.Qo9Grid");
    Registry::add<ui::controls::QoTextField>("net.tesmo.tkit.ui.controls.QoTextField");
    Registry::add<common::utils::Gesturer>("net.tesmo.common.utils.Gesturer");
    Registry::add<common::utils::TouchLighter>("net.tesmo.common.utils.TouchLighter");
    Registry::add<ui::containers::QoImgContainer>("net.tesmo.tkit.ui.containers.QoImgContainer");
    Registry::add<common::driver::CursorDriver>("net.tesmo.common.driver.CursorDriver");
    Registry::add<common::view::QoMouseCursor>("net.tesmo.common.view.QoMouseCursor");
    Registry::add<common::driver::TipDriver>("net.tesmo.common.driver.TipDriver");
    Registry::add<common::center::TipCenter>("net.tesmo.common.center.TipCenter");
    Registry::add<common::view::tip::BaseTip>("net.tesmo.common.view.tip.BaseTip");
    Registry::add<common::view::tip::TextTip>("net.tesmo.common.view.tip.TextTip");
    Registry::add<tgu::TGUPopPanel>("net.tesmo.tgu.TGUPopPanel");
    // The waiting panel and its UI class are separate entries whose names differ only in the
    // ending, as with YesNoPanel further down. Class and string have to carry the same ending,
    // since a mix-up would compile.
    Registry::add<tgu::TGUWaitingPanelUI>("net.tesmo.tgu.TGUWaitingPanelUI");
    Registry::add<tgu::TGUWaitingPanel>("net.tesmo.tgu.TGUWaitingPanel");
    Registry::add<tgu::ViewCenter>("net.tesmo.tgu.ViewCenter");
    // Buttons are registered through QoButton's own helper and not through Registry::add, unlike
    // the switch, list and slider controls below.
    ui::controls::QoButton::registerClass<ui::controls::QoButton>("net.tesmo.tkit.ui.controls.QoButton");
    Registry::add<ui::controls::QoSwitch>("net.tesmo.tkit.ui.controls.QoSwitch");
    Registry::add<ui::controls::QoListItem>("net.tesmo.tkit.ui.controls.QoListItem");
    Registry::add<ui::controls::QoDataList>("net.tesmo.tkit.ui.controls.QoDataList");
    Registry::add<ui::controls::QoListStepper>("net.tesmo.tkit.ui.controls.QoListStepper");
    // The helper still belongs to QoButton, but the class it registers is the template argument,
    // QoLightButton. Naming QoButton in both places, as in the call above, would put the plain
    // button under the light button's name.
    ui::controls::QoButton::registerClass<tgu::ui::controller::QoLightButton>(
        "net.tesmo.tgu.ui.controller.QoLightButton");
    // The light switch and the light stepper use plain Registry::add, just as QoSwitch and
    // QoListStepper do; of the light controls, the button alone needs the helper.
    Registry::add<tgu::ui::controller::QoLightSwitch>("net.tesmo.tgu.ui.controller.QoLightSwitch");
    Registry::add<tgu::ui::controller::QoLightListStepper>("net.tesmo.tgu.ui.controller.QoLightListStepper");
    Registry::add<ui::controls::QoSliderListItem>("net.tesmo.tkit.ui.controls.QoSliderListItem");
    Registry::add<ui::controls::QoSliderList>("net.tesmo.tkit.ui.controls.QoSliderList");
    Registry::add<ui::controls::QoSliderBar>("net.tesmo.tkit.ui.controls.QoSliderBar");
    Registry::add<common::center::ScreenCenter>("net.tesmo.common.center.ScreenCenter");
    Registry::add<common::view::alert::YesNoPanelUI>("net.tesmo.common.view.alert.YesNoPanelUI");
    Registry::add<common::view::alert::YesNoPanel>("net.tesmo.common.view.alert.YesNoPanel");
    Registry::add<common::view::alert::YesPanel>("net.tesmo.common.view.alert.YesPanel");
    Registry::add<common::view::alert::ScreenMessage>("net.tesmo.common.view.alert.ScreenMessage");
}

} // namespace tkit::utils::core
