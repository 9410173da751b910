/*
 * Serves a contact book through the MAPI address-book interfaces: entries are opened by
 * identifier, lists show their members as a table, and the picker's choice comes back as an
 * address list. VcardAddressBook turns an identifier into an EntryObject, and a list's EntryObject
 * opens a MemberTable. The latter two hold references into the book's entries, so each object
 * shares ownership of the book and relies on its entries staying unchanged. EntryValues builds the
 * property values for GetProps, QueryRows and HandOut alike, one buffer for each entry.
 */
#include "book_objects.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "address_picker.h"
#include "counted_object.h"
#include "plat/text.h"

namespace {

using Book = std::shared_ptr<const ContactBook>;

// An entry identifier: four zero flag bytes, then the entry's key.
constexpr std::uint32_t FlagBytes = 4;

// EntryOfId reverses this: the key "uid:7" gives 4 + 5 = 9 bytes, and the last 5 are looked up
// again.
std::string IdOf(const BookEntry& entry) { return std::string(FlagBytes, '\0') + entry.key; }

// The flag bytes are skipped without being compared. The size check keeps size - FlagBytes from
// wrapping; exactly 4 bytes mean an empty key. The pointer returned is into the book.
const BookEntry* EntryOfId(const ContactBook& book, std::uint32_t size, const mapi::EntryId* id) {
  if (!id || size < FlagBytes) return nullptr;
  const auto* bytes = reinterpret_cast<const char*>(id);
  return book.Find(std::string_view(bytes + FlagBytes, size - FlagBytes));
}

std::string Ansi(std::string_view utf8) { return plat::WideToAnsi(plat::FromUtf8(utf8)); }

std::u16string Wide(const char* ansi, std::u16string_view fallback) {
  return ansi ? plat::AnsiToWide(ansi) : std::u16string(fallback);
}

// The values of one entry for the tags, in one buffer with the bytes they
// point at behind them; a tag the entry has no value for is an error value.
mapi::PropValue* EntryValues(const BookEntry& entry, const mapi::PropTag* tags, std::uint32_t count, bool& missing) {
  std::vector<std::string> texts(count);
  std::size_t extra = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    switch (tags[i]) {
      case mapi::PR_ENTRYID: texts[i] = IdOf(entry); break;
      case mapi::PR_DISPLAY_NAME: texts[i] = Ansi(entry.name); break;
      case mapi::PR_PRIMARY_FAX_NUMBER: texts[i] = Ansi(entry.fax[PrimaryFax]); break;
      case mapi::PR_BUSINESS_FAX_NUMBER: texts[i] = Ansi(entry.fax[BusinessFax]); break;
      case mapi::PR_HOME_FAX_NUMBER: texts[i] = Ansi(entry.fax[HomeFax]); break;
      default: break;
    }
    // Sizes the bytes behind the array. Each tag counts at least one byte for a terminator, also a
    // tag without text, so the second loop can step through in the same strides.
    extra += texts[i].size() + 1;
  }
  const std::size_t head = count * sizeof(mapi::PropValue);
  auto* values = static_cast<mapi::PropValue*>(AllocateProviderBuffer(static_cast<std::uint32_t>(head + extra)));
  if (!values) return nullptr;
  char* text = reinterpret_cast<char*>(values) + head;
  missing = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const mapi::PropTag tag = tags[i];
    values[i].ulPropTag = tag;
    std::memcpy(text, texts[i].c_str(), texts[i].size() + 1);
    const bool isFax =
        tag == mapi::PR_PRIMARY_FAX_NUMBER || tag == mapi::PR_BUSINESS_FAX_NUMBER || tag == mapi::PR_HOME_FAX_NUMBER;
    if (tag == mapi::PR_ENTRYID) {
      // The length leaves out the terminator that memcpy added, as an identifier is binary: 9 for
      // a key of 5 characters.
      values[i].Value.bin = {static_cast<std::uint32_t>(texts[i].size()), reinterpret_cast<std::uint8_t*>(text)};
    } else if (tag == mapi::PR_OBJECT_TYPE) {
      values[i].Value.l = static_cast<std::int32_t>(entry.isList ? mapi::MAPI_DISTLIST : mapi::MAPI_MAILUSER);
    } else if (tag == mapi::PR_DISPLAY_NAME || (isFax && !texts[i].empty())) {
      values[i].Value.lpszA = text;
    } else {
      // The property number in the upper 16 bits stays and the type in the lower 16 becomes
      // PT_ERROR, so a caller can still tell which tag has no value. An empty fax number ends
      // here, while an empty display name is returned as an empty string.
      values[i].ulPropTag = (tag & 0xFFFF0000u) | mapi::PT_ERROR;
      values[i].Value.err = mapi::NotFound;
      missing = true;
    }
    text += texts[i].size() + 1;
  }
  return values;
}

// Rows of a list's members in list order, read from position_ on. list_ refers into the book,
// which book_ keeps alive. Until SetColumns is called, columns_ is empty and the rows carry no
// values.
class MemberTable final : public Counted<mapi::MapiTable> {
 public:
  MemberTable(Book book, const BookEntry& list) : book_(std::move(book)), list_(list) {}
  mapi::Result SetColumns(const mapi::PropTagArray* columns, std::uint32_t) override {
    if (!columns) return mapi::CallFailed;
    columns_.assign(columns->aulPropTag, columns->aulPropTag + columns->cValues);
    return mapi::Success;
  }
  mapi::Result SeekRow(std::int32_t bookmark, std::int32_t rows, std::int32_t* sought) override {
    if (bookmark != mapi::BOOKMARK_BEGINNING || rows < 0) return mapi::CallFailed;
    // Clamped so that position_ never exceeds the member count; QueryRows subtracts it from that
    // count unsigned, which would wrap otherwise.
    position_ = std::min<std::size_t>(static_cast<std::size_t>(rows), list_.members.size());
    if (sought) *sought = static_cast<std::int32_t>(position_);
    return mapi::Success;
  }
  mapi::Result QueryRows(std::int32_t count, std::uint32_t, mapi::RowSet** rows) override {
    if (count <= 0 || !rows) return mapi::CallFailed;
    // With 5 members, position 3 and count 10, take is 2; the next call takes 0 and still
    // succeeds, which tells the caller that the table is at its end.
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(count), list_.members.size() - position_);
    const std::size_t size = offsetof(mapi::RowSet, aRow) + std::max<std::size_t>(take, 1) * sizeof(mapi::Row);
    *rows = static_cast<mapi::RowSet*>(AllocateProviderBuffer(static_cast<std::uint32_t>(size)));
    if (!*rows) return mapi::CallFailed;
    for (std::size_t i = 0; i < take; ++i) {
      const BookEntry& member = book_->entries()[list_.members[position_ + i]];
      bool missing = false;
      mapi::Row& row = (*rows)->aRow[i];
      // Each row's values are a buffer of their own, to be freed apart from the row set. missing
      // is not passed on; the PT_ERROR tags show it.
      row.lpProps = EntryValues(member, columns_.data(), static_cast<std::uint32_t>(columns_.size()), missing);
      row.cValues = row.lpProps ? static_cast<std::uint32_t>(columns_.size()) : 0;
    }
    (*rows)->cRows = static_cast<std::uint32_t>(take);
    position_ += take;
    return mapi::Success;
  }

 private:
  Book book_;
  const BookEntry& list_;
  std::vector<mapi::PropTag> columns_;
  std::size_t position_ = 0;
};

// A contact or a list opened by its identifier.
class EntryObject final : public Counted<mapi::MapiContainer> {
 public:
  EntryObject(Book book, const BookEntry& entry) : book_(std::move(book)), entry_(entry) {}
  mapi::Result GetProps(const mapi::PropTagArray* tags, std::uint32_t, std::uint32_t* count,
                        mapi::PropValue** values) override {
    if (!tags || !count || !values) return mapi::CallFailed;
    bool missing = false;
    *values = EntryValues(entry_, tags->aulPropTag, tags->cValues, missing);
    if (!*values) return mapi::CallFailed;
    *count = tags->cValues;
    // The values are handed out also with ErrorsReturned; the caller finds the missing ones by
    // their PT_ERROR type.
    return missing ? mapi::ErrorsReturned : mapi::Success;
  }
  mapi::Result GetContentsTable(std::uint32_t, mapi::MapiTable** table) override {
    if (!entry_.isList || !table) return mapi::CallFailed;
    *table = new MemberTable(book_, entry_);
    return mapi::Success;
  }

 private:
  Book book_;
  const BookEntry& entry_;
};

class VcardAddressBook final : public Counted<mapi::AddrBook> {
 public:
  explicit VcardAddressBook(Book book) : book_(std::move(book)) {}
  mapi::Result GetProps(const mapi::PropTagArray*, std::uint32_t, std::uint32_t*, mapi::PropValue**) override {
    return mapi::CallFailed;
  }
  mapi::Result OpenEntry(std::uint32_t size, const mapi::EntryId* id, const void*, std::uint32_t,
                         std::uint32_t* objectType, mapi::Unknown** object) override {
    const BookEntry* entry = EntryOfId(*book_, size, id);
    if (!entry || !object) return mapi::NotFound;
    if (objectType) *objectType = entry->isList ? mapi::MAPI_DISTLIST : mapi::MAPI_MAILUSER;
    *object = new EntryObject(book_, *entry);
    return mapi::Success;
  }
  // The sizes are compared first, so that memcmp never reads past the shorter identifier. The flag
  // bytes count here, though EntryOfId ignores them.
  mapi::Result CompareEntryIDs(std::uint32_t size1, const mapi::EntryId* id1, std::uint32_t size2,
                               const mapi::EntryId* id2, std::uint32_t, std::uint32_t* same) override {
    if (!id1 || !id2 || !same) return mapi::CallFailed;
    *same = size1 == size2 && std::memcmp(id1, id2, size1) == 0;
    return mapi::Success;
  }
  // The entries chosen in the dialog, each with its identifier, object type
  // and display name. The list the program passes in must be empty.
  mapi::Result Address(mapi::WindowParam parent, mapi::AdrParm* parameters, mapi::AdrList** entries) override {
    if (!parameters || !entries || *entries) return mapi::CallFailed;
    const PickerTexts texts{
        Wide(parameters->lpszCaption, u"Adressbok"), Wide(parameters->lpszDestWellsTitle, u""),
        Wide(parameters->cDestFields > 0 && parameters->lppszDestTitles ? parameters->lppszDestTitles[0] : nullptr,
             u"Till")};
    CAddressPickerDlg dialog(static_cast<plat::Wnd>(parent), *book_, texts);
    if (dialog.DoModal() != plat::IDOK) return mapi::UserCancel;
    return HandOut(dialog.chosen(), entries);
  }

 private:
  // Sets *entries only when each entry has its values; on a failure the earlier buffers and the
  // list are freed. With nothing chosen, a list with cEntries 0 is handed out.
  mapi::Result HandOut(const std::vector<std::size_t>& chosen, mapi::AdrList** entries) const {
    static constexpr mapi::PropTag Columns[] = {mapi::PR_ENTRYID, mapi::PR_OBJECT_TYPE, mapi::PR_DISPLAY_NAME};
    const auto count = static_cast<std::uint32_t>(chosen.size());
    auto* list = static_cast<mapi::AdrList*>(
        AllocateProviderBuffer(static_cast<std::uint32_t>(mapi::AdrListSize(std::max<std::uint32_t>(count, 1)))));
    if (!list) return mapi::CallFailed;
    for (std::uint32_t i = 0; i < count; ++i) {
      bool missing = false;
      mapi::AdrEntry& entry = list->aEntries[i];
      entry.rgPropVals = EntryValues(book_->entries()[chosen[i]], Columns, std::size(Columns), missing);
      if (!entry.rgPropVals) {
        for (std::uint32_t j = 0; j < i; ++j) FreeProviderBuffer(list->aEntries[j].rgPropVals);
        FreeProviderBuffer(list);
        return mapi::CallFailed;
      }
      entry.cValues = std::size(Columns);
    }
    list->cEntries = count;
    *entries = list;
    return mapi::Success;
  }

  Book book_;
};

}  // namespace

// calloc may return null for 0 bytes, which callers would take for lack of memory, so a size of 0
// becomes 1. EntryValues asks for 0 bytes when there are no tags.
void* AllocateProviderBuffer(std::uint32_t size) { return std::calloc(1, size ? size : 1); }

void FreeProviderBuffer(void* buffer) { std::free(buffer); }

mapi::AddrBook* NewVcardAddressBook(std::shared_ptr<const ContactBook> book) {
  return new VcardAddressBook(std::move(book));
}
