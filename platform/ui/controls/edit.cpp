// Edit control: text, caret and selection, limit, read-only and password
// masking. Every change of the text is followed by EN_CHANGE; the dialogs'
// filters rely on that even for changes made from code.
#include <algorithm>

#include "control_classes.h"
#include "plat/controls.h"
#include "plat/shell.h"

namespace plat::detail {
namespace {

constexpr int DefaultLimit = 30000;
constexpr int LargestLimit = 0x7FFFFFFE;

class EditClass : public WindowClass {
 public:
  explicit EditClass(std::uint32_t style)
      : style_(style), readOnly_((style & ES_READONLY) != 0), passwordChar_((style & ES_PASSWORD) ? u'*' : u'\0') {}

  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    clampSelection(self);
    switch (msg) {
      case WM_SETTEXT:
        self.text = TextArg(lParam);
        start_ = end_ = 0;
        NotifyIfAlive(self.handle, EN_CHANGE);
        return 1;
      case EM_SETSEL: setSelection(self, IndexArg(wParam), static_cast<int>(lParam)); return 0;
      case EM_GETSEL:
        if (auto* start = reinterpret_cast<int*>(wParam)) *start = start_;
        if (auto* end = reinterpret_cast<int*>(lParam)) *end = end_;
        return static_cast<LResult>(MakeWParam(start_, end_));
      case EM_REPLACESEL: replaceSelection(self, TextArg(lParam)); return 0;
      case EM_LIMITTEXT:
        limit_ = wParam == 0 ? LargestLimit : static_cast<int>(std::min<WParam>(wParam, LargestLimit));
        return 0;
      case EM_GETLIMITTEXT: return limit_;
      case EM_SETREADONLY: readOnly_ = wParam != 0; return 1;
      case EM_SETPASSWORDCHAR: passwordChar_ = static_cast<char16_t>(wParam); return 0;
      case EM_GETPASSWORDCHAR: return passwordChar_;
      case WM_CHAR: type(self, static_cast<char16_t>(wParam)); return 0;
      case WM_PASTE:
        if (!readOnly_) replaceSelection(self, TextArg(lParam));
        return 0;
      case WM_KEYDOWN:
        if (wParam != VK_DELETE) return DefaultHandling(self, msg, wParam, lParam);
        if (!readOnly_) deleteForward(self);
        return 0;
      default: return DefaultHandling(self, msg, wParam, lParam);
    }
  }

 private:
  bool multiLine() const { return (style_ & ES_MULTILINE) != 0; }
  int length(const Window& self) const { return static_cast<int>(self.text.size()); }

  // A line break of a multi-line text is deleted as one character.
  bool lineBreakBefore(const Window& self, int position) const {
    return multiLine() && position >= 2 && position <= length(self) && self.text.compare(position - 2, 2, u"\r\n") == 0;
  }

  // The text may have been set around the messages (window creation).
  void clampSelection(const Window& self) {
    end_ = std::clamp(end_, 0, length(self));
    start_ = std::clamp(start_, 0, end_);
  }

  void setSelection(const Window& self, int start, int end) {
    if (start < 0) {
      start_ = end_;
      return;
    }
    if (end < 0) end = length(self);
    if (start > end) std::swap(start, end);
    start_ = std::min(start, length(self));
    end_ = std::min(end, length(self));
  }

  // Puts text in place of the selection with the caret after it.
  void replace(Window& self, std::u16string_view text) {
    self.text.replace(start_, end_ - start_, text);
    start_ = end_ = start_ + static_cast<int>(text.size());
  }

  // Inserted text is cut to what the limit leaves room for, and a single-line
  // control takes only the first line.
  void replaceSelection(Window& self, std::u16string_view text) {
    if (!multiLine()) text = text.substr(0, text.find_first_of(u"\r\n"));
    const int room = std::max(0, limit_ - (length(self) - (end_ - start_)));
    const bool cut = static_cast<int>(text.size()) > room;
    if (cut) text = text.substr(0, room);
    replace(self, text);
    const Wnd handle = self.handle;
    if (cut) NotifyIfAlive(handle, EN_MAXTEXT);
    NotifyIfAlive(handle, EN_CHANGE);
  }

  void type(Window& self, char16_t c) {
    if (readOnly_) {
      MessageBeep(0);
      return;
    }
    if (c == VK_BACK) {
      if (start_ == end_ && start_ == 0) return;
      if (start_ == end_) start_ -= lineBreakBefore(self, start_) ? 2 : 1;
      replace(self, u"");
      NotifyIfAlive(self.handle, EN_CHANGE);
      return;
    }
    std::u16string_view insert;
    if (c == VK_RETURN && multiLine() && (style_ & ES_WANTRETURN)) {
      insert = u"\r\n";
    } else if (c < 0x20) {
      return;
    } else if ((style_ & ES_NUMBER) && !IsCharDigit(c)) {
      MessageBeep(0);
      return;
    } else {
      insert = std::u16string_view(&c, 1);
    }
    if (length(self) - (end_ - start_) + static_cast<int>(insert.size()) > limit_) {
      NotifyIfAlive(self.handle, EN_MAXTEXT);
      return;
    }
    replace(self, insert);
    NotifyIfAlive(self.handle, EN_CHANGE);
  }

  void deleteForward(Window& self) {
    if (start_ == end_) {
      if (end_ == length(self)) return;
      end_ += lineBreakBefore(self, end_ + 2) ? 2 : 1;
    }
    replace(self, u"");
    NotifyIfAlive(self.handle, EN_CHANGE);
  }

  const std::uint32_t style_;
  bool readOnly_;
  char16_t passwordChar_;
  int limit_ = DefaultLimit;
  int start_ = 0, end_ = 0;  // the selection, start <= end; the caret is at end
};

}  // namespace

std::unique_ptr<WindowClass> CreateEditClass(std::uint32_t style) { return std::make_unique<EditClass>(style); }

}  // namespace plat::detail
