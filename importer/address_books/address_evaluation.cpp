/*
 * Turns the entries picked in the dialog into texts of the selection. EvaluateAddressList hands
 * each entry to one Evaluation, which expands a distribution list row by row, and recursively,
 * while it opens a mail user and reads the name and fax numbers. AddCandidate then cleans each
 * number, drops duplicates and keeps to the limit. The remembered list ids are shared by the whole
 * run, so a nested list met again is skipped.
 */
#include "address_books/address_evaluation.h"

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/display_text.h"
#include "dialogs/wait_dialog.h"
#include "readers/text_fields.h"

namespace {

// Once this many list ids are held, a further list is not expanded but goes to EvaluateMember,
// which counts it as evaluated and rejected.
constexpr std::size_t MaxRememberedLists = 256;
constexpr std::uint32_t ScratchBytes = 64;
constexpr std::size_t MaxTextChars = 30;
// The order matters: GetProps answers in the order of the tags, and EvaluateContact reads index 0
// as the name and 1 to 3 as fax numbers.
constexpr mapi::PropTag ContactProps[] = {mapi::PR_DISPLAY_NAME, mapi::PR_PRIMARY_FAX_NUMBER,
                                          mapi::PR_BUSINESS_FAX_NUMBER, mapi::PR_HOME_FAX_NUMBER};
constexpr mapi::PropTag ListColumns[] = {mapi::PR_DISPLAY_NAME, mapi::PR_ENTRYID, mapi::PR_OBJECT_TYPE};

struct Entry {
  const mapi::Binary* id = nullptr;
  std::uint32_t objectType = 0;
};

// The id points into the given properties, so the entry must not outlive them. A property that is
// missing leaves a null id or type 0, and the entry is then rejected.
Entry EntryOf(const mapi::PropValue* values, std::uint32_t count) {
  Entry entry;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (values[i].ulPropTag == mapi::PR_ENTRYID) entry.id = &values[i].Value.bin;
    if (values[i].ulPropTag == mapi::PR_OBJECT_TYPE) entry.objectType = static_cast<std::uint32_t>(values[i].Value.l);
  }
  return entry;
}

const mapi::EntryId* IdBytes(const mapi::Binary& id) { return reinterpret_cast<const mapi::EntryId*>(id.lpb); }

// Looks at no more than 30 characters, so a 40-character name gives its first 30 and a terminator
// further on is not needed.
std::string CutText(const char* text) {
  const std::size_t length = strnlen(text, MaxTextChars);
  return std::string(text, length);
}

// One evaluation: the remembered distribution lists and the scratch buffer
// for the property tags of a contact.
class Evaluation {
 public:
  Evaluation(const AddressBook& book, ImportSelection& selection, RunStatistics& statistics)
      : book_(book), selection_(selection), statistics_(statistics) {
    scratch_ = static_cast<mapi::PropTagArray*>(book_.AllocateBuffer(ScratchBytes));
    // Without the scratch buffer the run goes on, but every contact is counted as rejected.
    if (scratch_) {
      scratch_->cValues = std::size(ContactProps);
      std::memcpy(scratch_->aulPropTag, ContactProps, sizeof ContactProps);
    }
  }
  // Needs the address book still open, as its allocator frees the ids.
  ~Evaluation() {
    for (void* id : remembered_) book_.FreeBuffer(id);
    book_.FreeBuffer(scratch_);
  }
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;

  void Chosen(const Entry& entry) {
    if (entry.objectType == mapi::MAPI_DISTLIST && entry.id && remembered_.size() < MaxRememberedLists) {
      Remember(*entry.id);
      ExpandDistributionList(*entry.id);
    } else {
      EvaluateMember(entry);
    }
  }

 private:
  void Remember(const mapi::Binary& id) {
    void* copy = book_.AllocateBuffer(id.cb);
    if (!copy) return;
    std::memcpy(copy, id.lpb, id.cb);
    remembered_.push_back(copy);
    rememberedSizes_.push_back(id.cb);
  }

  // The address book compares the ids, not memcmp, because two different entry ids can name the
  // same object.
  bool IsRemembered(const mapi::Binary& id) const {
    for (std::size_t i = 0; i < remembered_.size(); ++i) {
      std::uint32_t same = 0;
      if (book_.book->CompareEntryIDs(id.cb, IdBytes(id), rememberedSizes_[i],
                                      static_cast<const mapi::EntryId*>(remembered_[i]), 0, &same) >= 0 &&
          same)
        return true;
    }
    return false;
  }

  // A mail user is read and evaluated; anything else is counted as rejected.
  void EvaluateMember(const Entry& entry) {
    ++statistics_.evaluated;
    if (entry.objectType != mapi::MAPI_MAILUSER || !entry.id || !scratch_) {
      ++statistics_.rejected;
      return;
    }
    std::uint32_t objectType = 0;
    mapi::Unknown* object = nullptr;
    if (book_.book->OpenEntry(entry.id->cb, IdBytes(*entry.id), nullptr, 0, &objectType, &object) < 0 || !object) {
      ++statistics_.rejected;
      return;
    }
    auto* contact = static_cast<mapi::MapiProp*>(object);
    std::uint32_t count = 0;
    mapi::PropValue* values = nullptr;
    // A property the contact lacks still takes its place, marked PT_ERROR, so a good answer always
    // has four values. GetProps reports such gaps with a warning, which is not negative and passes
    // here.
    if (contact->GetProps(scratch_, 0, &count, &values) >= 0 && values && count == std::size(ContactProps))
      EvaluateContact(values);
    else
      ++statistics_.rejected;
    book_.FreeBuffer(values);
    contact->Release();
  }

  void EvaluateContact(const mapi::PropValue* values) {
    const auto present = [&](int i) { return mapi::PropType(values[i].ulPropTag) != mapi::PT_ERROR; };
    const std::string name = present(0) ? CutText(values[0].Value.lpszA) : std::string();
    // Tells whether any number counted. With equal business and home numbers the first is added
    // and the second is a duplicate: valid rises by one and the contact is not rejected. If all
    // its numbers are duplicates or unusable, valid stays and it is.
    const std::int32_t validBefore = statistics_.valid;
    for (int i = 1; i < 4; ++i) {
      if (!present(i)) continue;
      switch (AddCandidate(name, CutText(values[i].Value.lpszA), selection_)) {
        case CandidateAdded: statistics_.valid = selection_.count; break;
        // Over the limit, valid goes on counting while the selection does not grow: with a limit
        // of 50, the 51st distinct number makes valid 51 and count stays 50.
        case CandidateOverLimit: ++statistics_.valid; break;
        case CandidateNotAdded: break;
      }
    }
    if (statistics_.valid == validBefore) ++statistics_.rejected;
  }

  void ExpandDistributionList(const mapi::Binary& id) {
    std::uint32_t objectType = 0;
    mapi::Unknown* object = nullptr;
    if (book_.book->OpenEntry(id.cb, IdBytes(id), nullptr, 0, &objectType, &object) < 0 || !object) return;
    auto* list = static_cast<mapi::MapiContainer*>(object);
    mapi::MapiTable* table = nullptr;
    // Laid out as a PropTagArray, the count first and then the three tags.
    std::uint32_t columns[1 + std::size(ListColumns)] = {std::size(ListColumns)};
    std::memcpy(columns + 1, ListColumns, sizeof ListColumns);
    const auto* columnArray = reinterpret_cast<const mapi::PropTagArray*>(columns);
    if (list->GetContentsTable(0, &table) >= 0 && table && table->SetColumns(columnArray, 0) >= 0 &&
        table->SeekRow(mapi::BOOKMARK_BEGINNING, 0, nullptr) >= 0) {
      for (;;) {
        mapi::RowSet* rows = nullptr;
        if (table->QueryRows(1, 0, &rows) < 0 || !rows || rows->cRows == 0) {
          FreeRows(rows);
          break;
        }
        // The row is freed only after Member returns, since the entry's id points into it, even
        // while a nested list is being expanded.
        Member(EntryOf(rows->aRow[0].lpProps, rows->aRow[0].cValues));
        FreeRows(rows);
      }
    }
    if (table) table->Release();
    list->Release();
  }

  void Member(const Entry& entry) {
    if (entry.objectType == mapi::MAPI_DISTLIST && entry.id && remembered_.size() < MaxRememberedLists) {
      if (IsRemembered(*entry.id)) return;
      // Remembered before it is expanded, so that a list which contains itself is recognised when
      // its own row comes up.
      Remember(*entry.id);
      ExpandDistributionList(*entry.id);
    } else {
      EvaluateMember(entry);
    }
  }

  void FreeRows(mapi::RowSet* rows) const {
    if (!rows) return;
    // Each row's properties are a buffer of their own and must go before the row set that points
    // to them.
    for (std::uint32_t i = 0; i < rows->cRows; ++i) book_.FreeBuffer(rows->aRow[i].lpProps);
    book_.FreeBuffer(rows);
  }

  const AddressBook& book_;
  ImportSelection& selection_;
  RunStatistics& statistics_;
  mapi::PropTagArray* scratch_ = nullptr;
  std::vector<void*> remembered_;
  std::vector<std::uint32_t> rememberedSizes_;
};

}  // namespace

CandidateResult AddCandidate(std::string_view name, std::string_view number, ImportSelection& selection) {
  std::string cleanNumber(number);
  if (CleanContactFaxNumber(cleanNumber.data()) == 0) return CandidateNotAdded;
  // The cleaning works in place and may move the terminator forward, so the string's length is set
  // again from it.
  cleanNumber.resize(std::strlen(cleanNumber.c_str()));
  std::string cleanName(name);
  TrimBlanks(cleanName.data());
  ReplaceBrackets(cleanName.data());
  cleanName.resize(std::strlen(cleanName.c_str()));
  const std::string text = FormatDisplayText(cleanName, cleanNumber);
  // Duplicates are looked for before the limit, so a repeated text never counts as over the limit.
  // A limit of 0 means none.
  for (int i = 0; i < selection.chosen.GetCount(); ++i)
    if (selection.chosen.GetAt(i) == text) return CandidateNotAdded;
  if (selection.limit != 0 && selection.count == selection.limit) return CandidateOverLimit;
  selection.chosen.AddTail(text);
  ++selection.count;
  return CandidateAdded;
}

void EvaluateAddressList(const AddressBook& book, const mapi::AdrList& entries, ImportSelection& selection,
                         RunStatistics& statistics) {
  CWaitDlg wait;
  wait.Create();
  selection.count = 0;
  Evaluation evaluation(book, selection, statistics);
  for (std::uint32_t i = 0; i < entries.cEntries; ++i)
    evaluation.Chosen(EntryOf(entries.aEntries[i].rgPropVals, entries.aEntries[i].cValues));
}
