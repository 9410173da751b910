// The resource compiler's faults: each names the script and the line, exits
// with status 1 and writes no output.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

// Runs the resource compiler as a separate process on scripts written to a scratch folder, and
// checks its exit status, its error text and whether an output file appeared. The fixture's
// compile does the whole round: it writes the script, starts the program with stderr sent to a
// file, waits with a time limit and reads that file back. Script and output keep the same names in
// every run, so a test that expects no output after a good compile must remove the old file first.
// POSIX leaves it to the program to declare environ, which is handed on to the compiler.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class PlovrcTest : public testing::Test {
 protected:
  // Compiles the script; gives the exit status and what plovrc wrote to stderr.
  int compile(const std::string& script, std::string& errors) {
    folder_.write("fel.rc", script);
    const std::string errorFile = folder_.file("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opens the file as descriptor 2 in the child only. O_TRUNC drops the messages of an earlier
    // run in the same folder.
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The argument list needs writable characters, so each argument gets a string of its own that
    // lives past the spawn.
    std::string program = PLOVRC_PATH, input = scriptPath(), output = outputPath(), symbol = "test_table";
    char* argv[] = {program.data(), input.data(), output.data(), symbol.data(), nullptr};
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly. The -1 given here can't be mistaken for an
    // exit status, which is never negative.
    if (spawned != 0) return -1;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With WNOHANG, waitpid gives 0 as long as the child runs, so the loop can watch the deadline
    // between its 5 ms sleeps.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        // The killed child must still be waited for, or it stays behind as a zombie.
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    errors = ReadBytes(errorFile);
    // A compiler that dies from a signal has no exit status and gives -1, so a crash doesn't pass
    // for the status 1 of a reported fault.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string scriptPath() const { return folder_.file("fel.rc"); }
  std::string outputPath() const { return folder_.file("fel.cpp"); }

  ScratchFolder folder_;
};

TEST_F(PlovrcTest, AGoodScriptCompiles) {
  std::string errors;
  EXPECT_EQ(compile("#define IDS_A 1\nSTRINGTABLE BEGIN IDS_A \"å\" END\n", errors), 0);
  EXPECT_EQ(errors, "");
  const std::string code = ReadBytes(outputPath());
  // The symbol name from the command line must turn up in the generated code.
  EXPECT_NE(code.find("test_table"), std::string::npos);
  // The script holds the letter as UTF-8, and the output has it as the escape for U+00E5.
  EXPECT_NE(code.find("u\"\\u00E5\""), std::string::npos);
}

// The ids header shared with the C++ code: its #define lines name the
// script's numbers, and it may hold nothing else.
TEST_F(PlovrcTest, IncludedHeaderDefinesTheNumbers) {
  folder_.write("ids.h", "// ids\n#pragma once\n#define IDS_A 7\n#define IDD_B 0x65\n");
  std::string errors;
  EXPECT_EQ(compile("#include \"ids.h\"\n#include <windows.h>\nSTRINGTABLE BEGIN IDS_A \"a\" END\n"
                    "IDD_B DIALOG 0, 0, 1, 1\nBEGIN\nEND\n",
                    errors),
            0)
      << errors;
  const std::string code = ReadBytes(outputPath());
  // The header gives IDD_B as 0x65, which is 101 in decimal. The dialog can only have got that
  // number through the include.
  EXPECT_NE(code.find("101"), std::string::npos);
}

TEST_F(PlovrcTest, FaultsNameTheirLine) {
  const struct {
    std::string script;
    int line;
    std::string message;
  } cases[] = {
      {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", -1, 0, 0, 1, 1\n  SPINNER 5, 0, 0, 1, 1\nEND\n", 4,
       "unknown keyword 'SPINNER'"},
      {"LANGUAGE 0, 0\n", 1, "unknown keyword 'LANGUAGE'"},
      {"STRINGTABLE\nBEGIN\n  12x \"a\"\nEND\n", 3, "bad number '12x'"},
      {"// en\n\nSTRINGTABLE { 1 \"abc\n}\n", 3, "unterminated string"},
      {"/* flera\n   rader */\n5 BITMAP \"finns_inte.bmp\"\n", 3, "cannot read bitmap file"},
      {"1 DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP |\n  WS_FANCY\nBEGIN\nEND\n", 3, "unknown style 'WS_FANCY'"},
      {"1 DIALOG 0, 0, 1, 1\nBEGIN\n  EDITTEXT 5, 0, 0, 1, 1, ES_LEFT | NOT ES_FANCY\nEND\n", 3,
       "unknown style 'ES_FANCY'"},
      {"IDD_X DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", 1, "unknown symbol 'IDD_X'"},
      {"STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n", 4, "duplicate string id 1"},
      {"1 DIALOG 0, 0, 1, 1\nBEGIN\n  CONTROL \"\", 1, \"Slider\", 0, 0, 0, 1, 1\nEND\n", 3,
       "unknown control class 'Slider'"},
      {"1 DIALOG 0, 0, 1, 1\nBEGIN\n  PUSHBUTTON \"a\", 1, 0, 0, 1, 1\n", 4, "missing END"},
      {"// ids\n#include \"saknas.h\"\n", 2, "cannot read included file 'saknas.h'"},
      {"\n#include \"strings.h\"\n", 2, "in included file 'strings.h', line 2: only #define lines are read"},
  };
  folder_.write("strings.h", "#define IDS_A 1\nSTRINGTABLE BEGIN IDS_A \"a\" END\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::string errors;
    EXPECT_EQ(compile(c.script, errors), 1);
    const std::string prefix = scriptPath() + ":" + std::to_string(c.line) + ": error: ";
    // Compares the very start of the output, so nothing may be printed before the fault.
    EXPECT_EQ(errors.substr(0, prefix.size()), prefix) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(outputPath()));
  }
}

// A bitmap comes from the script's folder or below it, and only from a file.
TEST_F(PlovrcTest, BitmapPathsStayInTheScriptsFolder) {
  const fs::path folder = folder_.path();
  fs::create_directory(folder / "bilder");
  // Two bytes are no whole bitmap, yet scripts that name this file are expected to compile.
  folder_.write("bilder/logo.bmp", "BM");
  // The absolute path is refused although it leads to the very file that the first case accepts.
  // The last path goes one folder down and two up, so it ends outside even though it begins
  // inside.
  const struct {
    std::string name;
    const char* message;  // null: compiles
  } cases[] = {
      {"bilder/logo.bmp", nullptr},
      {"./bilder/logo.bmp", nullptr},
      {"", "the bitmap file name is empty"},
      {"bilder", "cannot read bitmap file 'bilder': it is a folder"},
      {".", "cannot read bitmap file '.': it is a folder"},
      {(folder / "bilder" / "logo.bmp").string(), "is outside the script's folder"},
      {"../logo.bmp", "is outside the script's folder"},
      {"bilder/../../logo.bmp", "is outside the script's folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that compiled leaves its output behind, which would make the check for no output fail
    // in a later case.
    fs::remove(outputPath());
    std::string errors;
    const int status = compile("// bild\n7 BITMAP \"" + c.name + "\"\n", errors);
    if (!c.message) {
      EXPECT_EQ(status, 0) << errors;
      continue;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors.rfind(scriptPath() + ":2: error: ", 0), 0u) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(outputPath()));
  }
}

}  // namespace
