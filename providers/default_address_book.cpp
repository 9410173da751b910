/*
 * Picks the path from the setting or the home folder, and hands out a loaded book read-only, only
 * once loading has succeeded.
 */
#include "default_address_book.h"

#include <cstdlib>

#include "plat/system.h"

std::string DefaultAddressBookPath() {
  // A setting that is present but empty counts as unset.
  if (std::optional<std::string> setting = plat::GetSetting("PLOV_ADDRESS_BOOK"); setting && !setting->empty())
    return *setting;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.plov/kontakter.vcf";
}

std::shared_ptr<const ContactBook> OpenContactBook(const std::string& path) {
  auto book = std::make_shared<ContactBook>();
  if (!LoadContactBook(path, *book)) return nullptr;
  return book;
}
