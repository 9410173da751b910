// The phonebook store: which file is the current phonebook, and every
// operation on its records. Each operation opens the file exclusively for its
// own duration (another process holding it makes it fail with CannotOpen at
// once) and replaces the file only by a complete new copy.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "fax_records.h"
#include "plat/types.h"
#include "store/phonebook_file.h"
#include "store/phonebook_info.h"

// How an individual entry or a group is written.
enum class StoreMode : std::int32_t {
  AppendNew = 0,      // a new record, appended
  ReplaceSame = 1,    // the old record is dropped and the new one appended
  ReplaceRenamed = 2  // as ReplaceSame; group members naming the old entry follow it
};

// --- Store state --------------------------------------------------------------
extern std::u16string currentPhonebookPath;  // up to 360 characters
extern std::u16string phonebookIniPath;      // <Windows directory>/TFD.INI
extern std::int32_t noPhonebook;             // 1: no usable current phonebook

// Makes path current for the following operations without remembering it.
void UsePhonebookPath(std::u16string_view path);
// Makes path current and writes it to the settings file. No check of the
// file. False, after a message, when the settings file cannot be written.
bool SetCurrentPhonebook(std::u16string_view path, plat::Wnd owner = plat::NoWnd);
// Creates the file anew (readable and writable by the user only), writes the
// text and one 0x0A byte, and puts it in place whole. False on failure, and
// when another program holds the file beyond the wait.
bool WriteLineFile(std::u16string_view path, std::string_view ansiText);

// Called when the complete new copy lies beside the phonebook, right before
// it replaces it. Tests stop a process here.
extern void (*beforePhonebookReplace)();

// --- Operations that show their own messages (1, or 0 after a message) -------
int ValidateCurrentPhonebook(plat::Wnd owner);
// Appends one display line per record to the list box, in file order, with
// item data IndividualItem or GroupItem.
int LoadPhonebookList(plat::Wnd dialog, int listId);
// Whether the list LoadPhonebookList fills would hold `line` (LB_FINDSTRINGEXACT:
// equal without regard to case), found without filling it, by the same walk
// and with the same messages.
int FindListedLine(plat::Wnd owner, std::u16string_view line, bool& found);

enum ExpandPurpose { ExpandToMemberList = 0, ExpandToSelection = 1 };
// Adds the display lines of the named group's members to the list box. For
// ExpandToSelection each added member also becomes a placeholder recipient
// at the same index of selection/selectionInfo (the phonebook dialog's
// selection list), at most MaxRecipients in all.
int ExpandGroup(plat::Wnd dialog, int listId, std::u16string_view groupName, int purpose,
                RecipientList* selection = nullptr, PhonebookInfo* selectionInfo = nullptr);

// --- Operations that leave the message to the caller ---------------------------
// The recipient's name and number are set from the line in every case.
PhonebookStatus LookupEntry(std::u16string_view line, FaxRecipient& recipient, PhonebookInfo& info);
// An empty oldLine means none: the record is appended.
PhonebookStatus StoreEntry(std::u16string_view oldLine, const FaxRecipient& recipient, const PhonebookInfo& info,
                           StoreMode mode);
// record is built by EncodeGroupRecord.
PhonebookStatus StoreGroup(std::u16string_view oldLine, std::string_view record, StoreMode mode);
// kind is the list item data: IndividualItem or GroupItem.
PhonebookStatus DeleteRecord(std::u16string_view line, int kind);

// --- Messages and the file dialog ----------------------------------------------
enum PhonebookErrorKind { ErrorCannotOpen = 1, ErrorNotFound = 4, ErrorBadFormat = 5 };
// An error box: the kind's prefix followed by the path. A book that could
// not be opened (kinds ErrorCannotOpen and ErrorNotFound) is said to be in
// use, read-only or missing when its latest open found it so.
void ShowPhonebookError(plat::Wnd owner, std::u16string_view path, std::u16string_view caption, int kind);

// True, after the read-only message with the file's name, when the current
// phonebook is one this user may read but not write: a change is refused
// before anything is asked or touched.
bool RefuseChangeOfReadOnlyPhonebook(plat::Wnd owner, std::u16string_view caption);

enum ChoosePurpose { ChooseNew = 0, ChooseOpen = 1, ChooseSaveAs = 2, ChooseConvert = 3 };
// The open (ChooseOpen) or save dialog for a phonebook file; name holds the
// initial name and receives the chosen path. 1, or 0 when cancelled.
int ChoosePhonebookFile(plat::Wnd owner, std::u16string& name, int purpose);
