#pragma once
// The dressing room's hint box: up to three of the properties the running task wants, picked at random,
// and a close button that fades the box out where it stands.

#include "mirel/element/TaskVo.h"
#include "runtime/text/TextField.h"
#include "tgu/ui/controller/QoLightButton.h"
#include "tkit/ui/UIComponent.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirel::panel::dress {

using runtime::core::Ref;

class TaskTipUI : public tkit::ui::UIComponent {
public:
    static constexpr std::string_view kLead = "给你一点提示吧，考虑一下拥有这些属性的服装： ";
    static constexpr std::string_view kNameColor = "#B5009A";
    static constexpr int kNameSize = 18;
    // How many properties the box names at most.
    static constexpr std::size_t kNamed = 3;
    // A weighted property is only worth naming above this weight.
    static constexpr double kValueFloor = 0.5;
    static constexpr double kCloseSeconds = 0.5;

    explicit TaskTipUI(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::text::TextField> text_text;
    Ref<tgu::ui::controller::QoLightButton> btn_close;

    // Every property the task wants, colours, styles, types, work and elements first, then the weighted
    // ones above kValueFloor; a name listed in two kinds comes twice.
    static std::vector<std::string> candidates(const element::TaskVo& task);
    // The lead sentence and, in the hint's colour, up to kNamed candidates drawn at random.
    static std::string tipText(const element::TaskVo& task);

    // Shows a fresh hint for the task and lets the close button fade the box out. Until then the box
    // keeps its skin's text and the close button does nothing.
    void fill(const element::TaskVo& task);

    // Both children are needed: a skin without one fails naming its symbol and the child. During a task
    // run the box fills itself for the run's task, once for the visit.
    void onSkinComplete() override;

    BOOST_DESCRIBE_CLASS(TaskTipUI, (UIComponent), (text_text, btn_close), (), ())

private:
    void closeHandler(runtime::core::Event& event);
};

} // namespace mirel::panel::dress
