// The phonebook dialog's handlers, shared by its source files.
#pragma once
#include <string_view>

#include "plat/types.h"
#include "store/phonebook_file.h"

// Control numbers of templates 106 and 600 (named apart from the recipient
// dialog's, whose header the selection form includes too).
enum PhonebookDialogControl : int {
  EntryList = 601, NewRecordButton = 602, RecordPropertiesButton = 603, SelectionList = 605,
  PhonebookHelpButton = 607, AddToSelectionButton = 608, DeleteRecordsButton = 609, NewPhonebookButton = 1012,
  OpenPhonebookButton = 1013, SaveAsButton = 1014, ImportToPhonebookButton = 1018, NameNumberCommand = 1022,
  RemoveFromSelectionButton = 1024, WholeEntryCommand = 1028
};

// Shows the message for a failed status: BadFormat and CannotOpen as the
// store's errors about the current phonebook, the two others as given.
void ReportStoreFailure(plat::Wnd dialog, PhonebookStatus status, std::u16string_view caption,
                        std::u16string_view noMemory, std::u16string_view noDiskSpace);

// The selection form's commands.
void AddToSelection(plat::Wnd dialog);
void RemoveFromSelection(plat::Wnd dialog);
void ShowPlaceholderProperties(plat::Wnd dialog);
// Fills every placeholder from the phonebook before OK ends the dialog.
void ResolvePlaceholders(plat::Wnd dialog);

// "N&y faxbok...", "Öppna &faxbok..." and "&Spara faxbok som...".
void CreatePhonebook(plat::Wnd dialog);
void OpenPhonebook(plat::Wnd dialog);
void SavePhonebookAs(plat::Wnd dialog);

// "&Importera till faxbok" and the import program's result commands.
void StartPhonebookImport();
void ImportIntoPhonebook(plat::Wnd dialog, int command);
