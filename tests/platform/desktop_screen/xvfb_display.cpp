// Every test program of the screen has an X server of its own (Xvfb) and a
// desktop directory of its own. Without Xvfb the tests fail: they never pass
// without the screen they are about.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "plat/system.h"
#include "support/scratch_folder.h"
#include "support/xvfb_server.h"

namespace {

class XvfbDisplay : public ::testing::Environment {
 public:
  void SetUp() override {
    scratch_.emplace("plov-screen");
    ASSERT_TRUE(scratch_->made());
    desktop_ = scratch_->path();
    // In the environment too: the programs a test starts share the desktop.
    setenv("PLOV_DESKTOP", (desktop_ + "/desktop").c_str(), 1);
    plat::SetSetting("PLOV_DESKTOP", desktop_ + "/desktop");
    ASSERT_TRUE(start()) << "Xvfb kan inte startas (paketet xvfb, make deps)";
  }
  void TearDown() override {
    if (server_) StopXvfb(*server_);
    plat::ClearSetting("PLOV_DESKTOP");
    unsetenv("PLOV_DESKTOP");
    scratch_.reset();
  }

 private:
  bool start() {
    server_ = StartXvfb();
    if (!server_) return false;
    setenv("DISPLAY", server_->display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_RUNTIME_DIR", desktop_.c_str(), 1);
    chmod(desktop_.c_str(), 0700);
    return true;
  }

  std::optional<XvfbServer> server_;
  std::optional<ScratchFolder> scratch_;
  std::string desktop_;
};

[[maybe_unused]] ::testing::Environment* const display = ::testing::AddGlobalTestEnvironment(new XvfbDisplay);

}  // namespace
