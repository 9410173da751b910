// The CSV selection dialog: candidates of the file on the left, the records
// the user chooses on the right.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/selected_list_box.h"
#include "plat/app/controls.h"
#include "plat/app/dialog.h"
#include "records/candidate_records.h"
#include "records/import_selection.h"
#include "resources/plovimp_ids.h"

constexpr unsigned CsvSelectHelpContext = 15511;

class CCsvSelectDlg : public plat::Dialog {
 public:
  // Lists the first selection.count candidates; on OK the selection holds
  // the chosen ones. Names the code page cannot hold are told on opening.
  CCsvSelectDlg(std::u16string_view path, CandidateRecords candidates, ImportSelection& selection,
                const std::vector<std::u16string>& unfitNames = {});

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  const plat::MessageMap& GetMessageMap() const override;

 private:
  void OnSearchChange();
  void OnAdd();
  void OnDelete();
  void OnHelp();
  bool IsChosen(std::size_t candidate) const;
  void ReportUnfitNames();

  std::u16string path_;
  CandidateRecords candidates_;
  ImportSelection& selection_;
  std::vector<std::u16string> unfitNames_;
  plat::ListBox candidateList_;
  CSelectedListBox chosenList_;
};
