#pragma once
// The portal on this device: its players are local profiles without passwords, its save slots, rankings
// and profiles live in the runtime's storage area "portal", its server time is the device's clock and its
// word check reads a small list of banned words from a data file. Its login and save-slot windows pop up
// over the game. A test can make it report each of its failures.

#include "portal/PortalService.h"
#include "portal/device/DeviceTools.h"
#include "portal/device/Fault.h"
#include "portal/device/InstanceLock.h"
#include "portal/device/LoginPanel.h"
#include "portal/device/PortalArea.h"
#include "portal/device/Profiles.h"
#include "portal/device/RankBoard.h"
#include "portal/device/SaveSlots.h"
#include "portal/device/SlotPanel.h"
#include "runtime/core/EventDispatcher.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace portal::device {

class DevicePortal : public PortalService {
public:
    // The statuses of GET_DATA_EXCEP, and the title of the overwrite question.
    static constexpr const char* kNotLoggedIn = "未登录";
    static constexpr const char* kAccountRefused = "账号异常";
    static constexpr const char* kOverwriteTitle = "覆盖存档";
    // The floating message for a record that could not be deleted.
    static constexpr const char* kNotDeleted = "存档无法删除，请重试。";

    // Answers go to `stage`; the tools service reads its banned words from `wordFile`.
    DevicePortal(runtime::core::Ref<runtime::core::EventDispatcher> stage, std::filesystem::path wordFile);

    void askServerTime() override;
    void showLogin() override;
    void showSaveSlots(const std::string& title, const std::string& freshRecord) override;
    void saveToSlot(const std::string& title, const std::string& record, bool askFirst, int index) override;
    void clearSlot(int index) override;
    void submitScores(int slot, const runtime::core::Value& entries) override;
    void fetchRanking(const std::string& rankId, int pageSize, int page) override;
    runtime::core::Ref<ToolsService> tools() override { return tools_; }

    // The next operation the fault concerns fails with it, once.
    void failNext(Fault fault);
    // The player leaves: USER_LOGIN_OUT, the save-slot window closes, and the portal has no account until
    // the next login.
    void signOut();
    const std::optional<Profile>& account() const { return account_; }
    // The account's slot as it is stored; throws std::logic_error without an account and
    // std::out_of_range for an index that names no slot.
    Slot slot(int index);

    // The windows while they are open, else null.
    const runtime::core::Ref<LoginPanel>& loginPanel() const { return loginPanel_; }
    const runtime::core::Ref<SlotPanel>& slotPanel() const { return slotPanel_; }

protected:
    void constructed() override;

private:
    struct Records {
        std::shared_ptr<PortalArea> area = std::make_shared<PortalArea>();
        std::shared_ptr<Profiles> profiles = std::make_shared<Profiles>(area);
        SaveSlots slots{area};
        RankBoard ranks{area};
    };
    // Read from storage on first use; throws StorageError when the area cannot be read.
    Records& records();
    bool take(Fault fault);
    void send(std::string_view type, runtime::core::Value ret = {}, runtime::core::Value data = {});
    void sendRanking(std::string_view type, std::string_view apiName, int code, const std::string& message,
        runtime::core::Value rows = runtime::core::Value::array());

    void loggedIn(const Profile& profile);
    void windowLeaving(runtime::core::Event& event);
    void slotPicked(int index);
    // Deleting tells the game nothing: it waits on for the slot the player opens or takes.
    void slotDeleted(int index);
    // Writes the account's slot; false when it cannot be written.
    bool store(const std::string& title, const std::string& record, int index);
    void writeSlot(const std::string& title, const std::string& record, int index);
    static bool validEntry(const runtime::core::Value& entry);

    runtime::core::Ref<runtime::core::EventDispatcher> stage_;
    std::filesystem::path wordFile_;
    runtime::core::Ref<DeviceTools> tools_;
    std::unique_ptr<Records> records_;
    std::optional<Profile> account_;
    std::vector<Fault> faults_;
    InstanceLock lock_;
    runtime::core::Ref<LoginPanel> loginPanel_;
    runtime::core::Ref<SlotPanel> slotPanel_;
    // What an empty slot the player takes in the open window receives.
    std::string freshTitle_;
    std::string freshRecord_;
};

} // namespace portal::device
