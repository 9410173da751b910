// Every test program of the importer has a desktop of its own, so that the
// foreground window and the window servers of other test programs running
// at the same time never meet its own.
#include <gtest/gtest.h>

#include <memory>

#include "plat/system.h"
#include "support/scratch_folder.h"

namespace {

class PrivateDesktop : public ::testing::Environment {
 public:
  void SetUp() override {
    directory_ = std::make_unique<ScratchFolder>();
    plat::SetSetting("PLOV_DESKTOP", directory_->path());
  }
  void TearDown() override {
    plat::ClearSetting("PLOV_DESKTOP");
    directory_.reset();
  }

 private:
  std::unique_ptr<ScratchFolder> directory_;
};

[[maybe_unused]] ::testing::Environment* const desktop = ::testing::AddGlobalTestEnvironment(new PrivateDesktop);

}  // namespace
