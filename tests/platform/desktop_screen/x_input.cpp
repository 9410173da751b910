/*
 * Finds windows on an X server by title and sends them keys and clicks through XTEST. The
 * constructor opens the connection and leaves a message in error_ when that fails, and the
 * lookups, focus and typing check it before they touch display_. A caller looks up a window id,
 * gives that window the focus and then types, because fake key events name no window and go to the
 * one holding the focus. Requests that touch windows of other processes run under an ErrorTrap,
 * since such a window may vanish between two calls.
 */
#include "x_input.h"

// Before Xlib, whose macros (None, Bool) would spoil it.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <optional>

namespace screen_test {
namespace {

// The window's title: the toolkit's UTF-8 one, else the plain one.
std::optional<std::string> TitleOf(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // The length 4096 counts 32-bit units, so up to 16384 bytes are read. A property of another type
  // comes back without items but with an allocated buffer, so it is freed before the type decides.
  if (XGetWindowProperty(display, window, netName, 0, 4096, False, utf8, &type, &format, &items, &after, &data) ==
          Success &&
      data) {
    std::string title(reinterpret_cast<char*>(data), items);
    XFree(data);
    if (type == utf8) return title;
  }
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || !name) return std::nullopt;
  std::string title(name);
  XFree(name);
  return title;
}

// While it lives, an X error (the window went away meanwhile) is counted
// instead of ending the process, as Xlib's own handler would.
class ErrorTrap {
 public:
  // Xlib has one error handler for the whole process, and the count is shared too: a nested trap
  // would reset the count of the outer one.
  explicit ErrorTrap(Display* display) : display_(display), previous_(XSetErrorHandler(&Count)) { errors() = 0; }
  ~ErrorTrap() {
    // Errors of requests still under way must reach Count before the earlier handler is back.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  // After the requests: whether one failed.
  bool failed() {
    // Xlib buffers requests and errors arrive later. The round trip makes sure that every earlier
    // request has been answered before the count is read.
    XSync(display_, False);
    return errors() > 0;
  }

 private:
  // Static, because Xlib calls the handler as a plain function without a user argument.
  static int& errors() {
    static int count = 0;
    return count;
  }
  static int Count(Display*, XErrorEvent*) {
    ++errors();
    return 0;
  }
  Display* display_;
  XErrorHandler previous_;
};

}  // namespace

XInput::XInput() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    error_ = "no X display (DISPLAY)";
    return;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  // Without XTEST the connection stays open until the destructor; only error_ marks it as
  // unusable.
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) error_ = "the X server has no XTEST extension";
}

XInput::~XInput() {
  if (display_) XCloseDisplay(display_);
}

unsigned long XInput::window(std::string_view title) const { return findTopLevel(title, true); }

unsigned long XInput::windowTitledFrom(std::string_view start) const { return findTopLevel(start, false); }

unsigned long XInput::findTopLevel(std::string_view title, bool wholeTitle) const {
  if (!error_.empty()) return 0;
  // Windows of other processes come and go while they are looked at.
  ErrorTrap trap(display_);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // Only direct children of the root are looked at, which is where top-level windows lie when no
  // window manager puts them into frames.
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
  // XQueryTree lists the bottom window first, so the loop runs from count - 1 down to 0, and a
  // count of 0 gives no pass.
  Window found = 0;
  // Topmost first: the newest of windows with one title.
  for (unsigned i = count; i-- > 0 && !found;) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    std::optional<std::string> shown = TitleOf(display_, children[i]);
    if (shown && (wholeTitle ? *shown == title : shown->starts_with(title))) found = children[i];
  }
  if (children) XFree(children);
  return found;
}

bool XInput::focus(unsigned long window) {
  if (!error_.empty() || !window) return false;
  ErrorTrap trap(display_);
  // The server refuses the focus to a window that is not viewable. Even without an error the focus
  // is read back, as another client may hold it.
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  if (trap.failed()) return false;
  Window focused = 0;
  int revert = 0;
  XGetInputFocus(display_, &focused, &revert);
  return focused == window;
}

// Only queues the events; the callers synchronise once after their last stroke.
void XInput::stroke(unsigned long keysym, unsigned long modifierKeysym) {
  const KeyCode key = XKeysymToKeycode(display_, keysym);
  if (!key) {
    ADD_FAILURE() << "the X server's keyboard has no key for " << XKeysymToString(keysym);
    return;
  }
  // A character on the key's second level needs Shift.
  if (!modifierKeysym && XkbKeycodeToKeysym(display_, key, 0, 0) != keysym) modifierKeysym = XK_Shift_L;
  // For 'A' the key's first level is 'a', so Shift is held around it; for 'a' the levels agree and
  // no modifier is sent.
  const KeyCode modifier = modifierKeysym ? XKeysymToKeycode(display_, modifierKeysym) : 0;
  if (modifier) XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, False, CurrentTime);
  if (modifier) XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
}

void XInput::type(std::string_view text) {
  if (!error_.empty()) return;
  // ASCII characters are their own key symbols.
  for (const char c : text) stroke(static_cast<unsigned char>(c), 0);
  XSync(display_, False);
}

void XInput::press(const char* keyName, bool withAlt) {
  if (!error_.empty()) return;
  const KeySym keysym = XStringToKeysym(keyName);
  if (keysym == NoSymbol) {
    ADD_FAILURE() << "no X key named " << keyName;
    return;
  }
  stroke(keysym, withAlt ? XK_Alt_L : 0);
  XSync(display_, False);
}

void XInput::click(unsigned long window, double x, double y) {
  ErrorTrap trap(display_);
  XWindowAttributes attributes;
  if (!error_.empty() || !XGetWindowAttributes(display_, window, &attributes) || trap.failed()) {
    ADD_FAILURE() << "no window to click into";
    return;
  }
  int rootX = 0, rootY = 0;
  Window child = 0;
  // XTEST moves the pointer in root coordinates. In a window 200 wide, x = 0.5 becomes 100 and is
  // then shifted by the window's position.
  XTranslateCoordinates(display_, window, attributes.root, static_cast<int>(x * attributes.width),
                        static_cast<int>(y * attributes.height), &rootX, &rootY, &child);
  // Screen -1 means the one the pointer is on. The button events go to whatever window lies under
  // the pointer.
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  XSync(display_, False);
}

}  // namespace screen_test
