// The phonebook dialog's procedure, its view of the current phonebook and
// the commands on the phonebook's records.
#include "phonebook_dialogs/phonebook_dialog.h"

#include <vector>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/import_launcher.h"
#include "dialog_support/list_box_text.h"
#include "dialog_support/list_search.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_list_state.h"
#include "dialog_support/separator_band.h"
#include "frame/help_file.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/group_dialog.h"
#include "phonebook_dialogs/new_entry_dialog.h"
#include "phonebook_dialogs/phonebook_dialog_parts.h"
#include "plat/controls.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/current_phonebook.h"
#include "store/phonebook_store.h"

namespace {
constexpr int HelpContext = 115;
constexpr char16_t Title[] = u"Faxbok";

bool selectionMode = false;
DialogHelp help;  // opened from the dialog's Hjälp button, closed with it

void OpenPhonebookDialog(plat::Wnd dialog) {
  // One procedure serves two dialog layouts, and the presence of the selection list tells them
  // apart. This must come first because RefreshPhonebookView relies on the flag.
  selectionMode = plat::GetDlgItem(dialog, IDC_SELECTED_LIST) != 0;
  if (selectionMode) FillRecipientList(dialog, IDC_SELECTED_LIST, workingList);
  plat::SendDlgItemMessage(dialog, IDC_SEARCH, plat::EM_LIMITTEXT, 32, 0);
  // The phonebook is validated only if the initialisation returned 1. noPhonebook is an inverted
  // flag: 0 means that a phonebook is usable, 1 that there is none.
  noPhonebook = InitCurrentPhonebook(dialog) == 1 && ValidateCurrentPhonebook(dialog) == 1 ? 0 : 1;
  RefreshPhonebookView(dialog);
}

void EndPhonebookDialog(plat::Wnd dialog, plat::LResult result) {
  help.close(dialog);
  plat::EndDialog(dialog, result);
}

void DeleteSelectedRecords(plat::Wnd dialog) {
  constexpr char16_t caption[] = u"Ta bort poster från faxbok";
  const std::vector<int> selected = SelectedLines(dialog, IDC_PHONEBOOK_LIST);
  if (selected.empty() || RefuseChangeOfReadOnlyPhonebook(dialog, caption)) return;
  if (plat::MessageBox(dialog, u"Vill du ta bort de markerade posterna från den aktuella faxboken?", caption,
                       plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES)
    return;
  for (auto k = selected.rbegin(); k != selected.rend(); ++k) {
    const auto index = static_cast<plat::WParam>(*k);
    const auto kind =
        static_cast<int>(plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_GETITEMDATA, index, 0));
    const PhonebookStatus status = DeleteRecord(ListLine(dialog, IDC_PHONEBOOK_LIST, *k), kind);
    if (status != PhonebookStatus::Ok) {
      ReportStoreFailure(dialog, status, caption,
                         u"Det finns inte tillräckligt med minne för att öppna faxboken.\n"
                         u"De valda posterna har inte tagits bort.",
                         u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                         u"De valda posterna har inte tagits bort.");
      return;
    }
    plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_DELETESTRING, index, 0);
  }
}

void ShowRecordProperties(plat::Wnd dialog) {
  const std::vector<int> selected = SelectedLines(dialog, IDC_PHONEBOOK_LIST);
  if (selected.size() != 1) {
    plat::MessageBox(dialog, SingleEntryNeeded, EntryPropertiesCaption, plat::MB_OK | plat::MB_ICONERROR);
    return;
  }
  // A copy of the text, because the editors receive it as a view and use it to find the old line
  // after their dialog has closed.
  const std::u16string line = ListLine(dialog, IDC_PHONEBOOK_LIST, selected.front());
  const auto kind = plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_GETITEMDATA,
                                             static_cast<plat::WParam>(selected.front()), 0);
  if (kind != GroupItem) {
    ShowEntryProperties(dialog, IDC_PHONEBOOK_LIST, line);
    return;
  }
  // The group editor takes the name from this global, so it must be set before EditGroup runs. The
  // full display line still goes along as the key of the old record.
  workingGroupName = SplitGroupLine(line);
  // EditGroup returns Ok after a cancel too, and ReportStoreFailure shows nothing for Ok, so the
  // result can be passed straight on.
  ReportStoreFailure(dialog, EditGroup(dialog, IDC_PHONEBOOK_LIST, line), u"Redigera gruppegenskaper",
                     u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                     u"Det går inte att redigera gruppegenskaperna.",
                     u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                     u"Det går inte att redigera gruppegenskaperna.");
}

void CreateRecord(plat::Wnd dialog) {
  if (RefuseChangeOfReadOnlyPhonebook(dialog, u"Nytt")) return;
  const plat::LResult choice = plat::DialogBoxParam(moduleInstance, IDD_NEW_ENTRY, dialog, NewEntryDlgProc, 0);
  if (choice == IDC_NEW_INDIVIDUAL) {
    commEntry = DefaultFaxRecipient;
    ClearPhonebookInfo(infoEntry);
    ReportStoreFailure(dialog, EditEntry(dialog, IDC_PHONEBOOK_LIST, u""), u"Ny enskild post",
                       u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                       u"Den enskilda posten kan inte ställas in.",
                       u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                       u"Den enskilda posten kan inte ställas in.");
  } else if (choice == IDC_NEW_GROUP) {
    workingGroupName.clear();
    ReportStoreFailure(dialog, EditGroup(dialog, IDC_PHONEBOOK_LIST, u""), u"Ny gruppost",
                       u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                       u"Det går inte att ställa in den nya grupposten.",
                       u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                       u"Det går inte att ställa in den nya grupposten.");
  }
}

bool OnPhonebookCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case IDC_SEARCH:
      if (code == plat::EN_CHANGE) SearchList(dialog, IDC_PHONEBOOK_LIST);
      return true;
    case IDC_PHONEBOOK_LIST:
      if (code == plat::LBN_DBLCLK) selectionMode ? AddToSelection(dialog) : ShowRecordProperties(dialog);
      return true;
    case IDC_SELECTED_LIST:
      if (code == plat::LBN_DBLCLK) ShowPlaceholderProperties(dialog);
      return true;
    case IDC_NEW_RECORD: CreateRecord(dialog); return true;
    case IDC_DELETE_RECORDS: DeleteSelectedRecords(dialog); return true;
    case IDC_PROPERTIES: ShowRecordProperties(dialog); return true;
    case IDC_IMPORT:
      if (!RefuseChangeOfReadOnlyPhonebook(dialog, u"Importera faxmottagare")) StartPhonebookImport(dialog);
      return true;
    case IDM_IMPORT_NAME_NUMBER:
    case IDM_IMPORT_WHOLE_ENTRIES: ImportIntoPhonebook(dialog, id); return true;
    case IDM_IMPORT_ENDED: ImportProgramEnded(dialog); return true;
    case IDC_NEW_PHONEBOOK: CreatePhonebook(dialog); return true;
    case IDC_OPEN_PHONEBOOK: OpenPhonebook(dialog); return true;
    case IDC_SAVE_PHONEBOOK_AS: SavePhonebookAs(dialog); return true;
    case IDC_ADD_TO_SELECTION: AddToSelection(dialog); return true;
    case IDC_REMOVE_FROM_LIST:
      if (plat::SendDlgItemMessage(dialog, IDC_SELECTED_LIST, plat::LB_GETCOUNT, 0, 0) > 0) RemoveFromSelection(dialog);
      return true;
    case IDC_PHONEBOOK_HELP: help.show(dialog, HelpContext); return true;
    case plat::IDOK:
      if (!selectionMode) return false;
      ResolvePlaceholders(dialog);
      EndPhonebookDialog(dialog, 1);
      return true;
    case plat::IDCANCEL: EndPhonebookDialog(dialog, 0); return true;
    default: return false;
  }
}

}  // namespace

plat::LResult PhonebookDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  switch (msg) {
    case plat::WM_INITDIALOG: OpenPhonebookDialog(dialog); return 0;
    case plat::WM_PAINT: DrawSeparatorBand(dialog, 8, 9); return 1;
    case plat::WM_VKEYTOITEM: {
      if (plat::LoWord(wParam) != plat::VK_DELETE) return -1;
      const int list = plat::GetDlgCtrlID(static_cast<plat::Wnd>(lParam));
      if (list == IDC_PHONEBOOK_LIST)
        DeleteSelectedRecords(dialog);
      else if (list == IDC_SELECTED_LIST)
        RemoveFromSelection(dialog);
      else
        return -1;
      return -2;
    }
    case plat::WM_HELP: help.show(dialog, HelpContext); return 1;  // F1: the help of "Hjälp"
    case plat::WM_COMMAND: return OnPhonebookCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    default: return 0;
  }
}

void RefreshPhonebookView(plat::Wnd dialog) {
  plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_RESETCONTENT, 0, 0);
  if (noPhonebook == 0) {
    if (LoadPhonebookList(dialog, IDC_PHONEBOOK_LIST) != 1) {
      noPhonebook = 1;
    } else {
      plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_SETSEL, 1, 0);
      plat::SetFocus(plat::GetDlgItem(dialog, IDC_PHONEBOOK_LIST));
    }
  }
  plat::SetWindowText(dialog, noPhonebook == 0 ? std::u16string(Title) + u" - " + currentPhonebookPath : Title);
  const bool usable = noPhonebook == 0;
  for (const int id : {IDC_NEW_RECORD, IDC_DELETE_RECORDS, IDC_PROPERTIES, IDC_IMPORT, IDC_SAVE_PHONEBOOK_AS})
    plat::EnableWindow(plat::GetDlgItem(dialog, id), usable);
  if (selectionMode) plat::EnableWindow(plat::GetDlgItem(dialog, IDC_ADD_TO_SELECTION), usable);
}

void SwitchPhonebook(plat::Wnd dialog, std::u16string_view path) {
  SetCurrentPhonebook(path, dialog);
  noPhonebook = ValidateCurrentPhonebook(dialog) == 1 ? 0 : 1;
  RefreshPhonebookView(dialog);
}

void ReportStoreFailure(plat::Wnd dialog, PhonebookStatus status, std::u16string_view caption,
                        std::u16string_view noMemory, std::u16string_view noDiskSpace) {
  switch (status) {
    case PhonebookStatus::BadFormat: ShowPhonebookError(dialog, currentPhonebookPath, caption, ErrorBadFormat); break;
    case PhonebookStatus::CannotOpen: ShowPhonebookError(dialog, currentPhonebookPath, caption, ErrorCannotOpen); break;
    case PhonebookStatus::NoMemory:
      plat::MessageBox(dialog, noMemory, caption, plat::MB_OK | plat::MB_ICONERROR);
      break;
    case PhonebookStatus::DiskError:
      plat::MessageBox(dialog, noDiskSpace, caption, plat::MB_OK | plat::MB_ICONERROR);
      break;
    default: break;
  }
}
