// Beeps are heard by the journal only.
#include "plat/agent.h"
#include "plat/shell.h"

namespace plat {

void MessageBeep(unsigned type) { TheJournal().beeps.push_back(type); }

}  // namespace plat
