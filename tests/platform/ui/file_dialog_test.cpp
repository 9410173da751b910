// The open and save dialogs, answered by the agent.
#include <unistd.h>

#include "plat/file_dialog.h"
#include "plat/text.h"
#include "ui_test_support.h"

namespace ui_test {
namespace {

using namespace plat;

// The literal holds label and pattern in turn, each closed by a zero character, and an empty label
// ends the list. Given u"\0" the first label is already empty, so the result has no pairs.
TEST(FilterList, SplitsPairsUpToTheDoubleTerminator) {
  const char16_t list[] = u"Faxbok (*.TFD)\0*.tfd\0Alla filer (*.*)\0*.*\0\0";
  auto filters = ParseFilterList(list);
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0], (std::pair<std::u16string, std::u16string>{u"Faxbok (*.TFD)", u"*.tfd"}));
  EXPECT_EQ(filters[1], (std::pair<std::u16string, std::u16string>{u"Alla filer (*.*)", u"*.*"}));
  EXPECT_TRUE(ParseFilterList(u"\0").empty());
}

// answered tells a user who cancels from one who never replies: Cancelled is answered with no
// path, Unanswered is not answered at all. Both must give the caller no path, but only the second
// is reported as unanswered.
struct FileCase {
  const char* name;
  bool answered;
  std::optional<std::u16string> path;
  std::uint32_t flags;
  bool expectPath;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class OpenFile : public UiTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(OpenFile, AnswerIsCheckedAgainstTheFlags) {
  const FileCase& c = GetParam();
  // The test program itself is a file that certainly exists.
  std::u16string existing = FromUtf8(std::string(::testing::internal::GetArgvs()[0]));
  // The case table holds constants only, so "<existing>" is swapped here for the path of the
  // running program. The same function serves the queue and the expectation, which keeps the two
  // in step.
  auto resolve = [&](const std::optional<std::u16string>& path) -> std::optional<std::u16string> {
    if (path && *path == u"<existing>") return existing;
    return path;
  };
  user.files.push_back({c.answered, resolve(c.path)});
  FileDialogRequest request;
  request.title = u"Öppna faxbok";
  request.flags = c.flags;

  std::optional<std::u16string> answer = GetOpenFileName(request);

  EXPECT_EQ(answer, c.expectPath ? resolve(c.path) : std::nullopt);
  ASSERT_EQ(TheJournal().fileDialogs.size(), 1u);
  // The journal holds the answer after the flags were applied, not the user's raw choice: for
  // MissingMustExist that is no path.
  EXPECT_EQ(TheJournal().fileDialogs[0].answer, answer);
  EXPECT_FALSE(TheJournal().fileDialogs[0].request.save);
  std::vector<std::string> expectedUnanswered;
  if (!c.answered) expectedUnanswered.push_back("file dialog \"Öppna faxbok\"");
  EXPECT_EQ(user.unansweredCalls, expectedUnanswered);
}

// The missing files show what each flag demands: "ny.tfd" passes with flags 0, while
// "saknas/bok.tfd" is refused by either flag, since its folder is missing too.
INSTANTIATE_TEST_SUITE_P(
    Answers, OpenFile,
    ::testing::Values(FileCase{"Existing", true, u"<existing>", OFN_FILEMUSTEXIST, true},
                      FileCase{"MissingMustExist", true, u"saknas/bok.tfd", OFN_FILEMUSTEXIST, false},
                      FileCase{"MissingDirectory", true, u"saknas/bok.tfd", OFN_PATHMUSTEXIST, false},
                      FileCase{"MissingAllowed", true, u"ny.tfd", 0, true},
                      FileCase{"Cancelled", true, std::nullopt, 0, false},
                      FileCase{"Unanswered", false, std::nullopt, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ui_test
