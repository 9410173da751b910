// Loading an individual entry from the current phonebook, editing it and
// storing it back, with the caller's list following the change.
#include <string>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/list_box_text.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {
constexpr char16_t PropertiesCaption[] = u"Redigera egenskaper för enskild post";

void ShowPropertiesError(plat::Wnd dialog, std::u16string_view text) {
  plat::MessageBox(dialog, text, PropertiesCaption, plat::MB_OK | plat::MB_ICONERROR);
}
}  // namespace

PhonebookStatus EditEntry(plat::Wnd dialog, int listId, std::u16string_view oldLine) {
  // The editor takes the list ID from editMode and returns its StoreMode there, so the caller's
  // value is saved and put back at the end, cancelled or not. A group dialog can thus open this
  // one in the middle of its own edit.
  const std::int32_t savedMode = editMode;
  editMode = listId;
  PhonebookStatus status = PhonebookStatus::Ok;
  if (plat::DialogBoxParam(moduleInstance, IDD_ENTRY, dialog, EditDBInfoDlgProc, 0) == 1) {
    const auto mode = static_cast<StoreMode>(editMode);
    status = StoreEntry(oldLine, commEntry, infoEntry, mode);
    // The list changes only after the store succeeded; ReplaceSame leaves its line as it is.
    if (status == PhonebookStatus::Ok && mode != StoreMode::ReplaceSame) {
      if (mode == StoreMode::ReplaceRenamed) {
        const int old = FindExactLine(dialog, listId, oldLine);
        if (old >= 0)
          plat::SendDlgItemMessage(dialog, listId, plat::LB_DELETESTRING, static_cast<plat::WParam>(old), 0);
      }
      // Rebuilt from the ANSI fields that were stored, so the line shows the text after conversion
      // rather than as typed.
      const std::u16string line = FormatEntryLine(plat::AnsiFieldToWide(commEntry.name, FaxTextField),
                                                  plat::AnsiFieldToWide(commEntry.faxNumber, FaxTextField));
      const auto index =
          plat::SendDlgItemMessage(dialog, listId, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line.c_str()));
      // The index returned by the insertion is used because a sorted list box chooses the position
      // itself.
      plat::SendDlgItemMessage(dialog, listId, plat::LB_SETITEMDATA, static_cast<plat::WParam>(index), IndividualItem);
      // Index -1 clears the selection of the whole list first, leaving the new line as the only
      // one selected.
      plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 0, -1);
      plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 1, index);
    }
  }
  editMode = savedMode;
  return status;
}

void ShowEntryProperties(plat::Wnd dialog, int listId, std::u16string_view line) {
  PhonebookStatus status = LookupEntry(line, commEntry, infoEntry);
  // Editing starts only once the lookup has filled commEntry and infoEntry; the line itself goes
  // along as the old line to replace. Failures of lookup and store then meet in one switch.
  if (status == PhonebookStatus::Ok) status = EditEntry(dialog, listId, line);
  switch (status) {
    case PhonebookStatus::Ok: break;
    case PhonebookStatus::BadFormat:
      ShowPhonebookError(dialog, currentPhonebookPath, PropertiesCaption, ErrorBadFormat);
      break;
    case PhonebookStatus::NoMemory:
      ShowPropertiesError(dialog,
                          u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                          u"Det går inte att redigera de enskilda egenskaperna.");
      break;
    case PhonebookStatus::NotFound: {
      std::u16string name, number;
      // The message names the entry, so the display line is split back into its two parts.
      SplitEntryLine(line, name, number);
      ShowPropertiesError(dialog, u"Namn: " + name + u"\nFaxnr: " + number +
                                      u"\n\nDatabasfel.\nDet går inte att hitta den enskilda posten i faxbokens "
                                      u"datafil - " +
                                      currentPhonebookPath);
      break;
    }
    case PhonebookStatus::DiskError:
      ShowPropertiesError(dialog,
                          u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                          u"Det går inte att redigera de enskilda egenskaperna.");
      break;
    // Remaining statuses are reported as a phonebook that cannot be opened.
    default: ShowPhonebookError(dialog, currentPhonebookPath, PropertiesCaption, ErrorCannotOpen); break;
  }
}
