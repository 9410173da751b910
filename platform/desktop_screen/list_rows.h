// The rows of a list box or a drop-down list as a toolkit model over the
// control itself: a row's text is read when the view paints it, and the
// rows are counted again only when the control's items have changed, so
// that a list of thousands of entries is neither copied nor compared.
#pragma once
#include <QAbstractListModel>

#include "plat/types.h"

namespace screen {

class ListRows : public QAbstractListModel {
 public:
  ListRows(plat::Wnd control, bool combo, QObject* parent);

  // Follows the control's items when they have changed since the last look.
  void follow();
  // The rows of the same control of another dialog, counted at the next look.
  void bindTo(plat::Wnd control);

  // Made directly: the view asks for every row's index as it lays them out.
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  plat::Wnd control_;
  bool combo_;
  unsigned count_, textLength_, text_, changes_;  // the control's messages
  int rows_ = 0;
  bool followed_ = false;
  plat::LResult changesShown_ = 0;
};

}  // namespace screen
