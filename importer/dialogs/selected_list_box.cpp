/*
 * Deletes the selected items of the list when the Delete key is pressed and leaves other keys
 * unhandled.
 */
#include "dialogs/selected_list_box.h"

#include <vector>

void CSelectedListBox::DeleteSelected() {
  const std::vector<int> selected = GetSelItems();
  // Each deletion moves the later items up. With 2 and 5 selected, removing 2 first would turn 5
  // into 4 and the wrong item would go.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) DeleteString(*it);
}

bool CSelectedListBox::OnKeyDown(unsigned virtualKey) {
  if (virtualKey != plat::VK_DELETE) return false;
  DeleteSelected();
  return true;
}
