#pragma once
// A long run of data in a fixed window (the skin's mc_mask), one item per datum, in a column or a row.
// The run is dragged and flung; it glides on with friction and stops at either end. Only the pages under
// the window's two ends have items, which come from a pool and go back to it. One datum, or up to a set
// number, can be selected.

#include "common/pool/BasePool.h"
#include "common/utils/Gesturer.h"
#include "runtime/core/Value.h"
#include "tkit/display/QoSprite.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoSliderListItem.h"
#include "tkit/utils/Jumper.h"

#include <string>
#include <vector>

namespace tkit::ui::controls {

class QoSliderList : public UIComponent {
public:
    static constexpr int kDefaultPageSize = 10;
    static constexpr double kDefaultRollK = 0.95;
    static constexpr int kDefaultCheckRollMinLength = 20;
    // The page check runs on the first frame step asked, then on every third.
    static constexpr double kPageCheckGate = 2;

    explicit QoSliderList(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // The window: it masks the item container, and its height (column) or width (row) is its length.
    Ref<DisplayObject> mc_mask;
    // The window length in pixels, taken in setList.
    double maskLength = 0;
    // Holds the items; its y (column) or x (row) is the scroll offset, from 0 down to maxContainerLength.
    Ref<display::QoSprite> itemContainer;
    // A row when true, a column when false.
    bool horizon = false;
    // Pixels between the starts of neighbouring items.
    double itemSpace = 0;
    int pageSize = kDefaultPageSize;
    // How many data may be selected at once; 1 is single selection.
    int multiSelectedMax = 1;
    runtime::core::Value itemDatas = runtime::core::Value::array();
    int itemDatasLength = 0;
    // The qualified name of the item class, a QoSliderListItem made without arguments.
    std::string itemClass;
    // The glide speed in pixels per frame, and the factor applied to it on every frame.
    double rollSpeed = 0;
    double rollK = kDefaultRollK;
    double pageLength = 0;
    int pageMax = 0;
    // The lowest scroll offset: maskLength - itemDatasLength * itemSpace.
    double maxContainerLength = 0;
    // The run is at least as long as the window; only then does the list follow the pointer.
    bool canRoll = false;
    // The scroll offset when the current press began.
    double startRollContainerLength = 0;
    // Once a drag has moved the run farther than this, the items take no pointer input until the frame
    // after the release, so the release clicks no item.
    int checkRollMinLength = kDefaultCheckRollMinLength;
    // When true, "qochange" is sent on every frame on which the run is dragged or glides.
    bool sendEventSwitch = false;
    // The selected data, in the order of selection.
    runtime::core::Array curItemDatasSelected;
    // The items built, and the pages built.
    std::vector<Ref<QoSliderListItem>> items;
    std::vector<int> curPages;
    // Measures the pointer's speed for the fling.
    Ref<common::utils::Gesturer> gesturer;
    // The gate of the page check.
    Ref<utils::Jumper> jumpper;

    // Prepares the list once, after the skin and before setDatas; an item space of 0 is taken from an item.
    virtual void setList(
        const std::string& itemClass, int pageSize = kDefaultPageSize, bool horizon = false, double itemSpace = 0);
    // Shows the data from the start with an empty selection (none: an empty list); sends "dataupdate".
    virtual void setDatas(const runtime::core::Value& itemDatas);
    // Builds the pages under the window's two ends.
    virtual void checkWithPosition();
    // Builds one page (from 0) unless it is built or out of range; with autoRecycle, returns the pages two
    // places away from it to the pool.
    virtual void buildPage(int page, bool autoRecycle = true);
    virtual void removePage(int page);

    // The scrollable length in pixels: 0 when the run is not longer than the window.
    virtual double process_max() const;
    virtual double process_pageSize() const { return maskLength; }
    // The distance scrolled from the start.
    virtual double process_value() const;
    // Clamped to 0..process_max; stops a glide, scrolls there and builds the pages under the window.
    // Sends no event.
    virtual void setProcess_value(double value);

    // The last datum selected, or undefined.
    virtual runtime::core::Value curSelectedItemData() const;
    // The first built item showing curSelectedItemData, or null.
    virtual Ref<QoSliderListItem> curSelectedItem() const;
    virtual int curSelectedNum() const { return static_cast<int>(curItemDatasSelected.size()); }

    // Back to offset 0 on both axes, then an empty list.
    void reset() override;
    void dispose() override;

    BOOST_DESCRIBE_CLASS(QoSliderList, (UIComponent),
        (mc_mask, horizon, itemSpace, pageSize, multiSelectedMax, rollK, checkRollMinLength, sendEventSwitch), (), ())

protected:
    void constructed() override;
    void onSkinComplete() override;

private:
    double offset() const;
    void setOffset(double value);
    Ref<QoSliderListItem> takeItem();
    void returnItem(const Ref<QoSliderListItem>& item);
    void returnAllPages();
    void setItemsInput(bool on);
    void step();
    void downHandler(runtime::core::Event& event);
    void tapOverHandler(runtime::core::Event& event);
    // Stops following the pointer and gives the items their input back.
    void endDrag();
    void restoreInput();
    void itemSelectHandler(runtime::core::Event& event);
    void itemReleaseHandler(runtime::core::Event& event);

    Ref<common::pool::BasePool<QoSliderListItem>> pool_;
    bool dragging_ = false;
    bool stepping_ = false;
};

} // namespace tkit::ui::controls
