/*
 * Loads a picture through an ImgLoader child, fits it to the optional fixed size and reports the
 * outcome. Creation runs init, which loads a non-empty address; the loader's events then lead to
 * completeHandler or errorHandler, and both end in announceComplete. A size of 0 on an axis means
 * that the axis is not fixed. The handlers and init are virtual, so a derived image can change a
 * step and keep the sequence.
 */
#include "tkit/display/NetImg.h"

#include "runtime/core/Log.h"
#include "runtime/io/ErrorEvent.h"
#include "runtime/io/ProgressEvent.h"

namespace tkit::display {

using runtime::core::Event;
using runtime::core::make;
using runtime::io::ErrorEvent;
using runtime::io::ProgressEvent;

NetImg::NetImg(std::string src, double w, double h, bool errorTip)
    : _src(std::move(src))
    , _width(w)
    , _height(h)
    , _errorTip(errorTip)
{
}

void NetImg::constructed()
{
    QoSprite::constructed();
    // Called here and not in the constructor, where a virtual call would not reach the init of a
    // derived class.
    init();
}

void NetImg::init()
{
    _loader = make<ImgLoader>();
    addChild(_loader);
    _loaded = false;
    if (!_src.empty()) {
        load(_src);
    }
}

void NetImg::load(const std::string& src)
{
    _src = src;
    // Listens before the load starts, so that no event of it can be missed.
    listenToLoader();
    _loader->load(_src);
}

void NetImg::listenToLoader()
{
    auto& info = *_loader->contentLoaderInfo();
    info.addEventListener(Event::COMPLETE, {this, &NetImg::completeHandler});
    info.addEventListener(ErrorEvent::IO_ERROR, {this, &NetImg::errorHandler});
    info.addEventListener(ProgressEvent::PROGRESS, {this, &NetImg::progressHandler});
}

void NetImg::stopListeningToLoader()
{
    // The loader does not exist until init has run, and listeners may be removed before that.
    if (!_loader) {
        return;
    }
    auto& info = *_loader->contentLoaderInfo();
    info.removeEventListener(Event::COMPLETE, {this, &NetImg::completeHandler});
    info.removeEventListener(ErrorEvent::IO_ERROR, {this, &NetImg::errorHandler});
    info.removeEventListener(ProgressEvent::PROGRESS, {this, &NetImg::progressHandler});
}

void NetImg::progressHandler(Event& event)
{
    auto& progress = dynamic_cast<ProgressEvent&>(event);
    dispatchEvent(ProgressEvent(std::string(ProgressEvent::PROGRESS), progress.bytesLoaded(), progress.bytesTotal()));
}

void NetImg::completeHandler(Event& /*event*/)
{
    stopListeningToLoader();
    _loaded = true;
    applySize(*_loader);
    announceComplete();
}

void NetImg::applySize(DisplayObject& picture) const
{
    // Undoes an earlier stretch first: going from 100 by 80 to 100 by 0 must give the height back
    // its natural scale.
    picture.setScaleX(1);
    picture.setScaleY(1);
    if (_width != 0) {
        picture.setWidth(_width);
    }
    if (_height != 0) {
        picture.setHeight(_height);
    }
}

void NetImg::announceComplete() { dispatchEvent(Event(std::string(Event::COMPLETE))); }

void NetImg::errorHandler(Event& event) { fail("NetImg", event); }

// Leaves _loaded as it is: after setSrc has cleared it, a listener of "complete" can tell a
// failure by loaded() being false.
void NetImg::fail(std::string_view className, const Event& event)
{
    runtime::core::trace("[" + std::string(className) + "][" + event.type() + "]" + _src);
    if (_errorTip) {
        // A mark from an earlier failure goes first, so that repeated failures do not stack marks;
        // the parent test covers one already detached elsewhere.
        if (errorText && errorText->parent() == this) {
            removeChild(*errorText);
        }
        errorText = make<runtime::text::TextField>();
        // Each axis falls back on its own: a fixed size of 120 by 0 gives a mark of 120 by 50.
        errorText->setWidth(_width != 0 ? _width : kErrorSize);
        errorText->setHeight(_height != 0 ? _height : kErrorSize);
        errorText->setText(kErrorMark);
        errorText->setBorder(true);
        errorText->setBorderColor(kErrorColor);
        errorText->setTextColor(kErrorColor);
        errorText->setSelectable(false);
        addChild(errorText);
    }
    announceComplete();
}

void NetImg::unload() { _loader->unload(); }

void NetImg::unloadAndStop(bool gc) { _loader->unloadAndStop(gc); }

void NetImg::reset(double w, double h)
{
    _width = w;
    _height = h;
    Event again{std::string(Event::COMPLETE)};
    // The call is virtual, so a derived class repeats its own completion step, with an event made
    // here because none came from a load.
    completeHandler(again);
}

void NetImg::setSrc(const std::string& value)
{
    if (errorText) {
        if (errorText->parent() == this) {
            removeChild(*errorText);
        }
        errorText.reset();
    }
    unload();
    _loaded = false;
    load(value);
}

void NetImg::removeAllEventListener()
{
    // These listeners sit on the loader's information object, so the records of this sprite do not
    // include them.
    stopListeningToLoader();
    QoSprite::removeAllEventListener();
}

// A fixed width is reported even before a picture is there, so layout can rely on it during the
// load.
double NetImg::width() const { return _width != 0 ? _width : QoSprite::width(); }

double NetImg::height() const { return _height != 0 ? _height : QoSprite::height(); }

void NetImg::dispose()
{
    // Closes the transfer before the base detaches the sprite; the base then calls
    // removeAllEventListener, whose override here also frees the loader's listeners.
    unloadAndStop(true);
    QoSprite::dispose();
}

} // namespace tkit::display
