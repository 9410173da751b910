// The scheduler cancels a job by stopping its filter with a signal: the
// filter then leaves nothing of the user's document behind, and no
// Ghostscript of its own running.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/child_program.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

constexpr auto WaitLimit = std::chrono::seconds(20);
// What the filter has read of the document when it is stopped.
constexpr std::size_t PartOfTheDocument = 1000;
// The signals a job is stopped with: the scheduler's, and those of a terminal.
constexpr int StopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The variable set for the children started while it lives.
class ChildVariable {
 public:
  ChildVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    had_ = getenv(name) != nullptr;
    setenv(name, value.c_str(), 1);
  }
  ~ChildVariable() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  ChildVariable(const ChildVariable&) = delete;
  ChildVariable& operator=(const ChildVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// A filter run by hand, its temporary directory a folder of the test's own.
class CancelledFilter : public ::testing::TestWithParam<int> {
 protected:
  ScratchFolder folder_;
  const std::string tmp_ = folder_.file("tmp");
  const bool made_ = std::filesystem::create_directory(tmp_);
  ChildVariable tmpdir_{"TMPDIR", tmp_};
  ChildVariable queue_{"PRINTER", ""};

  std::string tmpEntries() const {
    std::string names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(tmp_, ignored)) names += entry.path().string() + "\n";
    return names;
  }
  // Until the document's copy is made in TMPDIR.
  bool spooling() const {
    const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
    do {
      std::error_code ignored;
      for (const auto& entry : std::filesystem::directory_iterator(tmp_, ignored)) {
        if (entry.is_regular_file(ignored)) return true;
      }
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
};

TEST_P(CancelledFilter, LeavesNothingOfTheDocument) {
  ASSERT_TRUE(made_);
  WaitingProgram filter({PLOVFILTER_PATH, "7", "anna", "lön", "1", "PLOVOutputMode=Sample"});
  ASSERT_TRUE(filter.started()) << "plovfilter could not be started";
  ASSERT_TRUE(filter.send(ReadBytes(SAMPLE_PDF).substr(0, PartOfTheDocument)));
  ASSERT_TRUE(spooling()) << "the filter never spooled its input:\n" << tmpEntries();
  EXPECT_EQ(filter.stop(GetParam()), GetParam());
  EXPECT_EQ(tmpEntries(), "");
}

// Ghostscript here never ends by itself: only the filter's cancel ends it.
TEST_P(CancelledFilter, StopsItsGhostscript) {
  ASSERT_TRUE(made_);
  const std::string bin = folder_.file("bin");
  std::filesystem::create_directory(bin);
  WriteBytes(bin + "/gs", "#!/bin/sh\nexec sleep 600\n");
  chmod((bin + "/gs").c_str(), 0700);
  const ChildVariable path("PATH", bin + ":" + getenv("PATH"));
  WaitingProgram filter({PLOVFILTER_PATH, "7", "anna", "lön", "1", "PLOVOutputMode=Sample"});
  ASSERT_TRUE(filter.started()) << "plovfilter could not be started";
  ASSERT_TRUE(filter.send(ReadBytes(SAMPLE_PDF)));
  filter.endInput();
  const std::string task = std::to_string(filter.pid());
  std::string children;
  const auto deadline = std::chrono::steady_clock::now() + WaitLimit;
  while (children.empty() && std::chrono::steady_clock::now() < deadline) {
    children = filter.procFile("task/" + task + "/children");
  }
  ASSERT_FALSE(children.empty()) << "the filter never started Ghostscript";
  const int pid = std::stoi(children);
  const std::string ghostscript = "/proc/" + std::to_string(pid);
  EXPECT_EQ(filter.stop(GetParam()), GetParam());
  // Ended, and reaped by whoever took it over, or at least a zombie.
  bool ended = false;
  for (auto until = std::chrono::steady_clock::now() + WaitLimit; !ended && std::chrono::steady_clock::now() < until;) {
    const std::optional<std::string> stat = ReadBytesIfAny(ghostscript + "/stat");
    ended = !stat || stat->find(") Z ") != std::string::npos;
  }
  EXPECT_TRUE(ended) << "Ghostscript still runs after the filter was stopped";
  if (!ended) kill(pid, SIGKILL);
  EXPECT_EQ(tmpEntries(), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, CancelledFilter, ::testing::ValuesIn(StopSignals));

}  // namespace
