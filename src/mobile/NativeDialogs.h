#pragma once
// The system's own dialogs: a one-button message, and the quit confirmation whose first button sends the
// wrapper's quit request.

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

#include <string>

namespace mobile {

class RudAne;

class NativeDialogs : public runtime::core::Object {
public:
    // Every dialog is shown under this identifier.
    static constexpr int kDialogId = 0;
    static constexpr const char* kQuitQuestionChinese = "確認退出遊戲？";
    static constexpr const char* kQuitQuestionEnglish = "Are you sure to quit game?";
    static constexpr const char* kConfirm = "0";

    explicit NativeDialogs(RudAne& ane)
        : ane_(ane)
    {
    }

    // Logs the service's support and version, on the first call only.
    void report();
    void message(const std::string& title);
    void confirmQuit();

private:
    void cancelled(runtime::core::Event& notice);
    void closed(runtime::core::Event& notice);

    RudAne& ane_;
    bool reported_ = false;
};

} // namespace mobile
