// The phonebook dialog's procedure, its view of the current phonebook and
// the commands on the phonebook's records.
#include "phonebook_dialogs/phonebook_dialog.h"

#include <vector>

#include "comm_dialog/comm_dialog.h"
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
#include "store/current_phonebook.h"
#include "store/phonebook_store.h"

namespace {
constexpr int NewEntryTemplate = 105;
constexpr int HelpContext = 115;
constexpr char16_t Title[] = u"Faxbok";

bool selectionMode = false;
const char16_t* openedHelp = nullptr;

void OpenPhonebookDialog(plat::Wnd dialog) {
  selectionMode = plat::GetDlgItem(dialog, SelectionList) != 0;
  if (selectionMode) FillRecipientList(dialog, SelectionList, workingList);
  plat::SendDlgItemMessage(dialog, SearchFieldId, plat::EM_LIMITTEXT, 32, 0);
  noPhonebook = InitCurrentPhonebook(dialog) == 1 && ValidateCurrentPhonebook(dialog) == 1 ? 0 : 1;
  RefreshPhonebookView(dialog);
}

void EndPhonebookDialog(plat::Wnd dialog, plat::LResult result) {
  if (openedHelp) {
    plat::WinHelp(dialog, openedHelp, plat::HELP_QUIT, 0);
    openedHelp = nullptr;
  }
  plat::EndDialog(dialog, result);
}

void DeleteSelectedRecords(plat::Wnd dialog) {
  constexpr char16_t caption[] = u"Ta bort poster från faxbok";
  const std::vector<int> selected = SelectedLines(dialog, EntryList);
  if (selected.empty()) return;
  if (plat::MessageBox(dialog, u"Vill du ta bort de markerade posterna från den aktuella faxboken?", caption,
                       plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES)
    return;
  for (auto k = selected.rbegin(); k != selected.rend(); ++k) {
    const auto index = static_cast<plat::WParam>(*k);
    const auto kind = static_cast<int>(plat::SendDlgItemMessage(dialog, EntryList, plat::LB_GETITEMDATA, index, 0));
    const PhonebookStatus status = DeleteRecord(ListLine(dialog, EntryList, *k), kind);
    if (status != PhonebookStatus::Ok) {
      ReportStoreFailure(dialog, status, caption,
                         u"Det finns inte tillräckligt med minne för att öppna faxboken.\n"
                         u"De valda posterna har inte tagits bort.",
                         u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                         u"De valda posterna har inte tagits bort.");
      return;
    }
    plat::SendDlgItemMessage(dialog, EntryList, plat::LB_DELETESTRING, index, 0);
  }
}

void ShowRecordProperties(plat::Wnd dialog) {
  const std::vector<int> selected = SelectedLines(dialog, EntryList);
  if (selected.size() != 1) {
    plat::MessageBox(dialog, SingleEntryNeeded, EntryPropertiesCaption, plat::MB_OK | plat::MB_ICONERROR);
    return;
  }
  const std::u16string line = ListLine(dialog, EntryList, selected.front());
  const auto kind = plat::SendDlgItemMessage(dialog, EntryList, plat::LB_GETITEMDATA,
                                             static_cast<plat::WParam>(selected.front()), 0);
  if (kind != GroupItem) {
    ShowEntryProperties(dialog, EntryList, line);
    return;
  }
  workingGroupName = SplitGroupLine(line);
  ReportStoreFailure(dialog, EditGroup(dialog, EntryList, line), u"Redigera gruppegenskaper",
                     u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                     u"Det går inte att redigera gruppegenskaperna.",
                     u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                     u"Det går inte att redigera gruppegenskaperna.");
}

void CreateRecord(plat::Wnd dialog) {
  const plat::LResult choice = plat::DialogBoxParam(moduleInstance, NewEntryTemplate, dialog, NewEntryDlgProc, 0);
  if (choice == NewIndividual) {
    commEntry = DefaultFaxRecipient;
    ClearPhonebookInfo(infoEntry);
    ReportStoreFailure(dialog, EditEntry(dialog, EntryList, u""), u"Ny enskild post",
                       u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                       u"Den enskilda posten kan inte ställas in.",
                       u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                       u"Den enskilda posten kan inte ställas in.");
  } else if (choice == NewGroup) {
    workingGroupName.clear();
    ReportStoreFailure(dialog, EditGroup(dialog, EntryList, u""), u"Ny gruppost",
                       u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                       u"Det går inte att ställa in den nya grupposten.",
                       u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                       u"Det går inte att ställa in den nya grupposten.");
  }
}

bool OnPhonebookCommand(plat::Wnd dialog, int id, unsigned code) {
  switch (id) {
    case SearchFieldId:
      if (code == plat::EN_CHANGE) SearchList(dialog, EntryList);
      return true;
    case EntryList:
      if (code == plat::LBN_DBLCLK) selectionMode ? AddToSelection(dialog) : ShowRecordProperties(dialog);
      return true;
    case SelectionList:
      if (code == plat::LBN_DBLCLK) ShowPlaceholderProperties(dialog);
      return true;
    case NewRecordButton: CreateRecord(dialog); return true;
    case DeleteRecordsButton: DeleteSelectedRecords(dialog); return true;
    case RecordPropertiesButton: ShowRecordProperties(dialog); return true;
    case ImportToPhonebookButton: StartPhonebookImport(); return true;
    case NameNumberCommand:
    case WholeEntryCommand: ImportIntoPhonebook(dialog, id); return true;
    case NewPhonebookButton: CreatePhonebook(dialog); return true;
    case OpenPhonebookButton: OpenPhonebook(dialog); return true;
    case SaveAsButton: SavePhonebookAs(dialog); return true;
    case AddToSelectionButton: AddToSelection(dialog); return true;
    case RemoveFromSelectionButton:
      if (plat::SendDlgItemMessage(dialog, SelectionList, plat::LB_GETCOUNT, 0, 0) > 0) RemoveFromSelection(dialog);
      return true;
    case PhonebookHelpButton:
      openedHelp = HelpFilePath();
      plat::WinHelp(dialog, openedHelp, plat::HELP_CONTEXT, HelpContext);
      return true;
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
      if (list == EntryList) DeleteSelectedRecords(dialog);
      else if (list == SelectionList) RemoveFromSelection(dialog);
      else return -1;
      return -2;
    }
    case plat::WM_COMMAND: return OnPhonebookCommand(dialog, plat::LoWord(wParam), plat::HiWord(wParam)) ? 1 : 0;
    default: return 0;
  }
}

void RefreshPhonebookView(plat::Wnd dialog) {
  plat::SendDlgItemMessage(dialog, EntryList, plat::LB_RESETCONTENT, 0, 0);
  if (noPhonebook == 0) {
    if (LoadPhonebookList(dialog, EntryList) != 1) {
      noPhonebook = 1;
    } else {
      plat::SendDlgItemMessage(dialog, EntryList, plat::LB_SETSEL, 1, 0);
      plat::SetFocus(plat::GetDlgItem(dialog, EntryList));
    }
  }
  plat::SetWindowText(dialog, noPhonebook == 0 ? std::u16string(Title) + u" - " + currentPhonebookPath : Title);
  const bool usable = noPhonebook == 0;
  for (const int id : {NewRecordButton, DeleteRecordsButton, RecordPropertiesButton, ImportToPhonebookButton,
                       SaveAsButton})
    plat::EnableWindow(plat::GetDlgItem(dialog, id), usable);
  if (selectionMode) plat::EnableWindow(plat::GetDlgItem(dialog, AddToSelectionButton), usable);
}

void SwitchPhonebook(plat::Wnd dialog, std::u16string_view path) {
  SetCurrentPhonebook(path);
  noPhonebook = ValidateCurrentPhonebook(dialog) == 1 ? 0 : 1;
  RefreshPhonebookView(dialog);
}

void ReportStoreFailure(plat::Wnd dialog, PhonebookStatus status, std::u16string_view caption,
                        std::u16string_view noMemory, std::u16string_view noDiskSpace) {
  switch (status) {
    case PhonebookStatus::BadFormat: ShowPhonebookError(dialog, currentPhonebookPath, caption, ErrorBadFormat); break;
    case PhonebookStatus::CannotOpen: ShowPhonebookError(dialog, currentPhonebookPath, caption, ErrorCannotOpen); break;
    case PhonebookStatus::NoMemory: plat::MessageBox(dialog, noMemory, caption, plat::MB_OK | plat::MB_ICONERROR); break;
    case PhonebookStatus::DiskError:
      plat::MessageBox(dialog, noDiskSpace, caption, plat::MB_OK | plat::MB_ICONERROR);
      break;
    default: break;
  }
}
