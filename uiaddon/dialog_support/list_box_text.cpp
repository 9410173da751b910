/*
 * Wraps list box messages so that callers get strings, vectors and plain indices, and a failed
 * request comes back as an empty result or -1.
 */
#include "dialog_support/list_box_text.h"

#include "plat/controls.h"
#include "plat/window.h"

std::u16string ListLine(plat::Wnd dialog, int listId, int index) {
  const auto length =
      plat::SendDlgItemMessage(dialog, listId, plat::LB_GETTEXTLEN, static_cast<plat::WParam>(index), 0);
  if (length < 0) return {};
  // LB_GETTEXT also writes a terminating zero, which the length leaves out; the resize below
  // removes it again.
  std::u16string line(static_cast<std::size_t>(length) + 1, u'\0');
  plat::SendDlgItemMessage(dialog, listId, plat::LB_GETTEXT, static_cast<plat::WParam>(index),
                           reinterpret_cast<plat::LParam>(line.data()));
  line.resize(static_cast<std::size_t>(length));
  return line;
}

std::vector<int> SelectedLines(plat::Wnd dialog, int listId) {
  const auto count = plat::SendDlgItemMessage(dialog, listId, plat::LB_GETSELCOUNT, 0, 0);
  // A single-selection list answers LB_ERR, which ends here as an empty result.
  if (count <= 0) return {};
  std::vector<int> indices(static_cast<std::size_t>(count));
  const auto got = plat::SendDlgItemMessage(dialog, listId, plat::LB_GETSELITEMS, static_cast<plat::WParam>(count),
                                            reinterpret_cast<plat::LParam>(indices.data()));
  indices.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
  return indices;
}

int FindExactLine(plat::Wnd dialog, int listId, std::u16string_view text) {
  // The view need not end in a zero, so a terminated copy is sent; starting at -1 searches from
  // the first line.
  const std::u16string key(text);
  const auto index = plat::SendDlgItemMessage(dialog, listId, plat::LB_FINDSTRINGEXACT, static_cast<plat::WParam>(-1),
                                              reinterpret_cast<plat::LParam>(key.c_str()));
  return index == plat::LB_ERR ? -1 : static_cast<int>(index);
}
