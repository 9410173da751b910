#include "store/phonebook_replace.h"

#include <string>

#include "plat/text.h"
#include "store/phonebook_store.h"

PhonebookStatus ReplacePhonebookFile(std::u16string_view path, const plat::File* locked,
                                     const std::function<PhonebookStatus(plat::File& copy)>& write) {
  const std::u16string target = plat::ResolveLinks(path);
  if (locked && !locked->isAt(target)) return PhonebookStatus::CannotOpen;
  // Unnamed until whole: a kill or a failure leaves nothing beside the book.
  // A new book is the user's alone (it holds passwords); a replaced one
  // keeps the rights its keeper gave it.
  plat::NewFile copy(plat::ToUtf8(target), 0600);
  if (!copy.isOpen()) return PhonebookStatus::DiskError;
  if (plat::FileExists(target) && !copy.file().takeAccessOf(target)) return PhonebookStatus::DiskError;
  const PhonebookStatus status = write(copy.file());
  if (status != PhonebookStatus::Ok) return status;
  if (beforePhonebookReplace) beforePhonebookReplace();
  // A locked phonebook stays locked until the new copy has taken its place.
  return copy.putInPlace() ? PhonebookStatus::Ok : PhonebookStatus::DiskError;
}
