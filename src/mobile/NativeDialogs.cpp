/*
 * Shows the system's message and quit dialogs and handles their answers as events. confirmQuit()
 * only asks; the decision arrives in closed(), which broadcasts the quit request for others to act
 * on. Both dialogs share one id, so the handlers go by event type and button, not by id.
 */
#include "mobile/NativeDialogs.h"

#include "event/EventBroadcaster.h"
#include "event/GlobalEvent.h"
#include "mobile/RudAne.h"
#include "phone/Extensions.h"
#include "phone/Notice.h"
#include "runtime/core/Log.h"

#include <fmt/format.h>

namespace mobile {

namespace {
phone::Dialogs& dialogs() { return *phone::Extensions::installed().dialogs; }

} // namespace

void NativeDialogs::report()
{
    if (reported_) {
        return;
    }
    // Set before the service is asked, so a failure is logged once and not repeated.
    reported_ = true;
    try {
        ane_.log(fmt::format("Dialog Supported: {}", dialogs().isSupported()));
        ane_.log("Dialog Version: " + dialogs().version());
    } catch (const std::exception& error) {
        ane_.log(std::string("ERROR::") + error.what());
    }
}

void NativeDialogs::message(const std::string& title)
{
    runtime::core::trace("invokeDialog..." + title);
    ane_.log("invokeDialog...");
    try {
        dialogs().alert(kDialogId, title, "", "OK");
        dialogs().addEventListener(phone::Dialogs::CANCELLED, {this, &NativeDialogs::cancelled});
    } catch (const std::exception& error) {
        ane_.log(std::string("ERROR::") + error.what());
    }
}

void NativeDialogs::cancelled(runtime::core::Event& event)
{
    const auto& notice = phone::Notice::of(event);
    ane_.log("Dialog Cancelled: id=" + notice.subject + " data=" + notice.data);
}

void NativeDialogs::confirmQuit()
{
    runtime::core::trace(kQuitQuestionChinese);
    const std::string language = ane_.getSysLang();
    runtime::core::trace(language);
    const std::string question =
        language == "zh-CN" || language == "zh-TW" ? kQuitQuestionChinese : kQuitQuestionEnglish;
    runtime::core::trace(question);
    // Attached before the dialog opens, so the player's answer finds a listener.
    dialogs().addEventListener(phone::Dialogs::CLOSED, {this, &NativeDialogs::closed});
    dialogs().choice(kDialogId, question, "", {"OK", "Cancel"});
}

void NativeDialogs::closed(runtime::core::Event& event)
{
    const auto& notice = phone::Notice::of(event);
    ane_.log("Dialog Closed: id=" + notice.subject + " button=" + notice.data);
    // The data is the index of the pressed button as text: "0" is "OK" and "1" is "Cancel".
    // Changing the button order in confirmQuit() means changing kConfirm too.
    if (notice.data == kConfirm) {
        event::EventBroadcaster::getIns().dispatchEvent(event::GlobalEvent(event::GlobalEvent::QUIT));
        ane_.log("dispatchEvent(new GlobalEvent(GlobalEvent.QUIT))");
    }
}

} // namespace mobile
