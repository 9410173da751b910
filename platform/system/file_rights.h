// Internal: what the file services of this area share.
#pragma once
#include <sys/types.h>

namespace plat {

// The process's umask.
mode_t ProcessUmask();

}  // namespace plat
