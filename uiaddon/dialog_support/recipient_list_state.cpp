/*
 * Holds the dialogs' shared state for the whole process, starting with empty lists and null
 * pointers.
 */
#include "dialog_support/recipient_list_state.h"

RecipientList recipientList{};
const HostPrinterSettings* hostPrinterSettings = nullptr;
RecipientList workingList{};
PhonebookInfo* workingInfo = nullptr;
