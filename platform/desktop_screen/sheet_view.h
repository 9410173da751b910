// A property sheet: its pages as tabs above the page shown, its buttons
// below.
#pragma once
#include <QTabBar>

#include "dialog_view.h"

namespace screen {

class SheetView : public DialogView {
 public:
  SheetView(plat::Wnd sheet, std::function<void(Action)> perform);
  void sync(bool takesInput) override;
  // Its pages come and go with dialogs of their own.
  bool bindTo(plat::Wnd) override { return false; }
  // Puts a page's view in the page area and sizes the sheet around it.
  void placePage(DialogView* page);

 private:
  // The pages' titles as tabs; returns them.
  std::vector<std::u16string> fillTabs();
  QTabBar* tabs_;
};

// True for the dialog a running sheet is shown in.
bool IsSheet(plat::Wnd dialog);

}  // namespace screen
