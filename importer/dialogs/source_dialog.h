// The choice of the source. The address books are offered only when they
// are there: MAPI when WIN.INI says so, the Windows Address Book when its
// library loads.
#pragma once
#include <string>

#include "plat/app/controls.h"
#include "plat/app/dialog.h"
#include "resources/plovimp_ids.h"

constexpr unsigned SourceHelpContext = 15510;

class CSourceDlg : public plat::Dialog {
 public:
  // wabLibrary receives the address-book library that loaded (the one the
  // registry names, or WAB32.DLL), or stays empty when none did.
  explicit CSourceDlg(std::u16string& wabLibrary);

  // DoModal's result is the source type (SourceType), 0 after a cancel.

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  const plat::MessageMap& GetMessageMap() const override;

 private:
  void OnSelChangeType();
  void OnHelp();
  void ShowCheckBoxes();

  std::u16string& wabLibrary_;
  plat::ComboBox typeList_;
  int type_ = 0;
};
