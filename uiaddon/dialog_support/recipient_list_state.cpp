#include "recipient_list_state.h"

RecipientList recipientList{};
const HostPrinterSettings* hostPrinterSettings = nullptr;
