// The display texts of CSV candidates as the candidate list takes them in
// one fill: each converted straight into the list's storage, its item data
// the candidate's index.
#pragma once
#include <cstddef>
#include <string>

#include "plat/controls.h"
#include "records/candidate_records.h"

class CandidateTexts : public plat::ListItemSource {
 public:
  // The first count candidates; the records stay as they are while the
  // list holds the items (the list refers to their texts).
  CandidateTexts(const CandidateRecords& records, std::size_t count);

  int count() const override { return count_; }
  void appendText(int item, std::u16string& out) const override;
  std::optional<std::string_view> latin1Text(int item, std::string& scratch) const override;
  bool keepsTexts() const override { return true; }
  plat::LParam data(int item) const override { return static_cast<plat::LParam>(item); }

 private:
  const CandidateRecords& records_;
  int count_;
};
