#pragma once
// The fashion media screen inside the agency: one tab shows the picture of the fashion word of the day,
// the other the portal's charm ranking, which is asked for anew at every switch to it while the game
// talks to the portal. It is built for each visit and destroyed when it has left; an answer that comes
// after that is dropped.

#include "mirel/panel/media/MediaPanelUI.h"
#include "tgu/TGUPopPanel.h"
#include "tkit/utils/core/Singleton.h"

namespace mirel::panel::media {

class MediaPanel : public tgu::TGUPopPanel {
public:
    // The values of the two tabs, in their order.
    static constexpr const char* kWeek = "week";
    static constexpr const char* kRank = "rank";
    // The picture of a fashion word: this, the word, and kPictureType.
    static constexpr const char* kPicturePrefix = "data/fashions/";
    static constexpr const char* kPictureType = ".png";

    MediaPanel();

    static Ref<MediaPanel> getIns() { return tkit::utils::core::Singleton::getInstanceOrCreate<MediaPanel>(); }

    Ref<MediaPanelUI> ui;

    // Every show: close, and the status bar on top.
    void init() override;
    // The bar goes back to the street before the screen is disposed with it.
    void dispose() override;

    // Every selection of a tab, by click or by code.
    void changeHandler();
    // Shows the screen out and goes back to the agency.
    void closeHandler();

protected:
    // Builds the skin, opens on the word's tab and loads its picture.
    void constructed() override;

private:
    void weekMode();
    void rankMode();
    // Logs in first when the portal has no account yet.
    void startRanking();
    // Empties the list, submits the charm, and once the portal has it fetches the list.
    void refreshRanking();
    void fetchRanking();
    // The step, run on the screen while it is there: an answer that comes after the screen has been
    // disposed is dropped.
    template <class Step>
    auto whileShown(Step step);

    // Set once the screen is disposed: the portal's late answers find it gone.
    bool gone_ = false;
};

} // namespace mirel::panel::media
