// The speed-dial selection dialog: the speed-dial numbers of the export on
// the left, the chosen records (number, name and fax number) on the right.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/selected_list_box.h"
#include "plat/app/controls.h"
#include "plat/app/dialog.h"
#include "records/import_records.h"
#include "records/import_selection.h"
#include "resources/plovimp_ids.h"

constexpr unsigned SpeedDialSelectHelpContext = 15514;

class CSpeedDialSelectDlg : public plat::Dialog {
 public:
  // Lists the first selection.count records by their speed-dial numbers; on
  // OK the selection holds the chosen ones and their record indexes.
  CSpeedDialSelectDlg(std::u16string_view path, const std::vector<FullRecord>& records, ImportSelection& selection);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  const plat::MessageMap& GetMessageMap() const override;

 private:
  void OnSearchChange();
  void OnAdd();
  void OnDelete();
  void OnShowInformation();
  void OnHelp();
  // False when the candidate is not to be added: it is chosen already, or
  // the user keeps the chosen record with the same name and number.
  bool MakeRoomFor(std::size_t record);

  std::u16string path_;
  const std::vector<FullRecord>& records_;
  ImportSelection& selection_;
  plat::ListBox candidateList_;
  CSelectedListBox chosenList_;
};
