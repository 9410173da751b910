// Groups: expanding a group into its members' display lines, and keeping the
// members in step with renamed and deleted entries.
#include <cstring>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "store/phonebook_members.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"
#include "store/phonebook_walk.h"
#include "text8.h"

namespace {

constexpr char16_t AddCaption[] = u"Lägg till mottagare i listan";

bool Matches(std::string_view field, const char* text) { return ASCIIstrcmpi(std::string(field).c_str(), text) == 0; }

std::u16string WideField(std::string_view field) {
  // At most 30 characters are converted; the returned count sets the length, so no terminator is
  // needed.
  char16_t wide[31];
  const int n = plat::AnsiToWide(field.data(), static_cast<int>(field.size()), wide, 30);
  return std::u16string(wide, static_cast<std::size_t>(n));
}

// The group record from start (its 0x02) to recordEnd (its 0x04) with its
// members changed.
void AppendChangedGroup(std::string& out, const char* start, const char* recordEnd, const MemberChange& change) {
  // Each ReadField() moves p on past the field it returns, so the calls must follow the record's
  // order: the group name, then name and number in turn.
  const char* p = start + 1;
  out += GroupStart;
  out += ReadField(p, recordEnd);
  out += FieldEnd;
  while (p < recordEnd) {
    const std::string_view name = ReadField(p, recordEnd);
    if (p >= recordEnd) {
      // A name without its number: kept as it is.
      out += name;
      out += FieldEnd;
      break;
    }
    const std::string_view number = ReadField(p, recordEnd);
    // Both fields must match; a member with the same name but another number stays.
    if (Matches(name, change.oldName) && Matches(number, change.oldNumber)) {
      // A null newName means deletion: the pair is left out, and a group that loses its last
      // member remains as a name without members.
      if (!change.newName) continue;
      out += change.newName;
      out += FieldEnd;
      out += change.newNumber;
      out += FieldEnd;
    } else {
      out += name;
      out += FieldEnd;
      out += number;
      out += FieldEnd;
    }
  }
  out += RecordEnd;
}

}  // namespace

// Copies the bytes and rewrites only the group records among them. Individual records pass through
// unchanged, so renaming or deleting the entry itself is up to the caller.
std::string FollowMemberReferences(std::string_view bytes, const MemberChange& change) {
  std::string out;
  out.reserve(bytes.size());
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    if (*p != GroupStart) {
      out += *p++;
      continue;
    }
    const char* recordEnd = FindRecordEnd(p + 1, end);
    // A group without its end cannot be rewritten; the append after the loop copies it and all
    // that follows as it stands.
    if (!recordEnd) break;
    AppendChangedGroup(out, p, recordEnd, change);
    p = recordEnd + 1;
  }
  out.append(p, static_cast<std::size_t>(end - p));
  return out;
}

int ExpandGroup(plat::Wnd dialog, int listId, std::u16string_view groupName, int purpose, RecipientList* selection,
                PhonebookInfo* selectionInfo) {
  const bool toSelection = purpose == ExpandToSelection;
  if (toSelection && selection->count >= MaxRecipients) return 0;
  const std::string name = ToPhonebookText(groupName, 30);
  return WalkListedRecords(dialog, name.c_str(), [&](const char* record, const char* end) {
    const char* recordEnd = FindRecordEnd(record, end);
    const char* p = record;
    ReadField(p, recordEnd);
    while (p < recordEnd) {
      if (toSelection && selection->count >= MaxRecipients) {
        plat::MessageBox(dialog,
                         u"Antalet mottagare i listan har uppnått den övre gränsen på 50 poster.\n"
                         u"Vissa poster har inte lagts till.",
                         AddCaption, plat::MB_OK | plat::MB_ICONWARNING);
        break;
      }
      const std::u16string memberName = WideField(ReadField(p, recordEnd));
      const std::u16string memberNumber = WideField(ReadField(p, recordEnd));
      const std::u16string line = FormatEntryLine(memberName, memberNumber);
      const bool listed =
          plat::SendDlgItemMessage(dialog, listId, plat::LB_FINDSTRINGEXACT, static_cast<plat::WParam>(-1),
                                   reinterpret_cast<plat::LParam>(line.c_str())) != plat::LB_ERR;
      if (listed) {
        if (!toSelection) continue;
        const std::u16string question = u"Namn: " + memberName + u"\nFaxnr: " + memberNumber +
                                        u"\n\nMottagaren finns redan i listan.\nVill du fortfarande lägga till den?";
        if (plat::MessageBox(dialog, question, AddCaption, plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES)
          continue;
      }
      plat::SendDlgItemMessage(dialog, listId, plat::LB_INSERTSTRING, static_cast<plat::WParam>(-1),
                               reinterpret_cast<plat::LParam>(line.c_str()));
      if (toSelection) {
        const int index = selection->count++;
        selection->entries[index] = DefaultFaxRecipient;
        ClearPhonebookInfo(selectionInfo[index]);
        selectionInfo[index].fromPhonebook = 1;
      }
    }
    return false;  // only the first group of that name
  });
}
