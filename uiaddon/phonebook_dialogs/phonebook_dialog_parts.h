// The phonebook dialog's handlers, shared by its source files.
#pragma once
#include <string_view>

#include "plat/types.h"
#include "store/phonebook_file.h"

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
void StartPhonebookImport(plat::Wnd dialog);
void ImportIntoPhonebook(plat::Wnd dialog, int command);
