// The selection form's recipients (list 605, workingList, workingInfo):
// adding from the phonebook as placeholders, removing, and filling the
// placeholders from the phonebook on OK.
#include <iterator>
#include <vector>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/list_box_text.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_list_state.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/phonebook_dialog_parts.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {
// Line k of the selected list, workingList.entries[k] and workingInfo[k] describe the same
// recipient, and the functions here depend on that. Adding an individual line stores only its text
// and a placeholder; ResolvePlaceholders later uses the text as the key to fetch the full entry. A
// change that sorts the list or inserts in its middle must move both arrays the same way.
constexpr char16_t AddCaption[] = u"Lägg till mottagare i listan";

bool IsPlaceholder(int k) { return workingInfo[k].fromPhonebook == 1 && workingList.entries[k].faxNumber[0] == 0; }

void MakePlaceholder(int k) {
  // IsPlaceholder recognises the slot only as long as DefaultFaxRecipient has an empty fax number.
  workingList.entries[k] = DefaultFaxRecipient;
  ClearPhonebookInfo(workingInfo[k]);
  workingInfo[k].fromPhonebook = 1;
}

// An individual line; false when the user declined a duplicate.
bool AddEntryLine(plat::Wnd dialog, const std::u16string& line) {
  if (FindExactLine(dialog, IDC_SELECTED_LIST, line) >= 0) {
    std::u16string name, number;
    SplitEntryLine(line, name, number);
    if (plat::MessageBox(dialog,
                         u"Namn: " + name + u"\nFaxnr: " + number +
                             u"\n\nMottagaren finns redan i listan.\nVill du fortfarande lägga till den?",
                         AddCaption, plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES)
      return false;
  }
  plat::SendDlgItemMessage(dialog, IDC_SELECTED_LIST, plat::LB_ADDSTRING, 0,
                           reinterpret_cast<plat::LParam>(line.c_str()));
  MakePlaceholder(workingList.count++);
  return true;
}
}  // namespace

void AddToSelection(plat::Wnd dialog) {
  if (workingList.count >= MaxRecipients) {
    plat::MessageBox(dialog,
                     u"Antalet mottagare i listan har uppnått den övre gränsen på 50 poster.\n"
                     u"Posten har inte lagts till.",
                     AddCaption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  const std::vector<int> selected = SelectedLines(dialog, IDC_PHONEBOOK_LIST);
  // From the last selected line up: the recipients arrive in reverse order.
  for (auto k = selected.rbegin(); k != selected.rend() && workingList.count < MaxRecipients; ++k) {
    const std::u16string line = ListLine(dialog, IDC_PHONEBOOK_LIST, *k);
    const auto kind =
        plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_GETITEMDATA, static_cast<plat::WParam>(*k), 0);
    if (kind == GroupItem) {
      if (ExpandGroup(dialog, IDC_SELECTED_LIST, SplitGroupLine(line), ExpandToSelection, &workingList, workingInfo) ==
          0)
        return;
      continue;
    }
    if (!AddEntryLine(dialog, line)) continue;
    if (workingList.count == MaxRecipients && std::next(k) != selected.rend()) {
      plat::MessageBox(dialog,
                       u"Antalet mottagare i listan har uppnått den övre gränsen på 50 poster.\n"
                       u"Vissa poster har inte lagts till.",
                       AddCaption, plat::MB_OK | plat::MB_ICONWARNING);
      return;
    }
  }
}

// The arrays are handed over together with the list box, since a line and its slot must disappear
// together.
void RemoveFromSelection(plat::Wnd dialog) {
  if (SelectedLines(dialog, IDC_SELECTED_LIST).empty()) return;
  if (plat::MessageBox(dialog, u"Vill du ta bort de markerade faxmottagarna från listan?",
                       u"Ta bort mottagare från listan", plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDYES)
    DeleteSelectedItems(dialog, IDC_SELECTED_LIST, MaxRecipients, &workingList, workingInfo);
}

void ShowPlaceholderProperties(plat::Wnd dialog) {
  const std::vector<int> selected = SelectedLines(dialog, IDC_SELECTED_LIST);
  // Only the first selected line counts. The range test comes before IsPlaceholder, which indexes
  // the arrays without a check of its own.
  if (selected.empty() || selected.front() >= workingList.count || !IsPlaceholder(selected.front())) return;
  const std::u16string line = ListLine(dialog, IDC_SELECTED_LIST, selected.front());
  // The properties are read from the phonebook, so nothing is shown for a line that is no longer
  // listed there.
  if (FindExactLine(dialog, IDC_PHONEBOOK_LIST, line) >= 0) ShowEntryProperties(dialog, IDC_SELECTED_LIST, line);
}

void ResolvePlaceholders(plat::Wnd dialog) {
  for (int k = 0; k < workingList.count; ++k) {
    if (!IsPlaceholder(k)) continue;
    const std::u16string line = ListLine(dialog, IDC_SELECTED_LIST, k);
    if (LookupEntry(line, commEntry, infoEntry) == PhonebookStatus::Ok) {
      workingList.entries[k] = commEntry;
      workingList.entries[k].isSpeedDial = 0;
      workingInfo[k] = infoEntry;
      workingInfo[k].fromPhonebook = 1;
      continue;
    }
    std::u16string name, number;
    SplitEntryLine(line, name, number);
    plat::WStrCopy(workingInfo[k].name, name, FaxTextField);
    plat::WStrCopy(workingInfo[k].faxNumber, number, FaxTextField);
    plat::WideToAnsiField(name, workingList.entries[k].name, FaxTextField);
    plat::WideToAnsiField(number, workingList.entries[k].faxNumber, FaxTextField);
    plat::MessageBox(
        dialog,
        u"Namn: " + name + u"\nFaxnr: " + number + u"\n\nDatabasfel.\nDet går inte att hämta egenskaper för mottagare.",
        u"Se egenskaper för mottagare", plat::MB_OK);
  }
}
