// The phonebook file: its statuses, magics and control bytes, the check of a
// file's version, and the display lines that name its records in lists.
#pragma once
#include <string>
#include <string_view>

#include "plat/system.h"

// The result of every phonebook operation; it decides the message shown.
enum class PhonebookStatus : int {
  Ok = 0,
  CannotOpen = 1,
  NoMemory = 2,
  DiskError = 3,
  NotFound = 4,
  BadFormat = 5,
  Version0000 = 6,
  Version1000 = 7
};

// "Ok", "CannotOpen"... as the administrators' command prints them.
const char* PhonebookStatusName(PhonebookStatus status);

constexpr int PhonebookMagicBytes = 34;
constexpr char PhonebookMagic[] = "LORIM_TESK_TYBO_FAX_DATA_FILE_2000";
constexpr char PhonebookMagic1000[] = "LORIM_TESK_TYBO_FAX_DATA_FILE_1000";
constexpr char PhonebookMagic0000[] = "LORIM_TESK_TYBO_FAX_DATA_FILE_0000";

constexpr char EntryStart = 0x01;
constexpr char GroupStart = 0x02;
constexpr char FieldEnd = 0x03;
constexpr char RecordEnd = 0x04;

// Every read of a phonebook goes through a buffer of at most this size; a
// record must fit in it whole.
constexpr long PhonebookChunkBytes = 16384;

// Item data of the phonebook lists.
constexpr int IndividualItem = 1;
constexpr int GroupItem = 2;

// True when path is at least 5 characters long and ends in ".TFD" (any case).
bool HasPhonebookExtension(std::u16string_view path);
// True when name ends in ".TFD" (any case), however short it is.
bool EndsWithPhonebookExtension(std::u16string_view name);

// How long an open waits while another program holds a phonebook or its
// settings file, before it gives up and says the file is in use (tests
// shorten it).
constexpr int PhonebookLockWaitMs = 3000;
extern int phonebookLockWaitMs;

// What an operation does to a phonebook: reads it (a book this user may not
// write is opened for reading), or changes it.
enum class PhonebookUse { Read, Change };

// Opens a phonebook exclusively, waiting a bounded time while it is held.
// Why the latest failed open failed is kept for its message.
plat::File OpenPhonebookFile(std::u16string_view path, PhonebookUse use);
// Why the latest open of path failed; None when the latest open of a
// phonebook was of another path or succeeded.
plat::FileFailure PhonebookOpenFailure(std::u16string_view path);

// Checks the extension, opens the file exclusively (for reading and writing,
// or for reading when that is all this user may) and compares its first 34
// bytes with the magics.
PhonebookStatus CheckPhonebookFile(std::u16string_view path);
// Reads the magic from the current position of an open file and leaves the
// file open behind it.
PhonebookStatus CheckPhonebookFile(plat::File& file);

// Opens a phonebook for one record operation: resets its attributes, checks
// it as above and leaves it open, exclusively, behind the magic. Every status
// other than Ok and CannotOpen becomes BadFormat (older versions included).
// A change of a book this user may not write is CannotOpen before anything
// is touched.
PhonebookStatus OpenCheckedPhonebook(std::u16string_view path, plat::File& file, PhonebookUse use);

// "name <number>" and "[name]".
std::u16string FormatEntryLine(std::u16string_view name, std::u16string_view faxNumber);
std::u16string FormatGroupLine(std::u16string_view name);
// Splits "name <number>": the name is everything before the last blank, the
// number what stands between the "<" after it and the final ">".
void SplitEntryLine(std::u16string_view line, std::u16string& name, std::u16string& faxNumber);
// The text between the leading "[" and the first "]".
std::u16string SplitGroupLine(std::u16string_view line);
