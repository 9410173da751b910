/*
 * Cleans the text of an edit field one step per change notification. Each filter scans from the
 * start, and at the first character it refuses or must alter it rewrites the field up to that
 * point through ReplaceThrough and returns 0. The caller's copy of the text is then out of date;
 * only a result of 1 means that it still matches what was accepted.
 */
#include "dialog_support/edit_filters.h"

#include <optional>
#include <string>

#include "plat/controls.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"

namespace {
bool Accepted(char16_t c, char16_t low, char16_t high, FilterKind kind) {
  // Matters for NotTwo, which would otherwise let these control codes through as being neither low
  // nor high.
  if (c >= 1 && c <= 4) return false;
  const bool inRange = c >= low && c <= high;
  switch (kind) {
    case FilterKind::Range: return inRange;
    case FilterKind::RangeOrStar: return inRange || c == u'*';
    case FilterKind::RangeStarOrHash: return inRange || c == u'*' || c == u'#';
    case FilterKind::NotTwo: return c != low && c != high;
  }
  return false;
}

// Replaces the field's text from its start up to and including position
// `through` with `replacement`; the field reports the change again.
void ReplaceThrough(plat::Wnd dialog, int controlId, int through, const std::u16string& replacement) {
  // The selection end is exclusive, hence the + 1: refusing "a" in "12a4" passes 2, and "12a"
  // becomes "12", leaving "124".
  plat::SendDlgItemMessage(dialog, controlId, plat::EM_SETSEL, 0, through + 1);
  plat::SendDlgItemMessage(dialog, controlId, plat::EM_REPLACESEL, 1,
                           reinterpret_cast<plat::LParam>(replacement.c_str()));
}
}  // namespace

bool IsFaxNumberCharacter(char16_t c) {
  return c >= u'!' && c <= u'z' && c != u',' && c != u'[' && c != u']' && !(c >= u'a' && c <= u'z');
}

int FilterEditText(plat::Wnd dialog, int controlId, const char16_t* text, char16_t low, char16_t high,
                   FilterKind kind) {
  for (int i = 0; text[i]; ++i) {
    if (Accepted(text[i], low, high, kind)) continue;
    plat::MessageBeep(0);
    ReplaceThrough(dialog, controlId, i, std::u16string(text, static_cast<std::size_t>(i)));
    return 0;
  }
  return kind == FilterKind::NotTwo ? FilterAnsiText(dialog, controlId, text) : 1;
}

int FilterAnsiText(plat::Wnd dialog, int controlId, const char16_t* text) {
  const std::optional<plat::TextSpan> refused = plat::FindCharNotInAnsi(text);
  if (!refused) return 1;
  plat::MessageBeep(0);
  // A span of two units at position 3 gives 4, so both units go together.
  ReplaceThrough(dialog, controlId, static_cast<int>(refused->position + refused->length) - 1,
                 std::u16string(text, refused->position));
  return 0;
}

int FilterFaxNumber(plat::Wnd dialog, int controlId, const char16_t* text) {
  for (int i = 0; text[i]; ++i) {
    const char16_t c = text[i];
    // Raised before the set is tested, because the set refuses lower-case letters: "12a" becomes
    // "12A" without a beep, and the next pass accepts it.
    const char16_t upper = plat::CharUpper(c);
    if (upper != c) {
      // The follow-up notification removes an upper-case form outside the set.
      ReplaceThrough(dialog, controlId, i, std::u16string(text, static_cast<std::size_t>(i)) + upper);
      return 0;
    }
    if (IsFaxNumberCharacter(c)) continue;
    plat::MessageBeep(0);
    ReplaceThrough(dialog, controlId, i, std::u16string(text, static_cast<std::size_t>(i)));
    return 0;
  }
  return 1;
}
