// Help requests are recorded in the journal; there is no help viewer.
#include "plat/agent.h"
#include "plat/shell.h"

namespace plat {

bool WinHelp(Wnd wnd, std::u16string_view helpFile, unsigned command, std::uintptr_t data) {
  TheJournal().help.push_back({wnd, std::u16string(helpFile), command, data});
  return true;
}

}  // namespace plat
