// The address book's own selection dialog (IAddrBook::Address): the
// contacts and lists sorted by name with a search field, the entries the
// user adds to the area the program titles, removal, OK and Avbryt.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "contact_book.h"
#include "plat/app/controls.h"
#include "plat/app/dialog.h"

// The texts the program asks for.
struct PickerTexts {
  std::u16string caption;
  std::u16string chosenTitle;       // over the chosen entries
  std::u16string destinationTitle;  // the add button's, before " ->"
};

class CAddressPickerDlg : public plat::Dialog {
 public:
  CAddressPickerDlg(plat::Wnd parent, const ContactBook& book, const PickerTexts& texts);
  // After OK: indexes of the book's entries, in the order they were added.
  const std::vector<std::size_t>& chosen() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const plat::MessageMap& GetMessageMap() const override;

 private:
  void OnSearchChange();
  void OnAdd();
  void OnRemove();
  bool IsChosen(plat::LParam entry) const;

  const ContactBook& book_;
  PickerTexts texts_;
  plat::ListBox entryList_;
  plat::ListBox chosenList_;
  std::vector<std::size_t> chosen_;
};
