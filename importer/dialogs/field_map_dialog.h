// The user maps fields of a CSV file's header to the name and the fax number:
// "Mappa till" maps the selected field alone, "Lägg till" adds it to what is
// mapped (a name of several fields, joined in that order; several fax fields).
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

  // After OK: the field indexes in the order mapped; no name column when
  // the name is unmapped.
  const std::vector<int>& NameColumns() const { return name_.columns; }
  const std::vector<int>& FaxColumns() const { return fax_.columns; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const plat::MessageMap& GetMessageMap() const override;

 private:
  struct Mapping {
    int button;
    int field;
    std::vector<int> columns;
  };
  void OnMapName();
  void OnMapFax();
  void OnAddName();
  void OnAddFax();
  void Toggle(Mapping& mapping, Mapping& other);
  void Add(Mapping& mapping, Mapping& other);
  // The selected field, mapped to mapping and no longer to other.
  void Map(Mapping& mapping, Mapping& other, int selected);
  void Show(const Mapping& mapping);
  void Unmap(Mapping& mapping);

  std::u16string path_;
  std::vector<std::u16string> fields_;
  plat::ListBox fieldList_;
  Mapping name_;
  Mapping fax_;
};
