// Windows: text, enabling and showing, owners and parents, properties,
// styles and rectangles, destruction and the default message handling.
#include <algorithm>

#include "plat/agent.h"
#include "plat/shell.h"
#include "window_system.h"

namespace plat {
namespace detail {

LResult DefaultHandling(Window& self, unsigned msg, WParam wParam, LParam lParam) {
  switch (msg) {
    case WM_SETTEXT: {
      const auto* text = reinterpret_cast<const char16_t*>(lParam);
      // The text is copied, so the sender's string need not outlive the call; a null pointer
      // clears the text.
      self.text = text ? text : u"";
      return 1;
    }
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char16_t*>(lParam);
      if (!buffer || wParam == 0) return 0;
      // wParam counts the whole buffer including the terminator, and the zero check above keeps
      // wParam - 1 from wrapping. With a text of 5 characters and wParam 4, 3 are copied, the
      // terminator goes to index 3 and 3 is returned.
      std::size_t length = std::min<std::size_t>(self.text.size(), wParam - 1);
      std::copy_n(self.text.begin(), length, buffer);
      buffer[length] = u'\0';
      return static_cast<LResult>(length);
    }
    case WM_GETTEXTLENGTH: return static_cast<LResult>(self.text.size());
    case WM_KEYDOWN:
      // F1 in a control asks its dialog (or page) for help on that control.
      if (wParam == VK_F1 && !self.isDialog && self.parent != NoWnd) {
        HelpInfo info{self.id, self.handle};
        SendMessage(self.parent, WM_HELP, 0, reinterpret_cast<LParam>(&info));
      }
      return 0;
    default: return 0;
  }
}

void NotifyParent(const Window& control, unsigned code) {
  SendMessage(control.parent, WM_COMMAND, MakeWParam(static_cast<unsigned>(control.id), code),
              static_cast<LParam>(control.handle));
}

}  // namespace detail

bool IsWindow(Wnd wnd) { return detail::Find(wnd) != nullptr; }

// WM_DESTROY goes out while the window and its children can still be found by handle; then the
// children go, the parent's links are cut and the table entry is removed.
bool DestroyWindow(Wnd wnd) {
  // Keeps the Window object alive to the end of the function, since window is still read after
  // message handlers have run.
  detail::DeliveryScope scope;
  detail::Window* window = detail::Find(wnd);
  if (!window) return false;
  SendMessage(wnd, WM_DESTROY, 0, 0);
  // Iterates over a copy: each child erases itself from window->children on its way out, which
  // would invalidate iterators into the original.
  for (Wnd child : std::vector<Wnd>(window->children)) DestroyWindow(child);
  if (detail::Window* parent = detail::Find(window->parent)) {
    std::erase(parent->children, wnd);
    if (parent->focus == wnd) parent->focus = NoWnd;
  }
  // Read before Remove; the agent hears only of windows without a parent, once the handle is out
  // of the table.
  const bool topLevel = window->parent == NoWnd;
  detail::Remove(wnd);
  if (topLevel) GetUserAgent()->destroyed(wnd);
  return true;
}

bool SetWindowText(Wnd wnd, std::u16string_view text) {
  if (!IsWindow(wnd)) return false;
  // A view need not end in a terminator, but WM_SETTEXT passes a bare pointer. The default
  // handling therefore stops at the first embedded null character.
  std::u16string terminated(text);
  return SendMessage(wnd, WM_SETTEXT, 0, reinterpret_cast<LParam>(terminated.c_str())) != 0;
}

int GetWindowText(Wnd wnd, char16_t* buffer, int bufferChars) {
  if (!buffer || bufferChars <= 0) return 0;
  buffer[0] = u'\0';
  return static_cast<int>(
      SendMessage(wnd, WM_GETTEXT, static_cast<WParam>(bufferChars), reinterpret_cast<LParam>(buffer)));
}

std::u16string GetWindowText(Wnd wnd) {
  // One extra place for the terminator: a text of 3 gets 4 places, WM_GETTEXT copies 3, and the
  // resize drops the terminator again.
  std::u16string text(static_cast<std::size_t>(GetWindowTextLength(wnd)) + 1, u'\0');
  int length = GetWindowText(wnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(std::max(length, 0)));
  return text;
}

int GetWindowTextLength(Wnd wnd) { return static_cast<int>(SendMessage(wnd, WM_GETTEXTLENGTH, 0, 0)); }

// The result is the earlier disabled state, not success; false also stands for an unknown handle.
bool EnableWindow(Wnd wnd, bool enable) {
  detail::Window* window = detail::Find(wnd);
  if (!window) return false;
  bool wasDisabled = !window->enabled;
  if (window->enabled == enable) return wasDisabled;
  // A window that cannot take input loses the focus, as on the real system.
  if (!enable && GetFocus() == wnd) SetFocus(NoWnd);
  // Set before WM_ENABLE so that a handler asking IsWindowEnabled sees the new state.
  window->enabled = enable;
  SendMessage(wnd, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  return window && window->enabled;
}

bool ShowWindow(Wnd wnd, int command) {
  detail::Window* window = detail::Find(wnd);
  if (!window) return false;
  bool wasVisible = window->visible;
  // Any command but SW_HIDE counts as showing; a repeat of the current state sends no message.
  bool show = command != SW_HIDE;
  if (wasVisible == show) return wasVisible;
  if (!show && GetFocus() == wnd) SetFocus(NoWnd);
  window->visible = show;
  SendMessage(wnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
  return wasVisible;
}

// A child of a hidden dialog is not visible even with its own flag set. The walk follows parents,
// not owners, so a hidden owner does not hide its dialog.
bool IsWindowVisible(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window) return false;
  for (; window; window = detail::Find(window->parent)) {
    if (!window->visible) return false;
  }
  return true;
}

Wnd GetParent(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window) return NoWnd;
  return window->parent != NoWnd ? window->parent : window->owner;
}

Wnd GetOwner(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  return window ? window->owner : NoWnd;
}

std::uint32_t GetWindowStyle(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window) return 0;
  // The state bits follow EnableWindow and ShowWindow, not the template.
  std::uint32_t style = window->style & ~(WS_VISIBLE | WS_DISABLED);
  if (window->visible) style |= WS_VISIBLE;
  if (!window->enabled) style |= WS_DISABLED;
  return style;
}

Rect GetClientRect(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window) return {};
  return {0, 0, window->rect.width(), window->rect.height()};
}

bool SetProp(Wnd wnd, std::u16string_view name, void* value) {
  detail::Window* window = detail::Find(wnd);
  if (!window) return false;
  // Stores the bare pointer, replacing an earlier value of that name; the map never frees what it
  // points to.
  window->properties[std::u16string(name)] = value;
  return true;
}

void* GetProp(Wnd wnd, std::u16string_view name) {
  const detail::Window* window = detail::Find(wnd);
  if (!window) return nullptr;
  auto it = window->properties.find(std::u16string(name));
  return it == window->properties.end() ? nullptr : it->second;
}

void* RemoveProp(Wnd wnd, std::u16string_view name) {
  detail::Window* window = detail::Find(wnd);
  if (!window) return nullptr;
  auto it = window->properties.find(std::u16string(name));
  if (it == window->properties.end()) return nullptr;
  void* value = it->second;
  window->properties.erase(it);
  return value;
}

}  // namespace plat
