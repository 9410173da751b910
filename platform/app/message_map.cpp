// Finding the entry of a message map for a message.
#include "plat/app/message_map.h"

namespace plat {

// Looks up message handlers through a chain of maps. Find searches a map's own entries in order
// before its base, so derived entries override inherited ones.
MessageMap::MessageMap(std::initializer_list<MessageEntry> entries) : entries_(entries) {}

// Keeps the base's address, not a copy, so the base must outlive this map.
MessageMap::MessageMap(const MessageMap& base, std::initializer_list<MessageEntry> entries)
    : base_(&base), entries_(entries) {}

const MessageEntry* MessageMap::Find(unsigned msg, WParam wParam) const {
  for (const MessageMap* map = this; map; map = map->base_) {
    for (const MessageEntry& entry : map->entries_) {
      switch (entry.kind) {
        case MessageKind::Message:
          if (entry.message == msg) return &entry;
          break;
        case MessageKind::Command:
        case MessageKind::Notification:
          // The low word holds the control id, the high word the notification code; both must
          // match.
          if (msg == WM_COMMAND && LoWord(wParam) == static_cast<std::uint16_t>(entry.id) &&
              HiWord(wParam) == entry.code)
            return &entry;
          break;
      }
    }
  }
  return nullptr;
}

}  // namespace plat
