// Keyboard and mouse on the test's X server for the windows of other
// processes (the import program's): a window is found by its title and
// typed or clicked into through the XTEST extension, as a person would.
#pragma once
#include <string>
#include <string_view>

using Display = struct _XDisplay;

namespace screen_test {

class XInput {
 public:
  // On the display DISPLAY names; error() says why not when it is not there
  // or lacks XTEST.
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;
  const std::string& error() const { return error_; }

  // The shown top-level window titled `title` (or whose title begins with
  // `start`), 0 when there is none.
  unsigned long window(std::string_view title) const;
  unsigned long windowTitledFrom(std::string_view start) const;
  // Gives the window the keyboard focus; false when it did not take it.
  bool focus(unsigned long window);
  // Types the ASCII text.
  void type(std::string_view text);
  // Presses and releases one key by its X name ("Return", "Tab", "a"), with
  // Alt held when asked.
  void press(const char* keyName, bool withAlt = false);
  // A click of the left button at a point of the window, given as fractions
  // of its width and height: where a control of the window's template lies,
  // whatever the size of its font.
  void click(unsigned long window, double x, double y);

 private:
  unsigned long findTopLevel(std::string_view title, bool wholeTitle) const;
  void stroke(unsigned long keysym, unsigned long modifierKeysym);

  Display* display_ = nullptr;
  std::string error_;
};

}  // namespace screen_test
