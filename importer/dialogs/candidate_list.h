// What the two selection dialogs share: the search in the candidate list
// and the warnings of the add step.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "plat/app/controls.h"
#include "plat/app/dialog.h"
#include "resources/plovimp_ids.h"

// From the first selected candidate on (from the top when none is), wrapping
// round, finds the first whose text begins with `prefix` without regard to
// case; selects only it and scrolls it to the top.
void SearchCandidates(plat::ListBox& candidates, std::u16string_view prefix);

void ShowLimitWarning(plat::Dialog& dialog, std::u16string_view caption);

// The add step of both dialogs: nothing happens without a selected candidate;
// with a limit (not 0) a full chosen list warns; otherwise each selected
// candidate, top to bottom, is offered to `add` until the limit is reached,
// which warns and stops.
void AddSelectedCandidates(plat::Dialog& dialog, const plat::ListBox& candidates, const plat::ListBox& chosen,
                           int limit, std::u16string_view caption, const std::function<void(int item)>& add);
