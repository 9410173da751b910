#include "store/phonebook_file.h"

#include <cstring>

#include "plat/text.h"

const char* PhonebookStatusName(PhonebookStatus status) {
  switch (status) {
    case PhonebookStatus::Ok: return "Ok";
    case PhonebookStatus::CannotOpen: return "CannotOpen";
    case PhonebookStatus::NoMemory: return "NoMemory";
    case PhonebookStatus::DiskError: return "DiskError";
    case PhonebookStatus::NotFound: return "NotFound";
    case PhonebookStatus::BadFormat: return "BadFormat";
    case PhonebookStatus::Version0000: return "Version0000";
    case PhonebookStatus::Version1000: return "Version1000";
  }
  return "BadFormat";
}

bool EndsWithPhonebookExtension(std::u16string_view name) {
  constexpr std::u16string_view extension = u".TFD";
  if (name.size() < extension.size()) return false;
  const std::u16string_view tail = name.substr(name.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i) {
    char16_t c = tail[i];
    // Folding only a to z by hand keeps the result independent of the locale.
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
    if (c != extension[i]) return false;
  }
  return true;
}

bool HasPhonebookExtension(std::u16string_view path) { return path.size() >= 5 && EndsWithPhonebookExtension(path); }

int phonebookLockWaitMs = PhonebookLockWaitMs;

namespace {
struct OpenFailure {
  std::u16string path;
  plat::FileFailure failure = plat::FileFailure::None;
};
OpenFailure latestFailure;
}  // namespace

plat::File OpenPhonebookFile(std::u16string_view path, PhonebookUse use) {
  plat::File file =
      plat::File::openWaiting(path, plat::FileAccess::ReadWrite, plat::FileCreate::OpenExisting, phonebookLockWaitMs);
  // A book shared by the office may be read by all and written by its keeper only.
  if (!file && file.failure() == plat::FileFailure::Denied && use == PhonebookUse::Read)
    file = plat::File::openWaiting(path, plat::FileAccess::Read, plat::FileCreate::OpenExisting, phonebookLockWaitMs);
  latestFailure = {std::u16string(path), file.failure()};
  return file;
}

plat::FileFailure PhonebookOpenFailure(std::u16string_view path) {
  return latestFailure.path == path ? latestFailure.failure : plat::FileFailure::None;
}

PhonebookStatus CheckPhonebookFile(std::u16string_view path) {
  if (!HasPhonebookExtension(path)) return PhonebookStatus::BadFormat;
  plat::File file = OpenPhonebookFile(path, PhonebookUse::Read);
  if (!file) return PhonebookStatus::CannotOpen;
  return CheckPhonebookFile(file);
}

PhonebookStatus CheckPhonebookFile(plat::File& file) {
  char magic[PhonebookMagicBytes];
  long got = 0;
  while (got < PhonebookMagicBytes) {
    const long n = file.read(magic + got, PhonebookMagicBytes - got);
    // A file shorter than the magic ends here, as does a read error; an empty file is therefore
    // BadFormat.
    if (n <= 0) return PhonebookStatus::BadFormat;
    got += n;
  }
  if (std::memcmp(magic, PhonebookMagic, PhonebookMagicBytes) == 0) return PhonebookStatus::Ok;
  if (std::memcmp(magic, PhonebookMagic1000, PhonebookMagicBytes) == 0) return PhonebookStatus::Version1000;
  if (std::memcmp(magic, PhonebookMagic0000, PhonebookMagicBytes) == 0) return PhonebookStatus::Version0000;
  return PhonebookStatus::BadFormat;
}

PhonebookStatus OpenCheckedPhonebook(std::u16string_view path, plat::File& file, PhonebookUse use) {
  plat::SetFileAttributesNormal(path);
  if (!HasPhonebookExtension(path)) return PhonebookStatus::BadFormat;
  file = OpenPhonebookFile(path, use);
  if (!file) return PhonebookStatus::CannotOpen;
  if (CheckPhonebookFile(file) != PhonebookStatus::Ok) {
    file.close();
    return PhonebookStatus::BadFormat;
  }
  return PhonebookStatus::Ok;
}

std::u16string FormatEntryLine(std::u16string_view name, std::u16string_view faxNumber) {
  // A view need not end in a terminator, which %s relies on, hence the copies.
  const std::u16string n(name), f(faxNumber);
  return plat::FormatW(u"%s %c%s%c", n.c_str(), u'<', f.c_str(), u'>');
}

std::u16string FormatGroupLine(std::u16string_view name) {
  const std::u16string n(name);
  return plat::FormatW(u"%c%s%c", u'[', n.c_str(), u']');
}

void SplitEntryLine(std::u16string_view line, std::u16string& name, std::u16string& faxNumber) {
  // Searching from the end lets names contain blanks: "Anna Berg <123>" splits into "Anna Berg"
  // and "<123>", which the next steps strip to "123". A line without a blank gives an empty name.
  const std::size_t blank = line.rfind(u' ');
  name = blank == std::u16string_view::npos ? std::u16string() : std::u16string(line.substr(0, blank));
  std::u16string_view rest = blank == std::u16string_view::npos ? line : line.substr(blank + 1);
  if (const std::size_t open = rest.find(u'<'); open != std::u16string_view::npos) rest.remove_prefix(open + 1);
  if (const std::size_t close = rest.rfind(u'>'); close != std::u16string_view::npos) rest = rest.substr(0, close);
  faxNumber = std::u16string(rest);
}

std::u16string SplitGroupLine(std::u16string_view line) {
  if (!line.empty() && line.front() == u'[') line.remove_prefix(1);
  // When there is no "]", find() returns npos and substr() takes the whole rest.
  return std::u16string(line.substr(0, line.find(u']')));
}
