#pragma once
// The agency's skin: the sunny old tailor's shop, with the heroine's portrait, its three doors (the story
// lists, the work contracts and the media), the room's other objects, which only answer the pointer, and
// close.

#include "mirel/panel/company/CharaUI.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoButton.h"

namespace mirel::panel::company {

class CompanyPanelUI : public tkit::ui::UIComponent {
public:
    static constexpr const char* kSymbol = "ui.CompanyPanelUI";
    static constexpr const char* kStoryTip = "完成主线剧情";
    static constexpr const char* kTaskTip = "完成事务所任务";
    static constexpr const char* kMediaTip = "关注流行时尚";

    // Always on kSymbol, whatever skin is given.
    explicit CompanyPanelUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<CharaUI> ui_chara;
    Ref<tgu::ui::controller::QoLightButton> btn_close;
    Ref<tkit::ui::controls::QoButton> btn_story;
    Ref<tkit::ui::controls::QoButton> btn_task;
    Ref<tkit::ui::controls::QoButton> btn_media;
    Ref<tkit::ui::controls::QoButton> btn_magic;
    Ref<tkit::ui::controls::QoButton> btn_yard;
    Ref<tkit::ui::controls::QoButton> btn_worker;

    // Every child is needed. The doors get their tips.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(CompanyPanelUI, (UIComponent),
        (ui_chara, btn_close, btn_story, btn_task, btn_media, btn_magic, btn_yard, btn_worker), (), ())
};

} // namespace mirel::panel::company
