// What plovhost tells a person: its usage once, and what to do when a fax job
// finds nobody at a screen to name its recipients.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <string>

#include "support/child_program.h"
#include "support/scratch_folder.h"

namespace {

// The search resumes one character past each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The columns of "användning: ", where every command's line begins.
constexpr std::size_t UsageHeadingColumns = 12;

// Asking for help must succeed and print to standard output. Each command is searched with enough
// text to match only its own usage line, so a count of 2 means a repeated line and 0 a dropped
// one.
TEST(PlovhostMessages, UsageHasOneHeadingForEveryCommand) {
  const ProgramRun help = RunProgram({PLOVHOST_PATH, "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(Count(help.out, "användning:"), 1u) << help.out;
  for (const char* command : {"plovhost tables", "plovhost print (", "plovhost settings", "plovhost phonebook"})
    EXPECT_EQ(Count(help.out, command), 1u) << command << "\n" << help.out;
  // Lines that name a command but don't carry the heading must be indented with exactly 12 spaces.
  // The heading is 12 characters wide but 13 bytes in UTF-8, because ä takes two, so the width
  // can't be taken from its byte length.
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);)
    if (line.find("plovhost") != std::string::npos && !line.starts_with("användning:"))
      EXPECT_EQ(line.find_first_not_of(' '), UsageHeadingColumns) << line;
  // An unknown command gets the same text as --help, but on standard error and with status 2,
  // leaving standard output empty for a caller that pipes it.
  const ProgramRun wrong = RunProgram({PLOVHOST_PATH, "skriv"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err, help.out);
}

// Where the screen library is built, a display named that does not answer
// is named as such; the 32-bit build has no screen library.
const std::string UnopenedDisplay =
    SCREEN_LIBRARY_BUILT ? "skärmen DISPLAY=:65011 kunde inte öppnas" : "skärmbiblioteket libplovscreen.so saknas";

struct ScreenCase {
  const char* name;
  const char* display;  // DISPLAY, or null
  const char* user;     // PLOV_USER, or null
  std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class FaxJobWithoutAScreen : public ::testing::TestWithParam<ScreenCase> {};

// The child inherits its environment, so each case is set up through this process's own variables
// before RunProgram. The job must end with status 3 and give its reason on standard error.
TEST_P(FaxJobWithoutAScreen, SaysWhyAndToNameTheRecipients) {
  const ScreenCase& c = GetParam();
  ScratchFolder work;
  setenv("PLOV_WINDIR", work.file("windows").c_str(), 1);
  setenv("PLOV_DESKTOP", work.file("desktop").c_str(), 1);
  // Cleared first, so that a desktop session or script in the tester's own environment can't
  // decide the outcome.
  for (const char* setting : {"PLOV_USER_SCRIPT", "PLOV_USER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(setting);
  if (c.display) setenv("DISPLAY", c.display, 1);
  if (c.user) setenv("PLOV_USER", c.user, 1);
  const ProgramRun run =
      RunProgram({PLOVHOST_PATH, "print", "-o", work.file("fax.prn"), "--set", "OutputMode=3", SAMPLE_PDF});
  // Variables belong to the whole process and would otherwise reach the next case.
  for (const char* setting : {"PLOV_WINDIR", "PLOV_DESKTOP", "PLOV_USER", "DISPLAY"}) unsetenv(setting);
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  // The advice to use a desktop session or --to is expected only when PLOV_USER was left unset;
  // the forced case is checked for its own message alone.
  if (!c.user) {
    EXPECT_NE(run.err.find("Kör i en skrivbordssession, eller ange mottagarna med --to"), std::string::npos) << run.err;
  }
  EXPECT_EQ(run.err.find(".md"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Displays, FaxJobWithoutAScreen,
                         ::testing::Values(ScreenCase{"NoDisplay", nullptr, nullptr,
                                                      "dialogrutan 101 \"Faxmottagare\": det finns ingen skärm"},
                                           ScreenCase{"DisplayThatCannotBeOpened", ":65011", nullptr,
                                                      ": " + UnopenedDisplay},
                                           ScreenCase{"ScreenForcedOnIt", ":65011", "screen",
                                                      "fel: PLOV_USER=screen, men " + UnopenedDisplay}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
