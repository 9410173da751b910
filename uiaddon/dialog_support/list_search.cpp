/*
 * Reads the search field and the list's first selected line, asks the list box for the next match,
 * and moves the selection there. The old selection must be read before it is cleared, because it
 * decides where the search starts.
 */
#include "dialog_support/list_search.h"

#include <string>

#include "dialog_support/list_box_text.h"
#include "plat/controls.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"

void SearchList(plat::Wnd dialog, int listId) {
  const std::u16string text = plat::GetDlgItemText(dialog, IDC_SEARCH, 34);
  const std::vector<int> selected = SelectedLines(dialog, listId);
  const int start = selected.empty() ? -1 : selected.front();
  const auto found = plat::SendDlgItemMessage(dialog, listId, plat::LB_FINDSTRING, static_cast<plat::WParam>(start),
                                              reinterpret_cast<plat::LParam>(text.c_str()));
  if (found == plat::LB_ERR) return;
  // With wParam 0 and index -1, LB_SETSEL deselects every line.
  plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 0, -1);
  plat::SendDlgItemMessage(dialog, listId, plat::LB_SETSEL, 1, found);
  plat::SendDlgItemMessage(dialog, listId, plat::LB_SETTOPINDEX, static_cast<plat::WParam>(found), 0);
}
