// While a secret is held: no core dump, no tracing by the user's other
// processes; afterwards both as they were, and the secret's bytes wiped.
#include "secrets/secret_scope.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <chrono>
#include <regex>
#include <thread>

#include "support/child_program.h"
#include "support/scratch_folder.h"

namespace {

rlim_t CoreLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_CORE, &limit);
  return limit.rlim_cur;
}

TEST(SecretScope, HoldsOffDumpsAndTracingWhileItLives) {
  const int dumpable = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
  const rlim_t core = CoreLimit();
  {
    const SecretScope secrets;
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    EXPECT_EQ(CoreLimit(), 0u);
  }
  EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), dumpable);
  EXPECT_EQ(CoreLimit(), core);
}

TEST(SecretScope, AWipedSecretsBytesAreZero) {
  std::string secret = "4711-and-a-longer-password-beyond-the-short-buffer";
  const std::size_t size = secret.size();
  const char* bytes = secret.data();
  WipeSecret(secret);
  EXPECT_TRUE(secret.empty());
  EXPECT_EQ(std::string(bytes, size), std::string(size, '\0'));
}

// True once the condition holds for the process's /proc files, within ten seconds.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(SecretScope, PlovhostWaitingForAHoldKeyWritesNoCoreDump) {
  ScratchFolder folder;
  setenv("PLOV_WINDIR", folder.path().c_str(), 1);
  WaitingProgram plovhost({PLOVHOST_PATH, "print", "-o", folder.file("job.prn"), "--set", "OutputMode=1",
                           "--hold-key-file", "-", SAMPLE_PDF});
  ASSERT_TRUE(plovhost.started());
  EXPECT_TRUE(Eventually([&] {
    return std::regex_search(plovhost.procFile("limits"), std::regex("Max core file size +0 "));
  })) << plovhost.procFile("limits");
  EXPECT_EQ(plovhost.finish("4711\n"), 0);
  unsetenv("PLOV_WINDIR");
}

}  // namespace
