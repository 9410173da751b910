// MAPI32.DLL of our own: a session whose address book is the user's default
// vCard address book. A book that cannot be read is told to the user, since
// the program logs on with its user interface allowed and shows nothing of
// its own for a failed logon.
#include <string>

#include "address_book_interfaces.h"
#include "book_objects.h"
#include "counted_object.h"
#include "default_address_book.h"
#include "plat/shell.h"
#include "plat/text.h"

namespace {

class Session final : public Counted<mapi::MapiSession> {
 public:
  explicit Session(std::shared_ptr<const ContactBook> book) : book_(std::move(book)) {}
  mapi::Result OpenAddressBook(mapi::WindowParam, const void*, std::uint32_t, mapi::AddrBook** book) override {
    if (!book) return mapi::CallFailed;
    *book = NewVcardAddressBook(book_);
    return mapi::Success;
  }
  mapi::Result Logoff(mapi::WindowParam, std::uint32_t, std::uint32_t) override { return mapi::Success; }

 private:
  std::shared_ptr<const ContactBook> book_;
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) mapi::Result MAPIInitialize(void*) { return mapi::Success; }

__attribute__((visibility("default"))) void MAPIUninitialize() {}

__attribute__((visibility("default"))) mapi::Result MAPILogonEx(mapi::WindowParam parent, const char*, const char*,
                                                                std::uint32_t flags, mapi::MapiSession** session) {
  if (!session) return mapi::CallFailed;
  *session = nullptr;
  const std::string path = DefaultAddressBookPath();
  std::shared_ptr<const ContactBook> book = OpenContactBook(path);
  if (!book) {
    if (flags & mapi::MAPI_LOGON_UI)
      plat::MessageBox(static_cast<plat::Wnd>(parent),
                       plat::FormatW(u"Det gick inte att läsa adressboken %s.\nAnge en vCard-fil eller en mapp med "
                                     u"vCard-filer med inställningen PLOV_ADDRESS_BOOK.",
                                     plat::FromUtf8(path).c_str()),
                       u"Adressbok", plat::MB_OK | plat::MB_ICONERROR);
    return mapi::NotFound;
  }
  *session = new Session(std::move(book));
  return mapi::Success;
}

__attribute__((visibility("default"))) mapi::Result MAPIAllocateBuffer(std::uint32_t size, void** buffer) {
  if (!buffer) return mapi::CallFailed;
  *buffer = AllocateProviderBuffer(size);
  return *buffer ? mapi::Success : mapi::CallFailed;
}

__attribute__((visibility("default"))) std::uint32_t MAPIFreeBuffer(void* buffer) {
  FreeProviderBuffer(buffer);
  return 0;
}

}  // extern "C"
