// Writing the current phonebook: additions are appended; every change or
// deletion builds a complete new copy beside the phonebook, which then
// replaces it in one step, so that the phonebook is at every instant the old
// file or the new one.
#include <optional>

#include "plat/system.h"
#include "store/phonebook_chunks.h"
#include "store/phonebook_members.h"
#include "store/phonebook_records.h"
#include "store/phonebook_replace.h"
#include "store/phonebook_store.h"

namespace {

struct Target {
  std::string name;
  // An empty number is still a number: only nullopt makes CopyWithout pass null to FindRecord,
  // which then looks for a group.
  std::optional<std::string> faxNumber;  // none: a group
};

Target EntryTarget(std::u16string_view line) {
  std::u16string name, number;
  SplitEntryLine(line, name, number);
  return {ToPhonebookText(name, 30), ToPhonebookText(number, 30)};
}

Target GroupTarget(std::u16string_view line) { return {ToPhonebookText(SplitGroupLine(line), 30), std::nullopt}; }

// The one change made in place, without a copy. Nothing looks for an existing record of the same
// name, so appending one twice stores it twice.
PhonebookStatus Append(std::string_view record) {
  plat::File file;
  if (const PhonebookStatus status = OpenCheckedPhonebook(currentPhonebookPath, file, PhonebookUse::Change);
      status != PhonebookStatus::Ok) {
    return status;
  }
  const std::int64_t oldSize = file.size();
  if (oldSize < 0 || !file.seek(oldSize)) return PhonebookStatus::DiskError;
  if (!file.write(record.data(), static_cast<long>(record.size()))) {
    // A partial record would be carried along by every later rewrite.
    file.truncate(oldSize);
    return PhonebookStatus::DiskError;
  }
  return PhonebookStatus::Ok;
}

// Holds views and raw pointers, not copies: whatever newRecord and members point to must live
// until RewritePhonebook returns. firstOnly and members are not meant to be combined, because
// after the first hit chunks are copied as read, and a group split between two of them would not
// be followed.
struct Rewrite {
  Target drop;                          // the records to leave out
  bool firstOnly = false;               // stop at the first one, copy the rest
  std::optional<MemberChange> members;  // groups follow a renamed or deleted entry
  std::string_view newRecord;           // appended at the end, when not empty
};

// Copies the phonebook into `copy` without the records to drop.
PhonebookStatus CopyWithout(plat::File& phonebook, plat::File& copy, const Rewrite& rewrite) {
  ChunkReader chunks(phonebook, PhonebookChunkBytes);
  if (!chunks.ok()) return PhonebookStatus::NoMemory;
  const char* faxNumber = rewrite.drop.faxNumber ? rewrite.drop.faxNumber->c_str() : nullptr;
  bool copyRest = false;
  phonebook.seek(0);
  while (chunks.read()) {
    const char* retainedEnd = chunks.end();
    if (!copyRest) {
      const char* lastStart = nullptr;
      if (const char* found =
              FindRecord(chunks.data(), chunks.size(), rewrite.drop.name.c_str(), faxNumber, &lastStart)) {
        // found lies just after the start byte, so the copy stops one byte earlier. With the start
        // byte at offset 120 and its 0x04 at 180, found is 121, bytes 0 to 119 are kept and
        // reading resumes at 181. FindRecordEnd cannot be null here, as FindRecord returns
        // complete records only.
        retainedEnd = found - 1;
        chunks.rereadFrom(FindRecordEnd(found, chunks.end()) + 1);
        copyRest = rewrite.firstOnly;
      } else if (const char* cut = chunks.cutRecord(lastStart)) {
        // A cut record that already starts the chunk can't be completed by reading again from it;
        // going on would repeat the same read forever.
        if (cut == chunks.data()) return PhonebookStatus::NoMemory;
        retainedEnd = cut;
        chunks.rereadFrom(cut);
      }
    }
    std::string_view retained(chunks.data(), static_cast<std::size_t>(retainedEnd - chunks.data()));
    std::string changed;
    // retained ends at a record start or at the chunk's end, so a group cut by the chunk is seen
    // whole in a later pass. changed owns the bytes that retained then views, and must outlive the
    // write.
    if (rewrite.members) {
      changed = FollowMemberReferences(retained, *rewrite.members);
      retained = changed;
    }
    if (!copy.write(retained.data(), static_cast<long>(retained.size()))) return PhonebookStatus::DiskError;
  }
  // The loop also ends on a read error; without this check a shortened copy would replace the
  // phonebook.
  if (chunks.failed()) return PhonebookStatus::DiskError;
  if (!rewrite.newRecord.empty() &&
      !copy.write(rewrite.newRecord.data(), static_cast<long>(rewrite.newRecord.size()))) {
    return PhonebookStatus::DiskError;
  }
  return copy.flush() ? PhonebookStatus::Ok : PhonebookStatus::DiskError;
}

// A target that matches nothing is no error: everything is copied, newRecord is still appended and
// the result is Ok. phonebook stays open until the copy is in place.
PhonebookStatus RewritePhonebook(const Rewrite& rewrite) {
  plat::File phonebook;
  if (const PhonebookStatus status = OpenCheckedPhonebook(currentPhonebookPath, phonebook, PhonebookUse::Change);
      status != PhonebookStatus::Ok) {
    return status;
  }
  return ReplacePhonebookFile(currentPhonebookPath, &phonebook,
                              [&](plat::File& copy) { return CopyWithout(phonebook, copy, rewrite); });
}

}  // namespace

PhonebookStatus StoreEntry(std::u16string_view oldLine, const FaxRecipient& recipient, const PhonebookInfo& info,
                           StoreMode mode) {
  const std::string record = EncodeEntryRecord(recipient, info);
  if (mode == StoreMode::AppendNew || oldLine.empty()) return Append(record);
  Rewrite rewrite{.drop = EntryTarget(oldLine), .newRecord = record};
  const std::string newName(RecipientText(recipient.name, FaxTextField));
  const std::string newNumber(RecipientText(recipient.faxNumber, FaxTextField));
  if (mode == StoreMode::ReplaceRenamed) {
    // These pointers refer to strings inside rewrite.drop and to the two locals, so rewrite must
    // not be moved or copied elsewhere and drop must not change from here on.
    rewrite.members =
        MemberChange{rewrite.drop.name.c_str(), rewrite.drop.faxNumber->c_str(), newName.c_str(), newNumber.c_str()};
  }
  return RewritePhonebook(rewrite);
}

// Both replace modes act alike here, since members refer to entries and never to groups. Every
// group of the old name is dropped, not just the first.
PhonebookStatus StoreGroup(std::u16string_view oldLine, std::string_view record, StoreMode mode) {
  if (mode == StoreMode::AppendNew || oldLine.empty()) return Append(record);
  return RewritePhonebook({.drop = GroupTarget(oldLine), .newRecord = record});
}

// Of several groups with the same name only the first in the file goes, while an entry's
// duplicates all go, together with the group members naming it.
PhonebookStatus DeleteRecord(std::u16string_view line, int kind) {
  if (kind == GroupItem) return RewritePhonebook({.drop = GroupTarget(line), .firstOnly = true});
  Rewrite rewrite{.drop = EntryTarget(line)};
  rewrite.members = MemberChange{rewrite.drop.name.c_str(), rewrite.drop.faxNumber->c_str(), nullptr, nullptr};
  return RewritePhonebook(rewrite);
}
