// The recipient dialog's handlers, shared by its source files, and the
// dialog's own state.
#pragma once
#include <string_view>

#include "dialog_support/recipient_list_state.h"
#include "fax_records.h"
#include "plat/types.h"
#include "store/phonebook_info.h"

// The phonebook details of each entry of recipientList, same index.
extern PhonebookInfo recipientInfo[MaxRecipients];

// --- Shared by the handlers --------------------------------------------------------
// The enable rules of the list buttons.
void ApplyEnableRules(plat::Wnd dialog);
// "Mottagar&info." and "K&omm. inställningar..." after the selection.
void UpdateSelectionButtons(plat::Wnd dialog);
// The index of the only selected line, or -1 unless exactly one is selected.
int SingleSelection(plat::Wnd dialog);
// Field 1016: the current phonebook, or "--Inget--".
void ShowCurrentPhonebook(plat::Wnd dialog);
// Copies name and number into a cleared details record.
void SetRecipientDetails(PhonebookInfo& info, std::u16string_view name, std::u16string_view number);

// --- One handler per event ---------------------------------------------------------
void OpenRecipientDialog(plat::Wnd dialog);
void NameChanged(plat::Wnd dialog);
void NumberChanged(plat::Wnd dialog);
void SpeedDialClicked(plat::Wnd dialog);
void AddRecipient(plat::Wnd dialog);
// Answers the Delete key of the list: true when lines were deleted.
bool DeleteKeyPressed(plat::Wnd dialog);
void OpenCommSettings(plat::Wnd dialog);
void ShowRecipientInfo(plat::Wnd dialog);
void StoreInPhonebook(plat::Wnd dialog);
void LookUpPhonebook(plat::Wnd dialog);
void StartImport(plat::Wnd dialog);
void ReadImportResult(plat::Wnd dialog, int command);
void ConfirmRecipients(plat::Wnd dialog);
void EndRecipientDialog(plat::Wnd dialog, plat::LResult result);
void OpenRecipientHelp(plat::Wnd dialog);
