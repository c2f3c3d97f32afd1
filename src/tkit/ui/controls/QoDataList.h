#pragma once
// A list of data shown page by page in the item slots of its skin (item_1, item_2 …), with the current
// page and a single or multiple selection.

#include "runtime/core/Value.h"
#include "tkit/ui/UIComponent.h"
#include "tkit/ui/controls/QoListItem.h"

#include <optional>
#include <string>
#include <vector>

namespace tkit::ui::controls {

class QoDataList : public UIComponent {
public:
    static constexpr std::string_view kDefaultItemClass = "net.tesmo.tkit.ui.controls.QoListItem";
    static constexpr std::string_view kNoItemClassError =
        "[QoSliderDataList]提示：目标QoSliderDataList还没有设置itemClass。";

    explicit QoDataList(
        Ref<DisplayObject> skin = nullptr, bool autoViewSize = true, double w = kDefaultSize, double h = kDefaultSize);

    // The item that asked for selection last, whether or not it was granted.
    Ref<QoListItem> nearlySelectedItem;
    // What the last page show received.
    runtime::core::Value curDataArray;
    // Under single selection, whether an item may withdraw the selection.
    bool selectCanBeNull = false;

    // Replaces the data with the caller's own list (none: an empty one); keeps the page, clamped.
    virtual void setDatas(const runtime::core::Value& list);
    virtual void prevPage(runtime::core::Event* event = nullptr);
    virtual void nextPage(runtime::core::Event* event = nullptr);
    virtual void turnPage(int n = 1, bool refresh = false);
    virtual runtime::core::Array curSelectedItemDataArray() const;
    virtual void showDataOnPage(const runtime::core::Value& list);
    // Shows one page-long window of the data from the index, leaving the current page as it is.
    virtual void showDataByIndex(int index);
    virtual void selectFlag(int index);
    virtual int selectByValue(const runtime::core::Value& value);
    virtual int selectByPara(const std::string& name, const runtime::core::Value& value);
    virtual void refresh();
    virtual int totalItems() const;
    virtual int totalPages() const;
    virtual int curPage() const { return curPage_; }
    virtual int pageSize() const { return pageSize_; }
    virtual const runtime::core::Value& curSelectedItemData() const { return selectedData_; }
    virtual Ref<QoListItem> curSelectedItem() const;
    virtual void releaseAllSelect();
    virtual bool multiSelected() const { return multiSelected_; }
    virtual void setMultiSelected(bool value) { multiSelected_ = value; }
    virtual const runtime::core::Value& itemDataArray() const { return data_; }
    virtual const std::vector<Ref<QoListItem>>& itemArray() const { return items_; }
    virtual const std::string& itemClass() const { return itemClass_; }
    // Stores the class (by qualified name; empty: the plain list item) and builds the item slots.
    virtual void setItemClass(const std::string& qualifiedName);
    virtual int multiSelectedMax() const { return multiSelectedMax_; }
    virtual void setMultiSelectedMax(int value) { multiSelectedMax_ = value; }
    virtual int curSelectedNum() const;
    void reset() override;
    virtual int page() const { return curPage(); }
    virtual void setPage(int n) { turnPage(n); }
    void dispose() override;

    BOOST_DESCRIBE_CLASS(QoDataList, (UIComponent), (selectCanBeNull), (), ())

private:
    void itemSelectHandler(runtime::core::Event& event);
    void itemReleaseHandler(runtime::core::Event& event);
    // The data index shown by the slot in the window last shown; -1 for an item that is no slot.
    int indexOf(const QoListItem& item) const;
    const runtime::core::Array& dataItems() const;

    int pageSize_ = 0;
    runtime::core::Value selectedData_;
    std::vector<bool> selectFlags_;
    std::string itemClass_;
    std::vector<Ref<QoListItem>> items_;
    runtime::core::Value data_ = runtime::core::Value::array();
    bool multiSelected_ = false;
    int curPage_ = 1;
    int multiSelectedMax_ = 0;
    // The data index of the first slot: the current page's first, or where showDataByIndex began.
    int windowStart_ = 0;
    std::optional<int> pendingStart_;
};

} // namespace tkit::ui::controls
