// The display texts of CSV candidates as the candidate list takes them in
// one fill: each formatted in one reused buffer and converted straight into
// the list's storage, its item data the candidate's index.
#pragma once
#include <cstddef>
#include <span>
#include <string>

#include "plat/controls.h"
#include "records/import_records.h"

class CandidateTexts : public plat::ListItemSource {
 public:
  // The first count records.
  CandidateTexts(std::span<const ShortRecord> records, std::size_t count);

  int count() const override { return count_; }
  void appendText(int item, std::u16string& out) const override;
  bool appendLatin1Text(int item, std::string& out) const override;
  plat::LParam data(int item) const override { return static_cast<plat::LParam>(item); }

 private:
  std::span<const ShortRecord> records_;
  int count_;
  mutable std::string text_;
};
