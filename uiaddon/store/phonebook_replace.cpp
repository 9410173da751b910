#include "store/phonebook_replace.h"

#include <string>

#include "store/phonebook_store.h"

PhonebookStatus ReplacePhonebookFile(std::u16string_view path, const plat::File* locked,
                                     const std::function<PhonebookStatus(plat::File& copy)>& write) {
  const std::u16string target = plat::ResolveLinks(path);
  if (locked && !locked->isAt(target)) return PhonebookStatus::CannotOpen;
  const std::u16string temporary = PhonebookTemporaryPath(target);
  // Whatever lies at the temporary path is never trusted: a file left by a
  // killed process or a link planted there is removed, not written through.
  plat::File copy = plat::File::open(temporary, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                     plat::FileCreate::CreateFresh);
  if (!copy) return PhonebookStatus::DiskError;
  PhonebookStatus status = copy.takeAccessOf(target) ? write(copy) : PhonebookStatus::DiskError;
  copy.close();
  if (status == PhonebookStatus::Ok) {
    if (beforePhonebookReplace) beforePhonebookReplace();
    // A locked phonebook stays locked until the new copy has taken its place.
    if (!plat::MoveFileReplace(temporary, target)) status = PhonebookStatus::DiskError;
  }
  if (status != PhonebookStatus::Ok) plat::DeleteFile(temporary);
  return status;
}
