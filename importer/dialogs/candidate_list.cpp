/*
 * Searches a candidate list by typed prefix and moves selected candidates towards a chosen list.
 * The add step takes a snapshot of the selection, then hands the items one at a time to the
 * caller's callback, which decides whether anything is added. The limit is therefore measured on
 * the chosen list itself, not on the number of items offered.
 */
#include "dialogs/candidate_list.h"

#include <new>

#include "plat/shell.h"

void SearchCandidates(plat::ListBox& candidates, std::u16string_view prefix) {
  const std::vector<int> selected = candidates.GetSelItems();
  // The search begins after the given index, so one is subtracted to let the current hit match
  // again while the prefix grows: with item 5 selected it starts after 4, and item 0 gives -1, the
  // top.
  const int start = selected.empty() ? -1 : selected.front() - 1;
  const int found = candidates.FindString(start, prefix);
  if (found < 0) return;
  // Index -1 addresses all items, so this must come before the new hit is selected.
  candidates.SetSel(-1, false);
  candidates.SetSel(found, true);
  candidates.SetTopIndex(found);
}

void ShowLimitWarning(plat::Dialog& dialog, std::u16string_view caption) {
  dialog.MessageBox(
      u"De markerade mottagarna i listan har uppnått högsta gränsen för inmatning.\n"
      u"Du kan inte importera fler än 50 mottagare.",
      caption, plat::MB_OK | plat::MB_ICONWARNING);
}

namespace {
// The selected candidates, ascending; false (after the memory warning) when
// there is no room for them.
bool SelectedCandidates(plat::Dialog& dialog, const plat::ListBox& candidates, std::u16string_view caption,
                        std::vector<int>& selected) {
  try {
    selected = candidates.GetSelItems();
  } catch (const std::bad_alloc&) {
    dialog.MessageBox(u"Otillräckligt med minne för att lägga till flera poster.\nMinska urvalet och försök igen.",
                      caption, plat::MB_OK | plat::MB_ICONWARNING);
    return false;
  }
  return true;
}
}  // namespace

void AddSelectedCandidates(plat::Dialog& dialog, const plat::ListBox& candidates, const plat::ListBox& chosen,
                           int limit, std::u16string_view caption, const std::function<void(int item)>& add) {
  if (candidates.GetSelCount() <= 0) return;
  // Counts afresh on each call, since `add` may skip a candidate.
  const auto full = [&] { return limit != 0 && chosen.GetCount() >= limit; };
  if (full()) {
    ShowLimitWarning(dialog, caption);
    return;
  }
  std::vector<int> selected;
  if (!SelectedCandidates(dialog, candidates, caption, selected)) return;
  for (int item : selected) {
    // With limit 50, 48 chosen and five new candidates selected, two go in and the third brings
    // the warning.
    if (full()) {
      ShowLimitWarning(dialog, caption);
      return;
    }
    add(item);
  }
}
