/*
 * Edits a phonebook group by moving candidates, copied from the caller's list, into a list of
 * members. The caller sets workingGroupName, empty for a new group, and calls EditGroup, which
 * passes the list ID in editMode and runs the dialog. Accepting it encodes the member lines into
 * builtGroupRecord and leaves a StoreMode in editMode; EditGroup then stores the record and
 * updates the caller's list. A cancelled dialog skips both the store and the list update.
 */
#include "phonebook_dialogs/group_dialog.h"

#include <new>
#include <vector>

#include "dialog_support/edit_filters.h"
#include "dialog_support/list_box_text.h"
#include "dialog_support/list_search.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_rules.h"
#include "dialog_support/separator_band.h"
#include "frame/help_file.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"

std::u16string workingGroupName;
std::string builtGroupRecord;

namespace {
constexpr int HelpContext = 15602;
constexpr int MaxMembers = 32767;

// The list in the owner window, kept here because editMode later carries the result and changes
// while a nested entry dialog is open.
int callerList = 0;
std::u16string caption;
DialogHelp help;  // opened from the dialog's Hjälp button, closed with it

// Returns false when expanding an existing group gives 0, before the candidates are filled; the
// dialog procedure then ends the dialog as if cancelled.
bool OpenGroupDialog(plat::Wnd dialog) {
  help.reset();
  callerList = editMode;
  // Drops a record left from an earlier run, such as one whose store failed.
  builtGroupRecord.clear();
  builtGroupRecord.shrink_to_fit();
  plat::SendDlgItemMessage(dialog, IDC_SELECTED_LIST, plat::LB_RESETCONTENT, 0, 0);
  plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_RESETCONTENT, 0, 0);
  if (workingGroupName.empty()) {
    caption = u"Ny gruppost";
  } else {
    caption = u"Redigera gruppegenskaper";
    if (ExpandGroup(dialog, IDC_SELECTED_LIST, workingGroupName, ExpandToMemberList) == 0) return false;
  }
  plat::SetWindowText(dialog, caption);

  // A group cannot contain itself: its own line is no candidate.
  const plat::Wnd owner = plat::GetOwner(dialog);
  const std::u16string ownLine = FormatGroupLine(workingGroupName);
  const auto count = plat::SendDlgItemMessage(owner, callerList, plat::LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i) {
    const std::u16string line = ListLine(owner, callerList, i);
    if (plat::CompareNoCase(line, ownLine) == 0) continue;
    // The item data tells groups from individual entries and goes along with the line, as
    // AddSelectedCandidates and ShowCandidateProperties depend on it.
    const auto data =
        plat::SendDlgItemMessage(owner, callerList, plat::LB_GETITEMDATA, static_cast<plat::WParam>(i), 0);
    const auto index = plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_ADDSTRING, 0,
                                                reinterpret_cast<plat::LParam>(line.c_str()));
    // Uses the returned index, not i: a line may have been skipped, and a sorted list orders its
    // lines itself.
    plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_SETITEMDATA, static_cast<plat::WParam>(index), data);
  }
  plat::SendDlgItemMessage(dialog, IDC_GROUP_NAME, plat::EM_LIMITTEXT, 30, 0);
  plat::SendDlgItemMessage(dialog, IDC_SEARCH, plat::EM_LIMITTEXT, 32, 0);
  plat::SetDlgItemText(dialog, IDC_GROUP_NAME, workingGroupName);
  plat::SetFocus(plat::GetDlgItem(dialog, IDC_GROUP_NAME));
  return true;
}

void EndGroupDialog(plat::Wnd dialog, plat::LResult result) {
  help.close(dialog);
  plat::EndDialog(dialog, result);
}

void AddSelectedCandidates(plat::Wnd dialog) {
  for (const int index : SelectedLines(dialog, IDC_PHONEBOOK_LIST)) {
    const std::u16string line = ListLine(dialog, IDC_PHONEBOOK_LIST, index);
    const auto data =
        plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_GETITEMDATA, static_cast<plat::WParam>(index), 0);
    if (data == GroupItem) {
      // A group goes in through ExpandGroup rather than as a line of its own.
      ExpandGroup(dialog, IDC_SELECTED_LIST, SplitGroupLine(line), ExpandToMemberList);
    } else if (FindExactLine(dialog, IDC_SELECTED_LIST, line) < 0) {
      plat::SendDlgItemMessage(dialog, IDC_SELECTED_LIST, plat::LB_ADDSTRING, 0,
                               reinterpret_cast<plat::LParam>(line.c_str()));
    }
  }
}

void ShowCandidateProperties(plat::Wnd dialog) {
  const std::vector<int> selected = SelectedLines(dialog, IDC_PHONEBOOK_LIST);
  // None and several selected get the same message, as properties belong to a single line.
  if (selected.size() != 1) {
    plat::MessageBox(dialog, SingleEntryNeeded, EntryPropertiesCaption, plat::MB_OK | plat::MB_ICONERROR);
    return;
  }
  const auto data = plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_GETITEMDATA,
                                             static_cast<plat::WParam>(selected.front()), 0);
  if (data == GroupItem)
    plat::DialogBoxParam(moduleInstance, IDD_GROUP_MEMBERS, dialog, ShowDBGrpDlgProc, 0);
  else
    ShowEntryProperties(dialog, IDC_PHONEBOOK_LIST, ListLine(dialog, IDC_PHONEBOOK_LIST, selected.front()));
}

void RemoveSelectedMembers(plat::Wnd dialog) {
  if (SelectedLines(dialog, IDC_SELECTED_LIST).empty()) return;
  if (plat::MessageBox(dialog, u"Vill du ta bort de markerade gruppmedlemmarna från listan?",
                       u"Ta bort medlemmar från grupp", plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDYES)
    DeleteSelectedItems(dialog, IDC_SELECTED_LIST, MaxMembers, nullptr, nullptr);
}

void AcceptGroup(plat::Wnd dialog) {
  std::u16string name = plat::GetDlgItemText(dialog, IDC_GROUP_NAME, 30);
  // Trims in place and then cuts the string at its new terminator; a name of spaces alone thus
  // becomes empty and is refused below.
  TrimSpaces(name.data());
  name.resize(std::char_traits<char16_t>::length(name.c_str()));
  if (name.empty()) {
    plat::MessageBox(dialog, u"Ange ett gruppnamn.", caption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  StoreMode mode = StoreMode::ReplaceSame;
  // Equality ignores case, so a new spelling in other capitals keeps ReplaceSame and skips the
  // search for duplicates.
  if (plat::CompareNoCase(name, workingGroupName) != 0) {
    const plat::Wnd owner = plat::GetOwner(dialog);
    if (FindExactLine(owner, callerList, FormatGroupLine(name)) >= 0) {
      plat::MessageBox(dialog, u"Gruppnamnet finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.",
                       caption, plat::MB_OK | plat::MB_ICONWARNING);
      return;
    }
    // workingGroupName still holds the old name here. Its line in the caller's list means a
    // rename; without one the group is new and is appended.
    mode = FindExactLine(owner, callerList, FormatGroupLine(workingGroupName)) >= 0 ? StoreMode::ReplaceRenamed
                                                                                    : StoreMode::AppendNew;
  }
  workingGroupName = name;
  try {
    std::vector<std::u16string> members;
    const auto count = plat::SendDlgItemMessage(dialog, IDC_SELECTED_LIST, plat::LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) members.push_back(ListLine(dialog, IDC_SELECTED_LIST, i));
    builtGroupRecord = EncodeGroupRecord(name, members);
  } catch (const std::bad_alloc&) {
    plat::MessageBox(dialog,
                     u"Det finns inte tillräckligt med minne för att fortsätta.\n"
                     u"Minska antalet gruppmedlemmar och försök igen.",
                     caption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  // From here editMode is a StoreMode, no longer a list ID.
  editMode = static_cast<std::int32_t>(mode);
  EndGroupDialog(dialog, 1);
}

bool OnGroupCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case IDC_GROUP_NAME:
      if (code == plat::EN_CHANGE) {
        const std::u16string text = plat::GetDlgItemText(dialog, IDC_GROUP_NAME, 30);
        FilterEditText(dialog, IDC_GROUP_NAME, text.c_str(), u'[', u']', FilterKind::NotTwo);
      }
      return true;
    case IDC_SEARCH:
      if (code == plat::EN_CHANGE) SearchList(dialog, IDC_PHONEBOOK_LIST);
      return true;
    case IDC_PHONEBOOK_LIST:
      if (code == plat::LBN_DBLCLK) AddSelectedCandidates(dialog);
      return true;
    case IDC_SELECTED_LIST:
      // A double-click opens the entry's properties here, whereas among the candidates it adds to
      // the group.
      if (code == plat::LBN_DBLCLK) {
        const std::vector<int> selected = SelectedLines(dialog, IDC_SELECTED_LIST);
        if (!selected.empty())
          ShowEntryProperties(dialog, IDC_SELECTED_LIST, ListLine(dialog, IDC_SELECTED_LIST, selected.front()));
      }
      return true;
    case IDC_ADD_TO_SELECTION: AddSelectedCandidates(dialog); return true;
    case IDC_PROPERTIES: ShowCandidateProperties(dialog); return true;
    case IDC_REMOVE_FROM_LIST: RemoveSelectedMembers(dialog); return true;
    case IDC_GROUP_HELP: help.show(dialog, HelpContext); return true;
    case plat::IDOK: AcceptGroup(dialog); return true;
    case plat::IDCANCEL: EndGroupDialog(dialog, 2); return true;
    default: return false;
  }
}

}  // namespace

plat::LResult EditDBGrpDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  switch (msg) {
    case plat::WM_INITDIALOG:
      // Ends with 2, the result of Cancel, so EditGroup stores nothing.
      if (!OpenGroupDialog(dialog)) plat::EndDialog(dialog, 2);
      return 0;
    case plat::WM_PAINT:
      DrawSeparatorBand(dialog, 1, 9);
      DrawSeparatorBand(dialog, 8, 9);
      return 1;
    case plat::WM_VKEYTOITEM:
      // The low word is the key and lParam the list box. Returning -1 leaves other keys and lists
      // to their default action.
      if (plat::LoWord(wParam) != plat::VK_DELETE ||
          plat::GetDlgCtrlID(static_cast<plat::Wnd>(lParam)) != IDC_SELECTED_LIST)
        return -1;
      RemoveSelectedMembers(dialog);
      // -2 tells the list box that the key has been dealt with, so it does nothing further with
      // it.
      return -2;
    case plat::WM_HELP: help.show(dialog, HelpContext); return 1;  // F1: the help of "Hjälp"
    case plat::WM_COMMAND: return OnGroupCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    default: return 0;
  }
}

PhonebookStatus EditGroup(plat::Wnd dialog, int listId, std::u16string_view oldLine) {
  // Saved because the dialog reuses editMode for its answer; restored before returning, so a
  // surrounding dialog finds its own value again.
  const std::int32_t savedMode = editMode;
  editMode = listId;
  PhonebookStatus status = PhonebookStatus::Ok;
  if (plat::DialogBoxParam(moduleInstance, IDD_GROUP, dialog, EditDBGrpDlgProc, 0) == 1) {
    const auto mode = static_cast<StoreMode>(editMode);
    status = StoreGroup(oldLine, builtGroupRecord, mode);
    if (status == PhonebookStatus::Ok) {
      // The old line goes first, so that the list does not show the group under both names.
      if (mode == StoreMode::ReplaceRenamed) {
        const int old = FindExactLine(dialog, listId, oldLine);
        if (old >= 0)
          plat::SendDlgItemMessage(dialog, listId, plat::LB_DELETESTRING, static_cast<plat::WParam>(old), 0);
      }
      // A change of members alone keeps the group's line, so ReplaceSame stores the record but
      // leaves the list as it is.
      if (mode != StoreMode::ReplaceSame) {
        const std::u16string line = FormatGroupLine(workingGroupName);
        const auto index = plat::SendDlgItemMessage(dialog, listId, plat::LB_ADDSTRING, 0,
                                                    reinterpret_cast<plat::LParam>(line.c_str()));
        plat::SendDlgItemMessage(dialog, listId, plat::LB_SETITEMDATA, static_cast<plat::WParam>(index), GroupItem);
        plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 0, -1);
        plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 1, index);
      }
      // The record is released only after a successful store; after a failure it stays until the
      // dialog is next opened.
      builtGroupRecord.clear();
      builtGroupRecord.shrink_to_fit();
    }
  }
  editMode = savedMode;
  return status;
}
