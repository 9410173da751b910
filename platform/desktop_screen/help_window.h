// The help window: the Swedish HTML page of a help context. The pages of a
// help file "DIR/NAME.HLP" are "DIR/name/CONTEXT.html" (the index is
// "index.html"), or in an installed tree "share/plov/name/CONTEXT.html".
#pragma once
#include <QTextBrowser>

#include "plat/agent.h"

namespace screen {

class HelpWindow : public QTextBrowser {
 public:
  HelpWindow();
  // A help request of the journal: opens (beside the dialog that asked, when
  // it is on the screen), moves to a context or closes.
  void request(const plat::HelpRecord& help, QWidget* dialog);

 private:
  void placeBeside(QWidget* dialog);
};

// The page file of a context (where it would be when there is none);
// empty when the help file names no folder.
QString HelpPagePath(const std::u16string& helpFile, std::uintptr_t context);

}  // namespace screen
