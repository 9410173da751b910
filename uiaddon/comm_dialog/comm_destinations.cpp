// The relay destination list of the communication settings dialog: typed
// IDs coded as 3-character destination codes, kept in commEntry.
#include <algorithm>
#include <cstring>
#include <string>

#include "comm_dialog/comm_dialog.h"
#include "dialog_items.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_rules.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"

namespace {
// A stored code takes exactly this many bytes, with no terminator between codes: code 2 lies in
// bytes 6 to 8.
constexpr int CodeChars = 3;
constexpr int TypedChars = 6;

// The value of a text of digits only; any other text counts as 0.
unsigned TypedValue(const char16_t* text) {
  // Callers pass at most TypedChars digits, so the value stays at or below 999999 and cannot
  // overflow. "007" gives 7, while "*5" and an empty text give 0.
  unsigned value = 0;
  for (const char16_t* c = text; *c; ++c) {
    if (*c < u'0' || *c > u'9') return 0;
    value = value * 10 + static_cast<unsigned>(*c - u'0');
  }
  return value;
}

void RefuseDestination(plat::Wnd dialog, std::u16string_view text) {
  plat::MessageBox(dialog, text, RelayErrorCaption, plat::MB_OK | plat::MB_ICONERROR);
  plat::SetFocus(plat::GetDlgItem(dialog, IDC_DESTINATION));
  // 0 and -1 select the whole text, so the next key typed replaces the refused ID.
  plat::SendDlgItemMessage(dialog, IDC_DESTINATION, plat::EM_SETSEL, 0, -1);
}

void FocusOk(plat::Wnd dialog) { plat::SetFocus(plat::GetDlgItem(dialog, plat::IDOK)); }

// The typed text is checked, refused with a message, or coded in place.
bool CodeDestination(plat::Wnd dialog, char16_t* code, bool group) {
  // A group takes a value from 1 to 9 and no '*' in its first two characters. Otherwise "*" and
  // "**" pass although their value is 0, "*5" is refused for its digit, and "0" or "ab" fails
  // because both count as 0.
  const unsigned value = TypedValue(code);
  if (group) {
    if (code[0] == u'*' || code[1] == u'*' || value < 1 || value > 9) {
      RefuseDestination(dialog, u"Du måste ange destinationens ID (1 - 9) för en grupp vid reläsändning av fax.");
      return false;
    }
  } else if (code[0] == u'*' && code[1] != 0 && code[1] != u'*') {
    RefuseDestination(dialog,
                      u"Du behöver inte ange en siffra efter '*' (kortnummer) när du skriver in kortnummer i "
                      u"mållistan vid reläsändning av fax.");
    return false;
  } else if (code[0] != u'*' && code[1] != u'*' && value < 1) {
    RefuseDestination(dialog, u"Du måste ange destinationens ID (1 - 99) vid reläsändning av fax.");
    return false;
  }
  padzeroW(code, static_cast<int>(plat::WStrLen(code)), CodeChars);
  // Cuts the text to the stored width. The buffer must hold at least four characters;
  // AddDestination gives it seven.
  code[CodeChars] = 0;
  // The group mark replaces the middle character, and only after the padding has put the text in
  // its final places.
  if (group) code[1] = u'#';
  return true;
}
}  // namespace

// EntryToList adds to whatever the list already shows without clearing it. ListToEntry writes the
// codes but not destinationCount, which the callers keep in step themselves.
void SyncDestinationList(plat::Wnd dialog, SyncDirection direction) {
  char* codes = commEntry.destinations;
  if (direction == SyncDirection::EntryToList) {
    // The stored count is clamped, so a value out of range cannot lead the loop past the array.
    const int count = std::clamp(commEntry.destinationCount, 0, MaxDestinations);
    for (int i = 0; i < count; ++i) {
      const std::u16string line = plat::AnsiFieldToWide(codes + CodeChars * i, CodeChars);
      plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_ADDSTRING, 0,
                               reinterpret_cast<plat::LParam>(line.c_str()));
    }
    return;
  }
  const auto lines = plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_GETCOUNT, 0, 0);
  for (int i = 0; i < lines && i < MaxDestinations; ++i) {
    const auto length = plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_GETTEXTLEN, i, 0);
    // An error result of -1 is taken as length 0, and the extra character is for the terminator.
    // The text is then cut to its real length, since the list box may report more than it copies.
    std::u16string line(static_cast<std::size_t>(std::max<plat::LResult>(length, 0)) + 1, u'\0');
    plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_GETTEXT, i,
                             reinterpret_cast<plat::LParam>(line.data()));
    line.resize(plat::WStrLen(line.c_str()));
    char code[CodeChars] = {};
    plat::WideToAnsi(line, code, CodeChars);
    std::memcpy(codes + CodeChars * i, code, CodeChars);
  }
}

void EnableDestinationButtons(plat::Wnd dialog) {
  // Both buttons follow destinationCount, so callers must update it before this call.
  EnableDlgItem(dialog, IDC_ADD_DESTINATION, commEntry.destinationCount < MaxDestinations);
  EnableDlgItem(dialog, IDC_REMOVE_DESTINATION, commEntry.destinationCount > 0);
}

void AddDestination(plat::Wnd dialog) {
  if (commEntry.destinationCount >= MaxDestinations) return;
  char16_t code[TypedChars + 1] = {};
  plat::GetDlgItemText(dialog, IDC_DESTINATION, code, TypedChars + 1);
  const bool group = plat::IsDlgButtonChecked(dialog, IDC_GROUP_SEND) == plat::BST_CHECKED;
  if (code[0] == 0) {
    plat::SetFocus(plat::GetDlgItem(dialog, IDC_DESTINATION));
    return;
  }
  // Coding comes before the search because the list holds coded texts. LB_FINDSTRING matches
  // beginnings, so it compares whole codes only when both have the full width.
  if (!CodeDestination(dialog, code, group)) return;

  // A code already listed is dropped without a word.
  if (plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_FINDSTRING, static_cast<plat::WParam>(-1),
                               reinterpret_cast<plat::LParam>(code)) == plat::LB_ERR) {
    const auto index = plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_ADDSTRING, 0,
                                                reinterpret_cast<plat::LParam>(code));
    // The count goes up before the buttons are set, so that adding the last permitted code
    // disables the add button at once.
    ++commEntry.destinationCount;
    EnableDestinationButtons(dialog);
    SyncDestinationList(dialog, SyncDirection::ListToEntry);
    // Clears every selection, so that only the new line is selected afterwards. Its index comes
    // from LB_ADDSTRING, as a sorted list may not put it last.
    plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_SETSEL, 0, -1);
    plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_SETSEL, 1, index);
    plat::SetDlgItemText(dialog, IDC_DESTINATION, u"");
  }
  FocusOk(dialog);
}

void RemoveDestinations(plat::Wnd dialog) {
  if (commEntry.destinationCount <= 0) return;
  DeleteSelectedItems(dialog, IDC_DESTINATION_LIST, MaxDestinations, nullptr, nullptr);
  // Any number of lines may have been selected, so the count is read back from the list.
  commEntry.destinationCount =
      static_cast<std::int32_t>(plat::SendDlgItemMessage(dialog, IDC_DESTINATION_LIST, plat::LB_GETCOUNT, 0, 0));
  EnableDestinationButtons(dialog);
  // The remaining codes move up to close the gaps. With none left, the old bytes stay, and the
  // count of 0 marks them as unused.
  if (commEntry.destinationCount > 0) SyncDestinationList(dialog, SyncDirection::ListToEntry);
  // Moves the focus off the remove button, which is disabled when the list has become empty.
  FocusOk(dialog);
}
