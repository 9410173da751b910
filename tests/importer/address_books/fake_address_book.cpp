// A MAPI and WAB library of our own for the tests, exporting the entry
// points the import program looks up.
#include "fake_address_book.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "address_book_interfaces.h"

namespace {

// What the tests set and read. It is replaced as a whole between rounds, which resets the counters
// and the call log together.
FakeAddressBook state;
// Addresses handed out and not yet freed. Kept outside state, so a reset does not forget buffers
// that are still in use.
std::set<void*> buffers;

// An entry of the book; its position in the book is its identity, used in members, in the chosen
// list and in entry ids.
struct Contact {
  std::string name;
  std::uint32_t objectType;
  // Not owned: the pointers lead to literals or to the static strings in MakeBook.
  const char* fax[3];                  // primary, business, home; nullptr: missing
  std::vector<std::uint32_t> members;  // distribution lists only
};

// The order must match the index constants of the header, such as FakeAnna and FakeSixty. The ten
// entries here take 0 to 9, so the customers appended below begin at 10, which FakeFirstCustomer
// has to equal.
std::vector<Contact> MakeBook() {
  std::vector<Contact> book = {
      {"Anna Berg", mapi::MAPI_MAILUSER, {"08-111", "08-111", nullptr}, {}},
      {"Bo Ek", mapi::MAPI_MAILUSER, {nullptr, nullptr, nullptr}, {}},
      {"Carl [Lind]", mapi::MAPI_MAILUSER, {"031 222", "031-333", "040-444"}, {}},
      {"Anna Berg", mapi::MAPI_MAILUSER, {"08-111", nullptr, nullptr}, {}},
      {"Dagmar Alexandra Wilhelmina Svensson", mapi::MAPI_MAILUSER, {nullptr, "+46 8 555", nullptr}, {}},
      {"Eva Ek", mapi::MAPI_MAILUSER, {nullptr, nullptr, " [ ] "}, {}},
      {"Möten", 3, {nullptr, nullptr, nullptr}, {}},
      {"Team", mapi::MAPI_DISTLIST, {}, {FakeAnna, FakeBo, FakeLoop}},
      {"Loop", mapi::MAPI_DISTLIST, {}, {FakeLoop, FakeTeam, FakeCarl}},
      {"Sextio", mapi::MAPI_DISTLIST, {}, {}},
  };
  // Static because the contacts keep pointers into these strings after the function has returned.
  static std::vector<std::string> numbers;
  // Sized before any pointer is taken: growing the vector later could move the strings and leave
  // earlier contacts with dangling numbers.
  numbers.resize(60);
  for (std::uint32_t i = 0; i < 60; ++i) {
    numbers[i] = "070-" + std::to_string(100 + i);
    // Looked up anew in each round, because the push_back below may move the whole book.
    book[FakeSixty].members.push_back(FakeFirstCustomer + i);
    book.push_back({"Kund " + std::to_string(i), mapi::MAPI_MAILUSER, {numbers[i].c_str(), nullptr, nullptr}, {}});
  }
  return book;
}

const std::vector<Contact>& Book() {
  static const std::vector<Contact> book = MakeBook();
  return book;
}

// Both the MAPI and the WAB allocators end here, so one counter covers them. The memory is zeroed,
// which QueryRows relies on for its empty row set, and a size of 0 still gives a buffer of its
// own.
void* Allocate(std::size_t size) {
  void* buffer = std::calloc(1, size ? size : 1);
  buffers.insert(buffer);
  ++state.liveBuffers;
  return buffer;
}

// Null is ignored. An address that is not in buffers, such as one freed twice, is counted in
// badFrees and never reaches std::free, so the test can report it instead of crashing.
void Free(void* buffer) {
  if (!buffer) return;
  if (buffers.erase(buffer) == 0) {
    ++state.badFrees;
    return;
  }
  --state.liveBuffers;
  std::free(buffer);
}

constexpr std::uint32_t IdSize = 8;

// An id is four zero bytes and then the index, lowest byte first: index 10 becomes 0 0 0 0 10 0 0
// 0.
void WriteId(std::uint8_t* bytes, std::uint32_t index) {
  std::memset(bytes, 0, IdSize);
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(index >> (8 * i));
}

// Checks size and pointer before reading any byte, and the range at the end, so after true the
// index can be used on Book() directly. On false it may hold an unusable value.
bool ReadId(std::uint32_t size, const mapi::EntryId* id, std::uint32_t& index) {
  if (size != IdSize || !id) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(id);
  index = 0;
  for (int i = 0; i < 4; ++i) index |= static_cast<std::uint32_t>(bytes[4 + i]) << (8 * i);
  return index < Book().size();
}

// One buffer with the values and, behind them, the bytes they point at.
mapi::PropValue* EntryValues(std::uint32_t index, const std::vector<mapi::PropTag>& tags) {
  const Contact& contact = Book()[index];
  const std::size_t head = tags.size() * sizeof(mapi::PropValue);
  // Room for the value array, one id and one name with its closing zero. As the pointers lead into
  // the same buffer, a single free releases everything.
  auto* values = static_cast<mapi::PropValue*>(Allocate(head + IdSize + contact.name.size() + 1));
  auto* extra = reinterpret_cast<std::uint8_t*>(values) + head;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    // A tag without a branch below keeps its zeroed value.
    values[i].ulPropTag = tags[i];
    if (tags[i] == mapi::PR_ENTRYID) {
      WriteId(extra, index);
      values[i].Value.bin = {IdSize, extra};
    } else if (tags[i] == mapi::PR_OBJECT_TYPE) {
      values[i].Value.l = static_cast<std::int32_t>(contact.objectType);
    } else if (tags[i] == mapi::PR_DISPLAY_NAME) {
      char* name = reinterpret_cast<char*>(extra + IdSize);
      std::memcpy(name, contact.name.c_str(), contact.name.size() + 1);
      values[i].Value.lpszA = name;
    }
  }
  return values;
}

// Reference counting shared by the fake's objects. The creator holds the first reference, and
// liveObjects follows construction and destruction, so a forgotten Release leaves it above zero.
template <typename Interface>
class Counted : public Interface {
 public:
  Counted() { ++state.liveObjects; }
  virtual ~Counted() { --state.liveObjects; }
  mapi::Result QueryInterface(const void*, void**) override { return mapi::CallFailed; }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    if (--references_ == 0) {
      // The destructor is virtual, so the derived ones run here and write their "Release" line to
      // the log; it thus appears when the last reference goes, not at each Release.
      delete this;
      return 0;
    }
    return references_;
  }

 private:
  std::uint32_t references_ = 1;
};

// A cursor over the members of one list. SetColumns decides which values a row carries, and each
// QueryRows moves one member on.
class Table final : public Counted<mapi::MapiTable> {
 public:
  explicit Table(std::uint32_t list) : list_(list) {}
  mapi::Result SetColumns(const mapi::PropTagArray* columns, std::uint32_t) override {
    // Copied, so the caller's array need not outlive the call.
    columns_.assign(columns->aulPropTag, columns->aulPropTag + columns->cValues);
    return mapi::Success;
  }
  // Only a rewind to the first row is supported; any other move fails.
  mapi::Result SeekRow(std::int32_t bookmark, std::int32_t rows, std::int32_t*) override {
    if (bookmark != mapi::BOOKMARK_BEGINNING || rows != 0) return mapi::CallFailed;
    position_ = 0;
    return mapi::Success;
  }
  // Serves one row at a time. Past the last member it still succeeds, with a row set whose count
  // is the zero from Allocate. The caller has to free that set too; a filled one comes with a
  // second buffer for its values.
  mapi::Result QueryRows(std::int32_t count, std::uint32_t, mapi::RowSet** rows) override {
    if (count != 1) return mapi::CallFailed;
    const auto& members = Book()[list_].members;
    *rows = static_cast<mapi::RowSet*>(Allocate(sizeof(mapi::RowSet)));
    if (position_ < members.size()) {
      (*rows)->cRows = 1;
      (*rows)->aRow[0].cValues = static_cast<std::uint32_t>(columns_.size());
      (*rows)->aRow[0].lpProps = EntryValues(members[position_++], columns_);
    }
    return mapi::Success;
  }

 private:
  std::uint32_t list_;
  std::vector<mapi::PropTag> columns_;
  std::size_t position_ = 0;
};

class Entry final : public Counted<mapi::MapiContainer> {
 public:
  explicit Entry(std::uint32_t index) : index_(index) {}
  mapi::Result GetProps(const mapi::PropTagArray* tags, std::uint32_t, std::uint32_t* count,
                        mapi::PropValue** values) override {
    const Contact& contact = Book()[index_];
    *count = tags->cValues;
    // Counts the name and each fax number present once, enough when a tag is asked for once; the
    // texts are packed one after another behind the value array.
    std::size_t bytes = tags->cValues * sizeof(mapi::PropValue) + contact.name.size() + 1;
    for (const char* fax : contact.fax) bytes += fax ? std::strlen(fax) + 1 : 0;
    *values = static_cast<mapi::PropValue*>(Allocate(bytes));
    char* text = reinterpret_cast<char*>(*values + tags->cValues);
    bool missing = false;
    for (std::uint32_t i = 0; i < tags->cValues; ++i) {
      const mapi::PropTag tag = tags->aulPropTag[i];
      const char* value = tag == mapi::PR_DISPLAY_NAME          ? contact.name.c_str()
                          : tag == mapi::PR_PRIMARY_FAX_NUMBER  ? contact.fax[0]
                          : tag == mapi::PR_BUSINESS_FAX_NUMBER ? contact.fax[1]
                          : tag == mapi::PR_HOME_FAX_NUMBER     ? contact.fax[2]
                                                                : nullptr;
      // Also reached for a tag this entry does not know. The upper 16 bits keep saying which
      // property was meant, while the lower 16, its type, turn into PT_ERROR.
      if (!value) {
        (*values)[i].ulPropTag = (tag & 0xFFFF0000u) | mapi::PT_ERROR;
        (*values)[i].Value.err = mapi::NotFound;
        missing = true;
        continue;
      }
      (*values)[i].ulPropTag = tag;
      std::strcpy(text, value);
      (*values)[i].Value.lpszA = text;
      text += std::strlen(value) + 1;
    }
    // ErrorsReturned still comes with a filled buffer, which the caller must read value by value
    // and free.
    return missing ? mapi::ErrorsReturned : mapi::Success;
  }
  mapi::Result GetContentsTable(std::uint32_t, mapi::MapiTable** table) override {
    if (Book()[index_].objectType != mapi::MAPI_DISTLIST) return mapi::CallFailed;
    // Logged before the table is made, so the tests can see how often, and in which order, lists
    // were opened.
    state.expanded.push_back(index_);
    *table = new Table(index_);
    return mapi::Success;
  }

 private:
  std::uint32_t index_;
};

class AddressBookObject final : public Counted<mapi::AddrBook> {
 public:
  ~AddressBookObject() override { state.calls.push_back("Release address book"); }
  mapi::Result GetProps(const mapi::PropTagArray*, std::uint32_t, std::uint32_t*, mapi::PropValue**) override {
    return mapi::CallFailed;
  }
  mapi::Result OpenEntry(std::uint32_t size, const mapi::EntryId* id, const void* interfaceId, std::uint32_t flags,
                         std::uint32_t* objectType, mapi::Unknown** object) override {
    std::uint32_t index = 0;
    // The fake insists on no interface id and no flags; then ReadId vouches for the index used
    // below.
    if (interfaceId || flags || !ReadId(size, id, index)) return mapi::NotFound;
    *objectType = Book()[index].objectType;
    *object = new Entry(index);
    return mapi::Success;
  }
  // Sizes are compared first, so memcmp runs only over ids of equal length.
  mapi::Result CompareEntryIDs(std::uint32_t size1, const mapi::EntryId* id1, std::uint32_t size2,
                               const mapi::EntryId* id2, std::uint32_t, std::uint32_t* same) override {
    *same = size1 == size2 && std::memcmp(id1, id2, size1) == 0;
    return mapi::Success;
  }
  // Records what it was passed before deciding anything, so a cancelled dialog can be examined as
  // well.
  mapi::Result Address(mapi::WindowParam parent, mapi::AdrParm* parameters, mapi::AdrList** entries) override {
    state.calls.push_back("Address");
    state.parent = parent;
    state.dialogFlags = parameters->ulFlags;
    state.caption = parameters->lpszCaption;
    state.newEntryTitle = parameters->lpszNewEntryTitle;
    state.wellsTitle = parameters->lpszDestWellsTitle;
    state.destFields = parameters->cDestFields;
    state.destFocus = parameters->nDestFieldFocus;
    state.destTitle = parameters->lppszDestTitles[0];
    state.destKind = parameters->lpulDestComps[0];
    if (*entries != nullptr) return mapi::CallFailed;  // the list must start empty
    if (state.cancelDialog) return mapi::UserCancel;
    // Nothing chosen is still a success: the list then has a count of 0 and must be freed. Each
    // chosen entry has its own buffer, so seven entries make eight buffers for the caller to free.
    const auto count = static_cast<std::uint32_t>(state.chosen.size());
    *entries = static_cast<mapi::AdrList*>(Allocate(mapi::AdrListSize(count)));
    (*entries)->cEntries = count;
    for (std::uint32_t i = 0; i < count; ++i) {
      (*entries)->aEntries[i].cValues = 3;
      (*entries)->aEntries[i].rgPropVals =
          EntryValues(state.chosen[i], {mapi::PR_OBJECT_TYPE, mapi::PR_DISPLAY_NAME, mapi::PR_ENTRYID});
    }
    return mapi::Success;
  }
};

class Session final : public Counted<mapi::MapiSession> {
 public:
  ~Session() override { state.calls.push_back("Release session"); }
  mapi::Result OpenAddressBook(mapi::WindowParam, const void* interfaceId, std::uint32_t flags,
                               mapi::AddrBook** book) override {
    state.calls.push_back("OpenAddressBook");
    if (interfaceId || flags) return mapi::CallFailed;
    *book = new AddressBookObject;
    return mapi::Success;
  }
  mapi::Result Logoff(mapi::WindowParam, std::uint32_t flags, std::uint32_t) override {
    // A different flag changes the log line, so the comparison of calls fails without a field of
    // its own.
    state.calls.push_back(flags == mapi::MAPI_LOGOFF_UI ? "Logoff" : "Logoff with other flags");
    return mapi::Success;
  }
};

class Wab final : public Counted<mapi::WabObject> {
 public:
  ~Wab() override { state.calls.push_back("Release WAB object"); }
  mapi::Result AllocateBuffer(std::uint32_t size, void** buffer) override {
    *buffer = Allocate(size);
    return mapi::Success;
  }
  mapi::Result FreeBuffer(void* buffer) override {
    Free(buffer);
    return mapi::Success;
  }
};

}  // namespace

extern "C" {

// extern "C" keeps the exported names plain, so that GetProcAddress finds them.
FakeAddressBook* FakeAddressBookState() { return &state; }

mapi::Result MAPIInitialize(void* parameters) {
  state.calls.push_back(parameters ? "MAPIInitialize with parameters" : "MAPIInitialize");
  return mapi::Success;
}

void MAPIUninitialize() { state.calls.push_back("MAPIUninitialize"); }

mapi::Result MAPILogonEx(mapi::WindowParam parent, const char* profile, const char* password, std::uint32_t flags,
                         mapi::MapiSession** session) {
  state.calls.push_back("MAPILogonEx");
  state.logonFlags = flags;
  // A given profile or password is refused too, so a logon succeeds only when both are null; on
  // refusal session is left untouched.
  if (state.failLogon || profile || password) return mapi::UserCancel;
  *session = new Session;
  return mapi::Success;
}

mapi::Result MAPIAllocateBuffer(std::uint32_t size, void** buffer) {
  *buffer = Allocate(size);
  return mapi::Success;
}

std::uint32_t MAPIFreeBuffer(void* buffer) {
  Free(buffer);
  return 0;
}

mapi::Result WABOpen(mapi::AddrBook** book, mapi::WabObject** wab, mapi::WabParam* parameters, std::uint32_t) {
  state.calls.push_back("WABOpen");
  state.wabParamSize = parameters->cbSize;
  // Name and size are recorded before the refusal below, and "(none)" keeps a null name apart from
  // an empty one.
  state.wabFile = parameters->szFileName ? parameters->szFileName : "(none)";
  if (state.failWabOpen) return mapi::CallFailed;
  *book = new AddressBookObject;
  *wab = new Wab;
  return mapi::Success;
}

}  // extern "C"
