// Message maps: a static table per dialog class that routes commands,
// notifications and window messages to member functions. A class's table
// names its base class's table, which is searched after it.
//
//   const plat::MessageMap& CSourceDlg::GetMessageMap() const {
//     static const plat::MessageMap map(Dialog::GetMessageMap(), {
//         plat::MapNotification(1056, plat::CBN_SELCHANGE, &CSourceDlg::OnSelChangeType),
//         plat::MapCommand(1058, &CSourceDlg::OnHelp),
//         plat::MapMessage(plat::WM_VKEYTOITEM, &CSourceDlg::OnVKeyToItem)});
//     return map;
//   }
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "plat/export.h"
#include "plat/types.h"
#include "plat/window.h"

namespace plat {

class Dialog;

enum class MessageKind {
  Command,       // WM_COMMAND from control `id` with notification 0 (a click)
  Notification,  // WM_COMMAND from control `id` with notification `code`
  Message        // the window message `message`
};

struct MessageEntry {
  MessageKind kind;
  unsigned message = 0;  // Message
  int id = 0;            // Command, Notification
  unsigned code = 0;     // Notification
  // Commands and notifications answer 1 (handled); messages their own result.
  std::function<LResult(Dialog&, WParam, LParam)> handler;
};

class PLAT_API MessageMap {
 public:
  // The root table (no base).
  explicit MessageMap(std::initializer_list<MessageEntry> entries);
  MessageMap(const MessageMap& base, std::initializer_list<MessageEntry> entries);

  // The entry for a message, searching this table then the bases; null if none.
  const MessageEntry* Find(unsigned msg, WParam wParam) const;

 private:
  const MessageMap* base_ = nullptr;
  std::vector<MessageEntry> entries_;
};

template <class D>
MessageEntry MapCommand(int id, void (D::*handler)()) {
  return {MessageKind::Command, WM_COMMAND, id, 0, [handler](Dialog& d, WParam, LParam) -> LResult {
            (static_cast<D&>(d).*handler)();
            return 1;
          }};
}

template <class D>
MessageEntry MapNotification(int id, unsigned code, void (D::*handler)()) {
  return {MessageKind::Notification, WM_COMMAND, id, code, [handler](Dialog& d, WParam, LParam) -> LResult {
            (static_cast<D&>(d).*handler)();
            return 1;
          }};
}

template <class D>
MessageEntry MapMessage(unsigned msg, LResult (D::*handler)(WParam, LParam)) {
  return {MessageKind::Message, msg, 0, 0, [handler](Dialog& d, WParam wParam, LParam lParam) -> LResult {
            return (static_cast<D&>(d).*handler)(wParam, lParam);
          }};
}

}  // namespace plat
