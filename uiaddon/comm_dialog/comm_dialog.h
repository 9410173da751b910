// The communication settings dialog (template 104): the transmission options
// of one recipient, edited in commEntry. The caller keeps its own copy and
// takes commEntry back only when the dialog ends with 1.
#pragma once
#include "export.h"
#include "fax_records.h"
#include "host_records.h"
#include "plat/types.h"

PLOV_EXPORT plat::LResult CommDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// The recipient the dialog edits; every change is written into it at once.
extern FaxRecipient commEntry;

// Communication mode lists: string-table identifiers in commMode order,
// ended by ModeListEnd.
constexpr int ModeListEnd = 0;
extern const int phonebookModeList[4];  // G3 auto, F4800, G4 auto
extern int recipientModeList[4];        // the same, G4 auto only when the device offers it
// Called by the recipient dialog each time it opens.
void PrepareRecipientModeList(const HostPrinterSettings& settings);
// The number of modes before the end marker.
int ModeListLength(const int* list);

// Fills the controls from commEntry; a mode the dialog's list does not hold
// becomes G3 auto.
void LoadCommControls(plat::Wnd dialog);
// The check made on OK: 1 when the settings may be kept, else 0 after a
// message, with the focus on the field to correct.
int ValidateCommSettings(plat::Wnd dialog);

// Show and enable, or hide and disable, the mailbox group (405 to 408) and
// the relay group (409 to 417).
void ShowSecureControls(plat::Wnd dialog, bool on);
void ShowRelayControls(plat::Wnd dialog, bool on);
// On: the label for a single destination or a group (after checkbox 417) and
// the matching limit of field 412; off: both labels hidden.
void ShowDestinationLabel(plat::Wnd dialog, bool on);

// --- The relay destination list (414) --------------------------------------------
enum class SyncDirection { EntryToList, ListToEntry };
void SyncDestinationList(plat::Wnd dialog, SyncDirection direction);
// "Lägg till" (415) and "Ta bort" (416).
void AddDestination(plat::Wnd dialog);
void RemoveDestinations(plat::Wnd dialog);
// 415 enabled below 20 destinations, 416 above none.
void EnableDestinationButtons(plat::Wnd dialog);

inline constexpr char16_t RelayErrorCaption[] = u"Ogiltiga inställning av reläfax";
