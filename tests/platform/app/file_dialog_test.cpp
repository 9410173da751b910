// File dialog objects: the filter rule and the request the user sees.
#include <gtest/gtest.h>

#include "plat/agent.h"
#include "plat/app/file_dialog.h"

namespace {

using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;

TEST(FileDialogTest, FilterSplitsAtItsLastCharacter) {
  struct Case {
    std::u16string filter;
    Pairs pairs;
  };
  // The last character is read first and then divides the rest into description and pattern by
  // turns: four pieces make two pairs. An empty filter has no last character and gives no pairs.
  for (const Case& c :
       std::vector<Case>{{u"Semikolonavgränsade värden (*.CSV)|*.csv|Alla filer (*.*)|*.*|",
                          {{u"Semikolonavgränsade värden (*.CSV)", u"*.csv"}, {u"Alla filer (*.*)", u"*.*"}}},
                         // Any last character is the separator, not only '|'.
                         {u"Adressbok för Windows (*.WAB)#*.wab#", {{u"Adressbok för Windows (*.WAB)", u"*.wab"}}},
                         {u"", {}}}) {
    EXPECT_EQ(plat::FileDialog::SplitFilter(c.filter), c.pairs);
  }
}

TEST(FileDialogTest, OpenDialogThroughTheUser) {
  const std::uint32_t flags =
      plat::OFN_HIDEREADONLY | plat::OFN_PATHMUSTEXIST | plat::OFN_FILEMUSTEXIST | plat::OFN_LONGNAMES;
  // There is no fixture here to clear the journal, and the count of two dialogs below relies on an
  // empty start.
  plat::TheJournal().clear();
  plat::StepUser user;
  // One choice for each DoModal: a path gives IDOK, and nullopt stands for a cancelled dialog.
  user.chooseFile(u"/").chooseFile(std::nullopt);
  plat::SetUserAgent(&user);

  plat::FileDialog dialog(true, u"", u"", flags, u"Semikolonavgränsade värden (*.CSV)|*.csv|Alla filer (*.*)|*.*|", 7);
  dialog.SetTitle(u"Importera CSV-fil");
  dialog.Request().maxPathChars = 256;
  EXPECT_EQ(dialog.DoModal(), plat::IDOK);
  EXPECT_EQ(dialog.GetPathName(), u"/");
  EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
  // The cancelled second run leaves no path behind, not even the "/" of the first.
  EXPECT_EQ(dialog.GetPathName(), u"");
  // Detached while user still exists, since the agent pointer refers to this local.
  plat::SetUserAgent(nullptr);
  EXPECT_TRUE(user.failures().empty());

  ASSERT_EQ(plat::TheJournal().fileDialogs.size(), 2u);
  const plat::FileDialogRequest& shown = plat::TheJournal().fileDialogs[0].request;
  EXPECT_FALSE(shown.save);
  EXPECT_EQ(shown.owner, 7u);
  EXPECT_EQ(shown.title, u"Importera CSV-fil");
  // Filters count from 1, so this is the CSV entry.
  EXPECT_EQ(shown.filterIndex, 1);
  EXPECT_EQ(shown.flags, flags);
  EXPECT_EQ(shown.filters.size(), 2u);
  EXPECT_TRUE(shown.initialDirectory.empty());
  EXPECT_TRUE(shown.fileName.empty());
}

}  // namespace
