// The job file put in place whole, whatever stands at its path before.
#include "job/job_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Only the end of the rendered bytes is set, to the full length, so the job's body is the whole
// text given: "PAGES" gives "HEADPAGESTAIL" in the file.
PrintedJob JobOf(std::string_view pages) {
  PrintedJob job;
  job.head = "HEAD";
  job.rendered.bytes = DocumentBytes(DocumentBuffer(pages));
  job.rendered.end = pages.size();
  job.tail = "TAIL";
  return job;
}

struct Before {
  const char* what;
  std::function<void(const ScratchFolder&)> make;
  int entriesAfter;  // what the folder holds once the job is in place
};

TEST(JobFile, ReplacesWhatStoodAtItsPathAndLeavesNothingBeside) {
  const Before cases[] = {
      {"nothing", [](const ScratchFolder&) {}, 1},
      {"the last job", [](const ScratchFolder& f) { WriteBytes(f.file("job.prn"), "OLD JOB"); }, 1},
      {"a job with a second name",
       [](const ScratchFolder& f) {
         WriteBytes(f.file("job.prn"), "OLD JOB");
         // Both names share one file, so writing into the old one would change other.prn too. The
         // job has to arrive as a new file that takes over the name.
         fs::create_hard_link(f.file("job.prn"), f.file("other.prn"));
       },
       2},
      {"a link to another file",
       [](const ScratchFolder& f) {
         WriteBytes(f.file("target.prn"), "OLD JOB");
         // The link itself must be replaced. If it were followed, the job would land in target.prn
         // and overwrite "OLD JOB".
         fs::create_symlink(f.file("target.prn"), f.file("job.prn"));
       },
       2},
  };
  for (const Before& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    c.make(folder);
    std::string error;
    ASSERT_TRUE(WriteJobFile(folder.file("job.prn"), JobOf("PAGES"), error)) << error;
    EXPECT_EQ(ReadBytes(folder.file("job.prn")), "HEADPAGESTAIL");
    EXPECT_FALSE(fs::is_symlink(folder.file("job.prn")));
    struct stat written {};
    ASSERT_EQ(stat(folder.file("job.prn").c_str(), &written), 0);
    // The mask leaves the permission bits alone. They must be 0600 in all four cases, whatever the
    // replaced file had.
    EXPECT_EQ(written.st_mode & 0777, 0600u);
    // The count also catches a temporary file left behind.
    EXPECT_EQ(folder.entries(), c.entriesAfter);
    for (const char* other : {"other.prn", "target.prn"}) {
      // No case makes both names and two make neither, so missing ones are passed over.
      if (fs::exists(folder.file(other))) {
        EXPECT_EQ(ReadBytes(folder.file(other)), "OLD JOB") << other;
      }
    }
  }
}

TEST(JobFile, AFolderAtItsPathIsLeftAsItIsAndReported) {
  ScratchFolder folder;
  fs::create_directory(folder.file("job.prn"));
  WriteBytes(folder.file("job.prn/inside"), "KEPT");
  std::string error;
  EXPECT_FALSE(WriteJobFile(folder.file("job.prn"), JobOf("PAGES"), error));
  EXPECT_EQ(error, folder.file("job.prn") + ": jobbfilen kan inte skrivas");
  EXPECT_EQ(ReadBytes(folder.file("job.prn/inside")), "KEPT");
  // The one entry is the folder job.prn, so the failed attempt left nothing next to it.
  EXPECT_EQ(folder.entries(), 1);
}

}  // namespace
