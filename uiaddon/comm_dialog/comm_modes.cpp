#include "comm_dialog/comm_dialog.h"
#include "resources/plovui_ids.h"

namespace {}  // namespace

const int phonebookModeList[4] = {IDS_MODE_G3_AUTO, IDS_MODE_F4800, IDS_MODE_G4_AUTO, ModeListEnd};
int recipientModeList[4] = {IDS_MODE_G3_AUTO, IDS_MODE_F4800, ModeListEnd, ModeListEnd};

void PrepareRecipientModeList(const HostPrinterSettings& settings) {
  // G4 auto stands last, so the positions of the other modes never move.
  recipientModeList[2] = settings.g4Offered != 0 ? IDS_MODE_G4_AUTO : ModeListEnd;
  recipientModeList[3] = ModeListEnd;
}

int ModeListLength(const int* list) {
  int length = 0;
  while (list[length] != ModeListEnd) ++length;
  return length;
}
