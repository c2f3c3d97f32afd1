#pragma once
// A row of the charm ranking: the place on its disc, the heroine's name as she was submitted, and her
// charm.

#include "runtime/clip/MovieClip.h"
#include "runtime/text/TextField.h"
#include "tkit/ui/controls/QoListItem.h"

namespace mirel::panel::media {

using runtime::core::Ref;

class MediaRankItem : public tkit::ui::controls::QoListItem {
public:
    // The places whose disc is the podium's, and the disc's frames.
    static constexpr int kPodium = 3;
    static constexpr int kPodiumFrame = 1;
    static constexpr int kPlaceFrame = 2;

    explicit MediaRankItem(Ref<runtime::display::DisplayObject> skin = nullptr);

    Ref<runtime::clip::MovieClip> mc_place;
    Ref<runtime::text::TextField> text_rank;
    Ref<runtime::text::TextField> text_name;
    Ref<runtime::text::TextField> text_ml;

    // Every child is needed.
    void onSkinComplete() override;
    // A portal row {"rank", "score", "extra": {"name"}}; a field it lacks shows empty.
    void onData(const runtime::core::Value& datum) override;

    BOOST_DESCRIBE_CLASS(
        MediaRankItem, (tkit::ui::controls::QoListItem), (mc_place, text_rank, text_name, text_ml), (), ())
};

} // namespace mirel::panel::media
