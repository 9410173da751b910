/*
 * A read-only, single-column model that stores a row count but no text. Each text is fetched by
 * message when a view asks for it, so follow() must run after the control's items change, or the
 * count goes stale.
 */
#include "list_rows.h"

#include <string>

#include "plat/controls.h"
#include "plat/window.h"
#include "screen_text.h"

namespace screen {

using namespace plat;

ListRows::ListRows(Wnd control, bool combo, QObject* parent)
    : QAbstractListModel(parent),
      control_(control),
      combo_(combo),
      count_(combo ? CB_GETCOUNT : LB_GETCOUNT),
      textLength_(combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN),
      text_(combo ? CB_GETLBTEXT : LB_GETTEXT),
      changes_(combo ? CB_GETCHANGECOUNT : LB_GETCHANGECOUNT) {}

void ListRows::follow() {
  const LResult changes = SendMessage(control_, changes_, 0, 0);
  // The flag is needed because changesShown_ starts at 0, which a control's own change count may
  // equal at the first look.
  if (followed_ && changes == changesShown_) return;
  beginResetModel();
  const LResult count = SendMessage(control_, count_, 0, 0);
  rows_ = count > 0 ? static_cast<int>(count) : 0;
  changesShown_ = changes;
  followed_ = true;
  endResetModel();
}

void ListRows::bindTo(Wnd control) {
  control_ = control;
  // rows_ keeps the former control's count until follow() runs, which then resets the model even
  // if both change counts agree.
  followed_ = false;
}

QModelIndex ListRows::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || column != 0 || row < 0 || row >= rows_) return {};
  return createIndex(row, 0);
}

int ListRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ListRows::data(const QModelIndex& index, int role) const {
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.row() < 0 || index.row() >= rows_) return {};
  const auto row = static_cast<WParam>(index.row());
  const LResult length = SendMessage(control_, textLength_, row, 0);
  if (length < 0) return {};
  // One unit more for the terminating null: a length of 5 needs 6. The line is cut to the copied
  // count below, so the null stays out.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  const LResult copied = SendMessage(control_, text_, row, reinterpret_cast<LParam>(text.data()));
  QString line = ToQt(std::u16string_view(text.data(), copied > 0 ? static_cast<std::size_t>(copied) : 0));
  // A list box's tab stops are not kept: a tab shows as a gap.
  if (!combo_) line.replace(u'\t', QStringLiteral("    "));
  return line;
}

}  // namespace screen
