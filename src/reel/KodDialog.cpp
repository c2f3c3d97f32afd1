/*
 * Plays a marked-up text into the dialog box piece by piece. run splits the text and runPieces
 * handles pieces until one has to wait for a timer, a click, typing or a fade; that wait's handler
 * then calls next, which moves on to the following piece. waiting_ names the one wait in force,
 * and handlers check it so that a late call does nothing. After the last piece the text goes into
 * the history and COMPLETE is dispatched.
 */
#include "reel/KodDialog.h"

#include "common/center/ParaCenter.h"
#include "common/driver/StageDriver.h"
#include "reel/KodDialogUI.h"
#include "reel/KodPara.h"
#include "reel/KodReel.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Log.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "tkit/event/MobiEvent.h"
#include "tkit/utils/Caller.h"
#include "tkit/utils/Colorator.h"
#include "tkit/utils/Oncer.h"
#include "tkit/utils/Paster.h"
#include "tkit/utils/debug/CT.h"

#include <cmath>

namespace reel {

using common::center::ParaCenter;
using runtime::core::Event;
using runtime::core::make;
using runtime::core::Ref;
using runtime::core::Value;
using runtime::display::KeyboardEvent;
using runtime::text::TextFormat;
using tkit::utils::Caller;
using tkit::utils::debug::CT;
namespace convert = runtime::core::convert;

namespace {

constexpr int kDefaultTextDelay = 30;
constexpr const char* kTextDelay = "kr.textDelay";
constexpr const char* kClickSkip = "kr.dialogClickSkip";
constexpr double kMsPerSecond = 1000;

Value parameter(const char* name) { return ParaCenter::hasValue(name) ? ParaCenter::getValue(name) : Value(); }

// Milliseconds between typed characters; 0 prints a piece at once.
int textDelay() { return convert::toInt32(convert::toNumber(parameter(kTextDelay))); }

bool clickSkip() { return convert::looseEquals(parameter(kClickSkip), Value(1)); }

// Where clicks and key releases anywhere are heard.
runtime::display::Stage* root() { return common::driver::StageDriver::stage.get(); }

void listenOnRoot(const runtime::core::Listener& listener)
{
    auto* stage = root();
    if (stage == nullptr) {
        throw std::logic_error("the dialog box waits for clicks on the stage, and the stage is not installed");
    }
    stage->addEventListener(tkit::event::MobiEvent::CLICK(), listener, false, KodDialog::kWaitPriority);
    stage->addEventListener(KeyboardEvent::KEY_UP, listener, false, KodDialog::kWaitPriority);
}

void stopListeningOnRoot(const runtime::core::Listener& listener)
{
    // Unlike listening, this tolerates a missing stage, since reset comes here while the box is
    // being constructed.
    if (auto* stage = root()) {
        stage->removeEventListener(tkit::event::MobiEvent::CLICK(), listener);
        stage->removeEventListener(KeyboardEvent::KEY_UP, listener);
    }
}

// One error line for a tag whose value its effect cannot use; the text goes on. On the engine's stage, in a
// run, the line names the text's command as the interpreter's lines do.
void badValue(const KodDialog& box, KodMarkup::Tag tag, const std::string& value, int piece)
{
    const Ref<KodReel> reel = KodReel::getIns();
    std::string command;
    // The command number is given only when this box is the stage's own and its interpreter is
    // running; for another box it would not belong to the text.
    if (reel->stage && reel->stage->dialog.get() == &box && reel->stage->scripter->running()) {
        command = ", command " + std::to_string(reel->stage->scripter->expFlag);
    }
    runtime::core::Log::error("story script {}{}, text piece {}: [{}] cannot use the value \"{}\"",
        reel->script ? reel->script->name : std::string("(none)"), command, piece, KodMarkup::nameOf(tag), value);
}

} // namespace

KodDialog::KodDialog(Ref<runtime::display::DisplayObject> skin)
    : givenSkin_(std::move(skin))
{
}

void KodDialog::constructed()
{
    QoSprite::constructed();
    ui = make<KodDialogUI>(std::exchange(givenSkin_, nullptr));
    addChild(ui);
    // The field's own format is what it gives its text; it reads back only once the field holds some.
    ui->text_content->setText("1");
    // This first format is the base of the stack and is never popped, so print can count on
    // textFormat.back().
    textFormat = {ui->text_content->getTextFormat(0, 1)};
    ui->text_content->setText("");
    // The defaults are set only where no value exists, so a setting made earlier survives a new
    // box.
    if (!ParaCenter::hasValue(kTextDelay)) {
        ParaCenter::setValue(kTextDelay, Value(kDefaultTextDelay), false);
    }
    if (!ParaCenter::hasValue(kClickSkip)) {
        ParaCenter::setValue(kClickSkip, Value(0), false);
    }
    // Must come last: reset uses the skin's children and cuts the format stack back to the base
    // set above.
    reset();
}

void KodDialog::runPara(const Value& para)
{
    const std::string name = para["charaName"].isNothing() ? std::string() : para["charaName"].toString();
    if (name.empty()) {
        ui->ui_name->setVisible(false);
    } else {
        ui->ui_name->setVisible(true);
        ui->ui_name->text_name->setText(ParaCenter::replaceVars(name));
        // Only the exact text "right" moves the name; a missing or different side means left.
        if (para["nameSide"].isString() && para["nameSide"].toString() == "right") {
            ui->nameRight();
        } else {
            ui->nameLeft();
        }
    }
    run(para["text"].isNothing() ? std::string() : para["text"].toString());
}

void KodDialog::run(const std::string& text)
{
    // Ends the previous text's wait first, or its timer or click would advance the new text. The
    // field is not cleared: new text follows the old until a Cm tag or reset empties it.
    cancelWait();
    // Variables are replaced before splitting, so a tag inside a variable's value works as a tag.
    textExps = KodMarkup::split(ParaCenter::replaceVars(text));
    runtime::core::Array pieces;
    for (const std::string& piece : textExps) {
        pieces.emplace_back(piece);
    }
    CT::trace("runDialogText分离语句:", Value(std::move(pieces)));
    expFlag = 0;
    runPieces();
}

void KodDialog::runPieces()
{
    while (expFlag < static_cast<int>(textExps.size())) {
        // True means the piece is waiting. expFlag stays on it, and next steps past it when the
        // wait ends.
        if (exp(textExps[expFlag])) {
            return;
        }
        ++expFlag;
    }
    runComplete();
}

void KodDialog::next()
{
    ++expFlag;
    runPieces();
}

bool KodDialog::exp(const std::string& piece)
{
    // Cuts a tag's value from the trace; a piece without "=" is traced whole, as find then gives
    // npos.
    CT::trace("text" + std::to_string(expFlag), piece.substr(0, piece.find('=')));
    const KodMarkup::Piece read = KodMarkup::read(piece);
    return read.tag ? runTag(*read.tag, read.value) : typeOut(read.text);
}

bool KodDialog::runTag(KodMarkup::Tag tag, const std::string& value)
{
    using Tag = KodMarkup::Tag;
    TextFormat change;
    switch (tag) {
    case Tag::Color:
        if (KodPara::isColor(value)) {
            change.color = static_cast<std::uint32_t>(tkit::utils::Paster::parseColor(value));
        } else {
            badValue(*this, tag, value, expFlag);
        }
        // A value that cannot be used still opens a format, so that its end tag closes this one.
        pushFormat(change);
        return false;
    case Tag::Size:
        if (const double size = convert::toNumber(value); std::isfinite(size) && size > 0) {
            change.size = size;
        } else {
            badValue(*this, tag, value, expFlag);
        }
        pushFormat(change);
        return false;
    case Tag::Align:
        change.align = TextFormat::parseAlign(value);
        if (!change.align) {
            badValue(*this, tag, value, expFlag);
        }
        pushFormat(change);
        return false;
    case Tag::ColorEnd:
    case Tag::SizeEnd:
    case Tag::AlignEnd:
        // An end tag drops the newest format whatever its kind, so tags must be closed in reverse
        // order of opening.
        popFormat();
        return false;
    case Tag::Wait: {
        const double ms = convert::toNumber(value);
        if (value.empty() || std::isnan(ms)) {
            badValue(*this, tag, value, expFlag);
        }
        // Written as a negation so that NaN is caught too: a bad value, 0 or 0.5 goes on without
        // waiting, while 1 or more starts the timer.
        if (!(ms >= 1)) {
            return false;
        }
        waiting_ = Wait::Time;
        Caller::delayCall({this, &KodDialog::waitEnd}, convert::clampToInt32(ms));
        return true;
    }
    // The only wait that shows the click sign; clickExpHandler hides it again.
    case Tag::L:
        ui->showClick();
        waiting_ = Wait::Click;
        listenOnRoot({this, &KodDialog::clickExpHandler});
        return true;
    case Tag::Cm:
        ui->text_content->setText("");
        return false;
    case Tag::R:
        print("\n");
        return false;
    case Tag::Show:
        setVisible(true);
        if (alpha() < 1) {
            return fade(1);
        }
        setAlpha(1);
        return false;
    case Tag::Hide:
        if (alpha() > 0) {
            return fade(0);
        }
        setVisible(false);
        setAlpha(0);
        return false;
    }
    return false;
}

bool KodDialog::fade(double to)
{
    // A fade can outlive the text that began it, as cancelWait leaves it running. If a fade to 0
    // is half done when Show comes, it jumps to 0 and hides the box, and the new fade starts from
    // there; fadeUpdate makes the box visible again.
    finishFade();
    fadeTo_ = to;
    waiting_ = Wait::Fade;
    transTween_ = runtime::tween::Tween::to(self<KodDialog>(), dialogTransTime / kMsPerSecond, {{"alpha", to}},
        runtime::tween::TweenOptions()
            .onUpdate({this, &KodDialog::fadeUpdate})
            .onComplete({this, &KodDialog::fadeEnd}));
    return true;
}

bool KodDialog::typeOut(const std::string& text)
{
    const int delay = textDelay();
    if (delay <= 0) {
        print(text);
        return false;
    }
    pool_ = KodMarkup::characters(text);
    poolNext_ = 0;
    if (pool_.empty()) {
        return false;
    }
    // The first character appears at once. With a delay of 30, "abc" prints a at 0, b at 30 and c
    // at 60 ms, while a single character needs no wait.
    print(pool_[poolNext_++]);
    if (poolNext_ == pool_.size()) {
        pool_.clear();
        return false;
    }
    waiting_ = Wait::Typing;
    if (clickSkip()) {
        listenOnRoot({this, &KodDialog::printJumpHandler});
    }
    Caller::delayCall({this, &KodDialog::printOn}, delay);
    return true;
}

void KodDialog::printOn()
{
    if (waiting_ != Wait::Typing) {
        return;
    }
    print(pool_[poolNext_++]);
    if (poolNext_ < pool_.size()) {
        // The delay is read anew for each character, so a change takes effect mid-piece; at 0 the
        // rest is printed in one go.
        if (const int delay = textDelay(); delay > 0) {
            Caller::delayCall({this, &KodDialog::printOn}, delay);
            return;
        }
        for (; poolNext_ < pool_.size(); ++poolNext_) {
            print(pool_[poolNext_]);
        }
    }
    // Listener, pool and wait are cleared before next, because the next piece may start typing and
    // set all three again.
    stopListeningOnRoot({this, &KodDialog::printJumpHandler});
    pool_.clear();
    waiting_ = Wait::None;
    next();
}

void KodDialog::printJumpHandler(Event& event)
{
    if (waiting_ != Wait::Typing) {
        return;
    }
    // Keeps this click from the listeners that come after, so it only completes the piece. Any key
    // release does the same; just the click wait insists on the space bar.
    event.stopImmediatePropagation();
    stopListeningOnRoot({this, &KodDialog::printJumpHandler});
    Caller::stopCall({this, &KodDialog::printOn});
    std::string rest;
    for (; poolNext_ < pool_.size(); ++poolNext_) {
        rest += pool_[poolNext_];
    }
    print(rest);
    pool_.clear();
    // The next piece waits for the next frame, so that the click that completed this one cannot also end
    // a click wait that follows.
    waiting_ = Wait::JumpedTyping;
    tkit::utils::Oncer::lastRun({this, &KodDialog::jumpEnd});
}

void KodDialog::jumpEnd()
{
    if (waiting_ != Wait::JumpedTyping) {
        return;
    }
    waiting_ = Wait::None;
    next();
}

void KodDialog::waitEnd()
{
    if (waiting_ != Wait::Time) {
        return;
    }
    waiting_ = Wait::None;
    next();
}

void KodDialog::clickExpHandler(Event& event)
{
    if (waiting_ != Wait::Click) {
        return;
    }
    if (const auto* key = dynamic_cast<const KeyboardEvent*>(&event);
        key != nullptr && key->keyCode() != runtime::display::Keyboard::SPACE) {
        return;
    }
    event.stopImmediatePropagation();
    // Removed before next: a following click wait adds this same listener, and removing it
    // afterwards would leave that wait deaf.
    stopListeningOnRoot({this, &KodDialog::clickExpHandler});
    ui->hideClick();
    waiting_ = Wait::None;
    next();
}

void KodDialog::fadeUpdate() { setVisible(alpha() > 0); }

void KodDialog::fadeEnd()
{
    // Cleared before next, which may start another fade and store its tween here.
    transTween_ = nullptr;
    setVisible(alpha() > 0);
    // If the wait was cancelled meanwhile, the fade still ends properly but does not advance the
    // text.
    if (waiting_ == Wait::Fade) {
        waiting_ = Wait::None;
        next();
    }
}

void KodDialog::runComplete()
{
    CT::trace("dialog exp complete!");
    // Recorded before the event, since a listener may start another text at once and change the
    // field.
    KodReel::getIns()->history.push_back({ui->ui_name->text_name->text(), ui->text_content->text()});
    dispatchEvent(Event(std::string(Event::COMPLETE)));
}

void KodDialog::print(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    auto& field = *ui->text_content;
    // The old length marks where the new text begins: adding "ab" to 5 characters formats the
    // range 5 to 7 and leaves earlier text as it was.
    const int begin = field.length();
    field.appendText(text);
    field.setTextFormat(textFormat.back(), begin, field.length());
}

void KodDialog::pushFormat(const TextFormat& change)
{
    // Builds on the format in force, so a size opened inside a colour keeps that colour.
    textFormat.push_back(tkit::utils::Colorator::cloneTextFormat(textFormat.back()).merged(change));
}

void KodDialog::popFormat()
{
    // A surplus end tag is ignored, which keeps the base format.
    if (textFormat.size() > 1) {
        textFormat.pop_back();
    }
}

void KodDialog::cancelWait()
{
    Caller::stopCall({this, &KodDialog::waitEnd});
    Caller::stopCall({this, &KodDialog::printOn});
    stopListeningOnRoot({this, &KodDialog::clickExpHandler});
    stopListeningOnRoot({this, &KodDialog::printJumpHandler});
    pool_.clear();
    poolNext_ = 0;
    waiting_ = Wait::None;
}

void KodDialog::finishFade()
{
    // Jumps to the end values, as a killed tween would leave the box half faded.
    if (auto tween = std::exchange(transTween_, nullptr)) {
        tween->kill();
        setAlpha(fadeTo_);
        setVisible(fadeTo_ > 0);
    }
}

void KodDialog::stop()
{
    cancelWait();
    finishFade();
}

// Drops the wait without advancing; a running fade is left to finish by itself.
void KodDialog::skip() { cancelWait(); }

void KodDialog::reset()
{
    cancelWait();
    // Killed without jumping to its end, since the box is hidden below in any case; left alive, it
    // would go on changing alpha afterwards.
    if (auto tween = std::exchange(transTween_, nullptr)) {
        tween->kill();
    }
    ui->nameLeft();
    ui->ui_name->setVisible(false);
    ui->ui_name->text_name->setText("");
    ui->hideClick();
    ui->text_content->setText("");
    setVisible(false);
    setAlpha(0);
    textFormat.resize(1);
    textExps.clear();
    expFlag = 0;
}

void KodDialog::setVisible(bool visible)
{
    QoSprite::setVisible(visible);
    // The background follows the box's visibility and alpha. The check on ui covers calls made
    // before constructed has built the skin.
    if (ui && ui->mc_charabg) {
        ui->mc_charabg->setVisible(visible);
    }
}

void KodDialog::setAlpha(double alpha)
{
    QoSprite::setAlpha(alpha);
    if (ui && ui->mc_charabg) {
        ui->mc_charabg->setAlpha(alpha);
    }
}

} // namespace reel
