#include "comm_dialog/comm_dialog.h"

namespace {
constexpr int G3AutoString = 1050;
constexpr int F4800String = 1051;
constexpr int G4AutoString = 1052;
}  // namespace

const int phonebookModeList[4] = {G3AutoString, F4800String, G4AutoString, ModeListEnd};
int recipientModeList[4] = {G3AutoString, F4800String, ModeListEnd, ModeListEnd};

void PrepareRecipientModeList(const HostPrinterSettings& settings) {
  // G4 auto stands last, so the positions of the other modes never move.
  recipientModeList[2] = settings.g4Offered != 0 ? G4AutoString : ModeListEnd;
  recipientModeList[3] = ModeListEnd;
}

int ModeListLength(const int* list) {
  int length = 0;
  while (list[length] != ModeListEnd) ++length;
  return length;
}
