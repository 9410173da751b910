// An X server of the test program's own (Xvfb), ending with the program
// however it ends.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>

struct XvfbServer {
  pid_t pid = 0;
  std::string display;  // ":N"
};

// Starts one on a display number of this process's own choosing (spread by
// the process id: a display a server just left is not taken again while it
// is still cleaning up) and waits until it takes connections; nothing when
// no Xvfb starts.
std::optional<XvfbServer> StartXvfb();
// Ends it and waits for it.
void StopXvfb(const XvfbServer& server);
