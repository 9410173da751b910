/*
 * Shows a property sheet as a tab bar above one page view, with the sheet's own buttons beneath. A
 * tab click becomes an action that selects the page in the model, and sync copies the model's
 * current page back to the tabs. syncing_ is set while the code itself changes the tabs, so that
 * only the person's choice produces an action.
 */
#include "sheet_view.h"

#include <utility>

#include "plat/pages.h"
#include "plat/screen.h"
#include "plat/window.h"
#include "screen_text.h"

namespace screen {

using namespace plat;

namespace {
constexpr int Margin = 7;
}

bool IsSheet(Wnd dialog) { return GetDialogTemplateId(dialog) == pages::SheetTemplateId; }

SheetView::SheetView(Wnd sheet, std::function<void(Action)> perform)
    : DialogView(sheet, std::move(perform)), tabs_(new QTabBar(this)) {
  tabs_->setObjectName(QStringLiteral("tabs"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setUsesScrollButtons(false);
  tabs_->setExpanding(false);
  QObject::connect(tabs_, &QTabBar::currentChanged, [this](int index) {
    // currentChanged also fires when code adds, removes or selects tabs, which must not come back
    // as an action.
    if (syncing_) return;
    Wnd target = dialog();
    context().perform([target, index] { pages::SelectPage(target, index); });
  });
}

void SheetView::sync(bool takesInput) {
  DialogView::sync(takesInput);
  syncing_ = true;
  std::vector<std::u16string> titles = fillTabs();
  const DialogTemplate* current = GetDialogTemplate(pages::CurrentPage(dialog()));
  for (int i = 0; current && i < static_cast<int>(titles.size()); ++i) {
    if (titles[i] == (current->caption ? current->caption : u"")) tabs_->setCurrentIndex(i);
  }
  syncing_ = false;
}

std::vector<std::u16string> SheetView::fillTabs() {
  std::vector<std::u16string> titles = pages::PageTitles(dialog());
  if (tabs_->count() != static_cast<int>(titles.size())) {
    // sync calls this with the flag already set, so the old value is put back afterwards rather
    // than false.
    bool wasSyncing = std::exchange(syncing_, true);
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const auto& title : titles) tabs_->addTab(ToQt(title));
    syncing_ = wasSyncing;
  }
  return titles;
}

void SheetView::placePage(DialogView* page) {
  // The tab bar's size hint depends on its tabs, so they are filled before it is measured.
  fillTabs();
  QPoint origin(Margin, Margin + tabs_->sizeHint().height());
  tabs_->setGeometry(QRect(QPoint(Margin, Margin), QSize(page->templateSize().width(), tabs_->sizeHint().height())));
  page->setGeometry(QRect(origin, page->templateSize()));
  // The sheet's buttons sit below the page, right-aligned as the template has them.
  const DialogTemplate* sheetTemplate = GetDialogTemplate(dialog());
  int buttonsTop = 0, buttonsRight = 0;
  for (std::size_t i = 0; i < sheetTemplate->controlCount; ++i) {
    const ControlTemplate& entry = sheetTemplate->controls[i];
    QRect rect = context().units.toPixels(entry.x, entry.y, entry.cx, entry.cy);
    buttonsTop = i == 0 ? rect.top() : std::min(buttonsTop, rect.top());
    buttonsRight = std::max(buttonsRight, rect.right());
  }
  int width = std::max(origin.x() + page->templateSize().width() + Margin, buttonsRight + Margin);
  // right() is the last pixel inside a rectangle, hence the - 1. With a page 300 wide and
  // buttonsRight 249, width is 314 and the shift 57: the right edge lands on 306 and pixels 307 to
  // 313 stay free as the margin.
  QPoint offset(width - Margin - buttonsRight - 1, origin.y() + page->templateSize().height() + Margin - buttonsTop);
  offsetControls(offset);
  int height = 0;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != page) height = std::max(height, child->geometry().bottom());
  setFixedSize(width, std::max(height, page->geometry().bottom()) + Margin);
}

}  // namespace screen
