// The records and interfaces of the address books as the import program
// calls them and the providers serve them: Extended MAPI (library
// MAPI32.DLL) and the Windows Address Book (WAB32.DLL or the library the
// registry names). Both are loaded at run time; only the methods the
// program uses are declared, in the order the interfaces publish them. All
// text is 8-bit ANSI.
#pragma once
#include <cstddef>
#include <cstdint>

namespace mapi {

using Result = std::int32_t;  // negative: failure; zero or positive: success
using PropTag = std::uint32_t;
using WindowParam = std::uintptr_t;  // the parent window as the interfaces take it

constexpr Result Success = 0;
constexpr Result NotFound = static_cast<Result>(0x8004010F);
constexpr Result UserCancel = static_cast<Result>(0x80040113);
constexpr Result CallFailed = static_cast<Result>(0x80004005);
constexpr Result ErrorsReturned = 0x00040380;  // some properties came back as errors

constexpr PropTag PR_DISPLAY_NAME = 0x3001001E;
constexpr PropTag PR_PRIMARY_FAX_NUMBER = 0x3A23001E;
constexpr PropTag PR_BUSINESS_FAX_NUMBER = 0x3A24001E;
constexpr PropTag PR_HOME_FAX_NUMBER = 0x3A25001E;
constexpr PropTag PR_ENTRYID = 0x0FFF0102;
constexpr PropTag PR_OBJECT_TYPE = 0x0FFE0003;
constexpr std::uint32_t PT_ERROR = 0x000A;
constexpr std::uint32_t PropType(PropTag tag) { return tag & 0xFFFF; }
constexpr std::uint32_t PropId(PropTag tag) { return tag >> 16; }

constexpr std::uint32_t MAPI_MAILUSER = 6;
constexpr std::uint32_t MAPI_DISTLIST = 8;
constexpr std::uint32_t MAPI_TO = 1;
constexpr std::uint32_t MAPI_LOGON_UI = 0x00000001;
constexpr std::uint32_t MAPI_EXTENDED = 0x00000020;
constexpr std::uint32_t MAPI_NO_MAIL = 0x00008000;
constexpr std::uint32_t MAPI_LOGOFF_UI = 0x00000001;
constexpr std::uint32_t DIALOG_MODAL = 0x00000001;
constexpr std::int32_t BOOKMARK_BEGINNING = 0;

struct EntryId {
  std::uint8_t flags[4];
  std::uint8_t ab[1];  // the provider's bytes, as many as the size says
};

struct Binary {
  std::uint32_t cb;
  std::uint8_t* lpb;
};

union PropData {
  std::int32_t l;
  char* lpszA;
  Binary bin;
  Result err;
  std::int64_t li;  // keeps the union 8 bytes wide in both widths
};

struct PropValue {
  PropTag ulPropTag;
  std::uint32_t dwAlignPad;
  PropData Value;
};

struct PropTagArray {
  std::uint32_t cValues;
  PropTag aulPropTag[1];  // cValues of them
};
constexpr std::size_t PropTagArraySize(std::uint32_t count) {
  return offsetof(PropTagArray, aulPropTag) + count * sizeof(PropTag);
}

struct Row {
  std::uint32_t ulAdrEntryPad;
  std::uint32_t cValues;
  PropValue* lpProps;
};

struct RowSet {
  std::uint32_t cRows;
  Row aRow[1];  // cRows of them
};

struct AdrEntry {
  std::uint32_t ulReserved1;
  std::uint32_t cValues;
  PropValue* rgPropVals;
};

struct AdrList {
  std::uint32_t cEntries;
  AdrEntry aEntries[1];  // cEntries of them
};
constexpr std::size_t AdrListSize(std::uint32_t count) {
  return offsetof(AdrList, aEntries) + count * sizeof(AdrEntry);
}

// The parameters of the address dialog.
struct AdrParm {
  std::uint32_t cbABContEntryID;
  EntryId* lpABContEntryID;
  std::uint32_t ulFlags;
  void* lpReserved;
  std::uint32_t ulHelpContext;
  char* lpszHelpFileName;
  void* lpfnABSDI;
  void* lpfnDismiss;
  void* lpvDismissContext;
  char* lpszCaption;
  char* lpszNewEntryTitle;
  char* lpszDestWellsTitle;
  std::uint32_t cDestFields;
  std::uint32_t nDestFieldFocus;
  char** lppszDestTitles;
  std::uint32_t* lpulDestComps;
  void* lpContRestriction;
  void* lpHierRestriction;
};

class Unknown {
 public:
  virtual Result QueryInterface(const void* interfaceId, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~Unknown() = default;
};

class MapiProp : public Unknown {
 public:
  virtual Result GetProps(const PropTagArray* tags, std::uint32_t flags, std::uint32_t* count, PropValue** values) = 0;

 protected:
  ~MapiProp() = default;
};

class MapiTable : public Unknown {
 public:
  virtual Result SetColumns(const PropTagArray* columns, std::uint32_t flags) = 0;
  virtual Result SeekRow(std::int32_t bookmark, std::int32_t rowCount, std::int32_t* rowsSought) = 0;
  virtual Result QueryRows(std::int32_t rowCount, std::uint32_t flags, RowSet** rows) = 0;

 protected:
  ~MapiTable() = default;
};

// A distribution list opened by its entry identifier.
class MapiContainer : public MapiProp {
 public:
  virtual Result GetContentsTable(std::uint32_t flags, MapiTable** table) = 0;

 protected:
  ~MapiContainer() = default;
};

class AddrBook : public MapiProp {
 public:
  virtual Result OpenEntry(std::uint32_t idSize, const EntryId* id, const void* interfaceId, std::uint32_t flags,
                           std::uint32_t* objectType, Unknown** object) = 0;
  virtual Result CompareEntryIDs(std::uint32_t idSize1, const EntryId* id1, std::uint32_t idSize2, const EntryId* id2,
                                 std::uint32_t flags, std::uint32_t* same) = 0;
  virtual Result Address(WindowParam parent, AdrParm* parameters, AdrList** entries) = 0;

 protected:
  ~AddrBook() = default;
};

class MapiSession : public Unknown {
 public:
  virtual Result OpenAddressBook(WindowParam parent, const void* interfaceId, std::uint32_t flags, AddrBook** book) = 0;
  virtual Result Logoff(WindowParam parent, std::uint32_t flags, std::uint32_t reserved) = 0;

 protected:
  ~MapiSession() = default;
};

class WabObject : public Unknown {
 public:
  virtual Result AllocateBuffer(std::uint32_t size, void** buffer) = 0;
  virtual Result FreeBuffer(void* buffer) = 0;

 protected:
  ~WabObject() = default;
};

// The parameter block of WABOpen: 16 bytes in the 32-bit build.
struct WabParam {
  std::uint32_t cbSize;
  WindowParam hwnd;
  char* szFileName;  // empty: the default address book
  std::uint32_t ulFlags;
};
static_assert(sizeof(void*) != 4 || sizeof(WabParam) == 16);

// The entry points, looked up by these names.
using MapiInitializeProc = Result (*)(void* parameters);
using MapiUninitializeProc = void (*)();
using MapiLogonExProc = Result (*)(WindowParam parent, const char* profile, const char* password, std::uint32_t flags,
                                   MapiSession** session);
using MapiAllocateBufferProc = Result (*)(std::uint32_t size, void** buffer);
using MapiFreeBufferProc = std::uint32_t (*)(void* buffer);
using WabOpenProc = Result (*)(AddrBook** book, WabObject** wab, WabParam* parameters, std::uint32_t reserved);
// Our own providers' addition: where the default address book is looked
// for, in UTF-8, cut to fit size bytes with its terminator; the full length.
using DefaultAddressBookPathProc = std::uint32_t (*)(char* buffer, std::uint32_t size);

}  // namespace mapi
