// The user maps fields of a CSV file's header to the name and the fax number.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "plat/app/controls.h"
#include "plat/app/dialog.h"
#include "resources/plovimp_ids.h"


class CFieldMapDlg : public plat::Dialog {
 public:
  CFieldMapDlg(std::u16string_view path, std::vector<std::u16string> fields);

  // After OK: the field indexes; the name column is -1 when unmapped.
  int NameColumn() const { return name_.column; }
  int FaxColumn() const { return fax_.column; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const plat::MessageMap& GetMessageMap() const override;

 private:
  struct Mapping {
    int button;
    int field;
    int column = -1;
  };
  void OnMapName();
  void OnMapFax();
  void Toggle(Mapping& mapping, Mapping& other);
  void Unmap(Mapping& mapping);

  std::u16string path_;
  std::vector<std::u16string> fields_;
  plat::ListBox fieldList_;
  Mapping name_;
  Mapping fax_;
};
