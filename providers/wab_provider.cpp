// WAB32.DLL of our own: WABOpen opens the vCard file the program names, or
// the user's default vCard address book for an empty name. A file that
// gives no card fails the open; the program then tells the user.
#include <algorithm>
#include <string>

#include "address_book_interfaces.h"
#include "book_objects.h"
#include "counted_object.h"
#include "default_address_book.h"
#include "plat/text.h"

namespace {

class WabBuffers final : public Counted<mapi::WabObject> {
 public:
  mapi::Result AllocateBuffer(std::uint32_t size, void** buffer) override {
    if (!buffer) return mapi::CallFailed;
    *buffer = AllocateProviderBuffer(size);
    return *buffer ? mapi::Success : mapi::CallFailed;
  }
  mapi::Result FreeBuffer(void* buffer) override {
    FreeProviderBuffer(buffer);
    return mapi::Success;
  }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) mapi::Result WABOpen(mapi::AddrBook** book, mapi::WabObject** wab,
                                                                       mapi::WabParam* parameters, std::uint32_t) {
  if (!book || !wab) return mapi::CallFailed;
  *book = nullptr;
  *wab = nullptr;
  const char* file = parameters ? parameters->szFileName : nullptr;
  const std::string path = file && *file ? plat::ToUtf8(plat::AnsiToWide(file)) : DefaultAddressBookPath();
  std::shared_ptr<const ContactBook> contacts = OpenContactBook(path);
  if (!contacts) return mapi::NotFound;
  *book = NewVcardAddressBook(std::move(contacts));
  *wab = new WabBuffers;
  return mapi::Success;
}

// Where the default address book is looked for, for the program's message
// when it cannot be opened.
extern "C" __attribute__((visibility("default"))) std::uint32_t DefaultAddressBookFile(char* buffer,
                                                                                       std::uint32_t size) {
  const std::string path = DefaultAddressBookPath();
  if (buffer && size > 0) {
    const std::size_t length = std::min<std::size_t>(path.size(), size - 1);
    path.copy(buffer, length);
    buffer[length] = '\0';
  }
  return static_cast<std::uint32_t>(path.size());
}
