/*
 * Keeps a list box and the recipient array behind it in step, with line i showing entry i. Filling
 * writes one line per entry in array order; deleting removes line, entry and parallel record at
 * the same index, which relies on the box not being sorted.
 */
#include "dialog_support/recipient_list_box.h"

#include <cstring>
#include <vector>

#include "dialog_support/recipient_rules.h"
#include "plat/controls.h"
#include "plat/text.h"
#include "plat/window.h"

void FillRecipientList(plat::Wnd dialog, int listId, const RecipientList& list) {
  plat::SendDlgItemMessage(dialog, listId, plat::LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < list.count && i < MaxRecipients; ++i) {
    const FaxRecipient& entry = list.entries[i];
    const std::u16string line =
        FormatRecipientLine(plat::AnsiFieldToWide(entry.name, FaxTextField),
                            plat::AnsiFieldToWide(entry.faxNumber, FaxTextField), entry.isSpeedDial == 1);
    plat::SendDlgItemMessage(dialog, listId, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line.c_str()));
  }
}

namespace {
template <typename Record>
void RemoveAt(Record* records, int count, int index) {
  // memmove because the ranges overlap: with 5 records and index 1, records 2 to 4 move down one
  // place. Expects index below count.
  std::memmove(&records[index], &records[index + 1], sizeof(Record) * (count - index - 1));
  // Entries past the count stay zero.
  std::memset(&records[count - 1], 0, sizeof(Record));
}
}  // namespace

int DeleteSelectedItems(plat::Wnd dialog, int listId, int capacity, RecipientList* list, PhonebookInfo* parallel) {
  std::vector<int> selected(capacity > 0 ? capacity : 0);
  const auto found = plat::SendDlgItemMessage(dialog, listId, plat::LB_GETSELITEMS, selected.size(),
                                              reinterpret_cast<plat::LParam>(selected.data()));
  if (found <= 0) return 0;
  selected.resize(static_cast<std::size_t>(found));

  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    const int index = *it;
    plat::SendDlgItemMessage(dialog, listId, plat::LB_DELETESTRING, index, 0);
    if (list && index < list->count) {
      const int count = list->count;
      RemoveAt(list->entries, count, index);
      if (parallel) RemoveAt(parallel, count, index);
      list->count = count - 1;
    }
  }

  const auto remaining = plat::SendDlgItemMessage(dialog, listId, plat::LB_GETCOUNT, 0, 0);
  if (remaining > 0) {
    const int lowest = selected.front();
    const auto select = lowest < remaining ? lowest : remaining - 1;
    plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 1, select);
  }
  return static_cast<int>(selected.size());
}
