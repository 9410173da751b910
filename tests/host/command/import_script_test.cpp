// One user script answers a print job and the import program its recipient
// dialog starts: each program takes the lines of its own sections.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "support/child_program.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

TEST(ImportScript, AFaxJobWhoseRecipientComesFromACsvImport) {
  ScratchFolder work;
  const std::string csv = work.file("kontakter.csv");
  WriteBytes(csv, "Namn,Fax\nBerit Ek,08-111\nCarl Lind,031-222\n");
  // A machine without an address book: the source dialog offers the files.
  std::filesystem::create_directory(work.file("windows"));
  WriteBytes(work.file("windows/registry.reg"),
             "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"ingen-adressbok.so\"\n");
  WriteBytes(work.file("jobb.script"),
             "program plovhost\n"
             "dialog 101\n"
             "click 1018\n"  // Importera till lista
             "wait 30\n"     // until the import program's command
             "dialog 101\n"
             "click 1\n"
             "dialog 108\n"
             "click 801\n"
             "program plovimp\n"
             "dialog 116\n"
             "check 1057 on\n"  // the CSV file's fields found automatically
             "click 1\n"
             "file \"" +
                 csv +
                 "\"\n"
                 "dialog 102\n"
                 "type 1003 \"Carl\"\n"
                 "click 1001\n"
                 "click 1\n"
                 "dialog 101\n"
                 "click 1\n");
  // The child programs find their script, Windows directory and desktop in
  // the environment they inherit.
  setenv("PLOV_USER_SCRIPT", work.file("jobb.script").c_str(), 1);
  setenv("PLOV_WINDIR", work.file("windows").c_str(), 1);
  setenv("PLOV_DESKTOP", work.file("desktop").c_str(), 1);
  const std::string job = work.file("fax.prn");
  const ProgramRun run = RunProgram({PLOVHOST_PATH, "print", "-o", job, "--set", "OutputMode=3", SAMPLE_PDF});
  unsetenv("PLOV_USER_SCRIPT");
  unsetenv("PLOV_WINDIR");
  unsetenv("PLOV_DESKTOP");

  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(ReadBytes(job).find("@PJL TELRIN FAXNUM = 031-222{20}{30}\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(job).find("08-111"), std::string::npos);
}

}  // namespace
