// The journal of what the user saw and heard.
#include "plat/agent.h"

namespace plat {

void Journal::clear() { *this = Journal{}; }

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace plat
