/*
 * Lets the player pick a listed profile or type a new name; both ways end in choose(), which
 * removes the window and then reports the profile through onChosen_. A refused name or a failed
 * store shows a message and leaves the window open for another try.
 */
#include "portal/device/LoginPanel.h"

#include "common/view/alert/Alert.h"
#include "runtime/display/Keyboard.h"
#include "runtime/io/StorageError.h"

namespace portal::device {

using common::view::alert::Alert;

LoginPanel::LoginPanel(std::shared_ptr<Profiles> profiles, Chosen onChosen)
    : PortalWindow(LoginPanelUI::kSymbol)
    , profiles_(std::move(profiles))
    , onChosen_(std::move(onChosen))
{
}

void LoginPanel::constructed()
{
    PortalWindow::constructed();
    ui = buildSkin<LoginPanelUI>();
    ui->text_title->setText(kTitle);
    for (const auto& button : ui->profileButtons()) {
        button->onClick({this, &LoginPanel::pickHandler});
    }
    ui->btn_add->setText(kAddText);
    ui->btn_add->onClick({this, &LoginPanel::addHandler});
    ui->text_name->addEventListener(runtime::display::KeyboardEvent::KEY_DOWN, {this, &LoginPanel::keyHandler});
}

void LoginPanel::keyHandler(runtime::display::KeyboardEvent& event)
{
    if (event.keyCode() == runtime::display::Keyboard::ENTER) {
        addHandler();
    }
}

void LoginPanel::init()
{
    // The buttons are labelled from this copy and pickHandler indexes into it, so a click means
    // the profile whose name was shown.
    shown_ = profiles_->list();
    std::vector<std::string> names;
    for (const auto& profile : shown_) {
        names.push_back(profile.name);
    }
    showButtons(ui->profileButtons(), names);
}

void LoginPanel::pickHandler(runtime::core::Event& event)
{
    // A button past the end of the list has no profile: with two profiles, index 2 is ignored.
    if (auto i = clicked(ui->profileButtons(), event); i && *i < shown_.size()) {
        choose(shown_[*i]);
    }
}

void LoginPanel::addHandler()
{
    const std::string name = ui->text_name->text();
    switch (profiles_->check(name)) {
    case Profiles::Refusal::Empty:
        Alert::showMsg(kEmptyName);
        return;
    case Profiles::Refusal::TooLong:
        Alert::showMsg(kLongName);
        return;
    case Profiles::Refusal::Full:
        Alert::showMsg(kFull);
        return;
    case Profiles::Refusal::None:
        break;
    }
    try {
        // add() runs before choose() is entered, so a name that could not be stored is not
        // reported as chosen.
        choose(profiles_->add(name));
    } catch (const runtime::io::StorageError&) {
        Alert::showMsg(kNotStored);
    }
}

void LoginPanel::choose(const Profile& profile)
{
    showOutAndRemove();
    onChosen_(profile);
}

} // namespace portal::device
