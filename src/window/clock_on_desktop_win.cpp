/*
 * Carries out on real window handles what the fades and the drag ask for. Presses in either window
 * are routed to one Drag, which calls back through the private host and input methods; the fades
 * get the same object as their host. ComposeFrameAndClock builds the picture that ShowComposite
 * shows, and ShowPlainFrame drops it again. Attach has to come before CreateFrame, which sizes the
 * clock window and then creates the frame window from its rectangle.
 */
#include "window/clock_on_desktop_win.h"


#include "platform/dib_win.h"
#include "platform/message_loop_win.h"
#include "window/composite.h"
#include "window/fades.h"
#include "window/frame_files_win.h"
#include "window/mouse_routing.h"

namespace {

constexpr int FadeMilliseconds = 200;

RECT windowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

ScreenPoint placeOf(HWND window) {
    const RECT r = windowRect(window);
    return {r.left, r.top};
}

void moveWindow(HWND window, ScreenPoint place) {
    SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void raiseWindow(HWND window) {
    // HWND_TOP raises a window only within its own band: a clock that is not topmost stays below
    // the topmost windows.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void setTopmost(HWND window, bool on) {
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

bool ClockOnDesktop::CreateFrame(const std::wstring& programFolder, const DisplayGeometry& geometry) {
    framePicture_ = LoadFramePicture(programFolder, geometry.scale, clock_);
    if (!framePicture_) return false;
    clockImage_ = geometry.clockImage;
    SetWindowPos(clock_, nullptr, 0, 0, framePicture_->Width(), framePicture_->Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame_ = std::make_unique<FrameWindow>(static_cast<FrameMouse&>(*this));
    // The frame window starts in the same band as the clock window; otherwise other windows could
    // come between the two.
    const bool topmost = (GetWindowLongPtrW(clock_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    return frame_->Create(windowRect(clock_), topmost);
}

bool ClockOnDesktop::ChangeScale(const std::wstring& programFolder, const DisplayGeometry& geometry,
                                 const ScreenRect& window) {
    auto picture = LoadFramePicture(programFolder, geometry.scale, clock_);
    if (!picture) return false;
    framePicture_ = std::move(picture);
    clockImage_ = geometry.clockImage;
    for (HWND each : {clock_, frame_ ? frame_->Handle() : nullptr})
        if (each)
            SetWindowPos(each, nullptr, window.left, window.top, window.Width(), window.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    // At rest the frame shows its picture in full under the clock.
    if (!composite_ && IsWindowVisible(clock_)) ShowPlainFrame(255);
    return true;
}

void ClockOnDesktop::FadeIn(const std::function<void()>& underWay) {
    // The frame decoded once, for the composite and then the rest picture,
    // which is made while the fade is under way.
    fadeFrame_ = framePicture_->Picture();
    FadeInClock(*this, FadeMilliseconds, [&] {
        underWay();
        restPicture_ = std::make_unique<FramePicture>(*fadeFrame_);
        fadeFrame_.reset();
    });
    // Has no effect once the callback has run; it frees the bitmap if the fade returns without
    // calling it.
    fadeFrame_.reset();
}

void ClockOnDesktop::FadeOut() {
    if (frame_ && IsWindowVisible(clock_)) FadeOutClock(*this, FadeMilliseconds);
}

void ClockOnDesktop::MoveToCorner(Corner corner, const ScreenRect& monitor) {
    const RECT r = windowRect(clock_);
    MoveTo(CornerPlace(corner, monitor, r.right - r.left, r.bottom - r.top));
}

void ClockOnDesktop::MoveTo(ScreenPoint place) {
    MoveFrame(place);
    MoveClock(place);
}

void ClockOnDesktop::SetStayOnTop(bool on) {
    if (frame_) setTopmost(frame_->Handle(), on);
    setTopmost(clock_, on);
}

void ClockOnDesktop::PressOnClockWindow(MouseButton button, int x, int y) {
    Press(RouteClockWindowPress(x, y, clockImage_), button);
}

void ClockOnDesktop::FrameMouseDown(MouseButton button, int x, int y) {
    Press(RouteFramePress(x, y), button);
}

void ClockOnDesktop::Press(const RoutedPress& press, MouseButton button) {
    if (button == MouseButton::Right)
        return owner_.OpenMenuAt(RaiseAndPlaceMenu(*this, press, owner_.PageOrAlarmVisible()));
    drag_.Press(*this, *this, press.source, button, press.x, press.y);
}

void ClockOnDesktop::MouseMoved() { drag_.Move(*this, *this); }

void ClockOnDesktop::MouseReleased() { drag_.Release(*this, *this); }

void ClockOnDesktop::CaptureLost() { drag_.CaptureLost(*this, *this); }

void ClockOnDesktop::ComposeFrameAndClock() {
    if (!framePicture_) return;
    const Bitmap32& frame = fadeFrame_ ? *fadeFrame_ : framePicture_->Picture();
    const Bitmap32* clock = owner_.ClockImage();
    // Without a clock image the composite is the frame alone. The leading :: picks the free
    // function, which this method's own name would otherwise hide.
    composite_ = std::make_unique<FramePicture>(
        clock ? ::ComposeFrameAndClock(frame, *clock, clockImage_.left, clockImage_.top) : frame);
}

void ClockOnDesktop::ShowComposite(uint8_t alpha) {
    if (frame_ && composite_) composite_->Show(frame_->Handle(), alpha);
}

void ClockOnDesktop::ShowPlainFrame(uint8_t alpha) {
    composite_.reset();
    // The picture made during the fade-in serves once and is then released; later calls build a
    // new one from framePicture_.
    if (frame_ && restPicture_) restPicture_->Show(frame_->Handle(), alpha);
    else if (frame_ && framePicture_) FramePicture(framePicture_->Picture()).Show(frame_->Handle(), alpha);
    restPicture_.reset();
}


void ClockOnDesktop::SetClockAlpha(bool on, uint8_t value) {
    // The colour key is passed every time because the flags replace the earlier ones; without it
    // the key-coloured pixels would show. When LWA_ALPHA is left out, value has no effect: the
    // drag passes (true, 0) to make the window invisible and (false, 255) to bring it back.
    SetLayeredWindowAttributes(clock_, ToColourRef(KeyColour), value, LWA_COLORKEY | (on ? LWA_ALPHA : 0));
}

void ClockOnDesktop::ShowClock() { ShowWindow(clock_, SW_SHOW); }

void ClockOnDesktop::HideClock() { ShowWindow(clock_, SW_HIDE); }

void ClockOnDesktop::BringClockToFront() { raiseWindow(clock_); }

void ClockOnDesktop::ShowFrame() {
    if (frame_) ShowWindow(frame_->Handle(), SW_SHOWNA);
}

void ClockOnDesktop::BringFrameToFront() {
    if (frame_) raiseWindow(frame_->Handle());
}

ScreenPoint ClockOnDesktop::ClockPlace() { return placeOf(clock_); }

// With no frame window this gives the clock's own place, so Drag::Release, which moves the clock
// here and stores the place, leaves it where it is.
ScreenPoint ClockOnDesktop::FramePlace() { return frame_ ? placeOf(frame_->Handle()) : ClockPlace(); }

void ClockOnDesktop::MoveClock(ScreenPoint place) { moveWindow(clock_, place); }

void ClockOnDesktop::MoveFrame(ScreenPoint place) {
    if (frame_) moveWindow(frame_->Handle(), place);
}

void ClockOnDesktop::DispatchPending() { ProcessMessages(); }

void ClockOnDesktop::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

uint64_t ClockOnDesktop::Milliseconds() { return pump_.MonotonicMilliseconds(); }

ScreenPoint ClockOnDesktop::Pointer() {
    POINT p{};
    GetCursorPos(&p);
    return {p.x, p.y};
}

void ClockOnDesktop::CaptureMouse() {
    if (frame_) SetCapture(frame_->Handle());
}

void ClockOnDesktop::ReleaseMouse() {
    // The capture may have passed to another window, which must keep it. Drag::Release clears
    // dragging_ before it calls this, so a CaptureLost set off here does not release a second
    // time.
    if (frame_ && GetCapture() == frame_->Handle()) ReleaseCapture();
}

bool ClockOnDesktop::ButtonDown(MouseButton button) {
    const int key = button == MouseButton::Left ? VK_LBUTTON : button == MouseButton::Middle ? VK_MBUTTON : VK_RBUTTON;
    // The high bit means down. GetKeyState follows the messages this thread has taken from its
    // queue: a release handled while the drag waited reads as up, and one still queued reads as
    // down until it is taken out.
    return (GetKeyState(key) & 0x8000) != 0;
}
