// A save dialog that returns no read-only file: the choice is refused with
// the dialog's message and the user chooses again.
#include <sys/stat.h>

#include "plat/file_dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "support/scratch_folder.h"
#include "ui_test_support.h"

namespace ui_test {
namespace {

using namespace plat;

// Offers one write-protected and one writable file. The tests also choose ny.TFD, which is not
// created here and so stands for a new name.
class ReadOnlyChoice : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder_.write("skyddad.TFD", "x");
    folder_.write("skrivbar.TFD", "x");
    // Protected only after it has been written, as the mode 0444 takes away the write permission.
    ASSERT_EQ(chmod(folder_.file("skyddad.TFD").c_str(), 0444), 0);
  }
  std::u16string path(const std::string& name) const { return folder_.wideFile(name); }
  ScratchFolder folder_;
};

TEST_F(ReadOnlyChoice, IsRefusedWithTheMessageAndTheDialogStaysOpen) {
  struct Case {
    const char* name;
    std::uint32_t flags;
    std::vector<const char*> choices;  // null: cancel
    const char* answer;                // null: none
    bool refused;                      // the read-only message was shown
  } cases[] = {
      {"refused, then another name", OFN_NOREADONLYRETURN, {"skyddad.TFD", "ny.TFD"}, "ny.TFD", true},
      {"refused, then cancelled", OFN_NOREADONLYRETURN, {"skyddad.TFD", nullptr}, nullptr, true},
      {"a writable file", OFN_NOREADONLYRETURN, {"skrivbar.TFD"}, "skrivbar.TFD", false},
      {"a new name", OFN_NOREADONLYRETURN, {"ny.TFD"}, "ny.TFD", false},
      {"without the flag", 0, {"skyddad.TFD"}, "skyddad.TFD", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal carries over between cases; clearing it makes the box count below that of this
    // case alone.
    TheJournal().clear();
    // All choices are queued up front, because after a refusal GetSaveFileName asks again within
    // the same call.
    for (const char* choice : c.choices)
      user.files.push_back({true, choice ? std::optional(path(choice)) : std::nullopt});
    // An answer is scripted only where the message is expected; a box shown in another case would
    // end up in unansweredCalls.
    if (c.refused) user.answers.push_back(IDOK);
    FileDialogRequest request;
    request.title = u"Spara som";
    request.flags = OFN_HIDEREADONLY | c.flags;

    const std::optional<std::u16string> answer = GetSaveFileName(request);

    // Cancelling after a refusal yields no name, not the refused one.
    EXPECT_EQ(answer, c.answer ? std::optional(path(c.answer)) : std::nullopt);
    // An empty queue shows that the refused cases really asked a second time.
    EXPECT_TRUE(user.files.empty());
    const auto& boxes = TheJournal().messageBoxes;
    ASSERT_EQ(boxes.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(boxes[0].text, path("skyddad.TFD") + u"\nFilen är skrivskyddad.\nFörsök igen med ett annat filnamn.");
      EXPECT_EQ(boxes[0].caption, u"Spara som");
      EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONWARNING);
    }
  }
  EXPECT_TRUE(user.unansweredCalls.empty());
}

}  // namespace
}  // namespace ui_test
