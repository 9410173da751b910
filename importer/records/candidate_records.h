// The candidates of a CSV file, kept compactly: each as its display text
// "name <number>" (name and number cut to 30 bytes) in one pool, with where
// it starts and how long its parts are, instead of a zero-filled record of
// 62 bytes. A million of them are written once through, on huge pages; each
// reads back as the record it stands for.
#pragma once
#include <cstddef>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "plat/large_memory.h"
#include "records/import_records.h"

class CandidateRecords {
 public:
  CandidateRecords();
  // Records as a source already holds them.
  CandidateRecords(const std::vector<ShortRecord>& records);

  // Room for count candidates of textBytes in all; what is not written is never touched.
  void reserve(std::size_t count, std::size_t textBytes);
  // Name and number of at most 30 bytes each, without zero bytes.
  void add(std::string_view name, std::string_view number);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::string_view displayText(std::size_t i) const {
    const Entry& e = entries_[i];
    return {text_.data() + e.offset, static_cast<std::size_t>(e.nameLength + e.numberLength + 3)};
  }
  // Whether every byte of the display text stands for the character of its
  // value in the code page (when the records were made), ASCII at least.
  bool latin1(std::size_t i) const { return entries_[i].latin1; }
  std::string_view name(std::size_t i) const { return displayText(i).substr(0, entries_[i].nameLength); }
  std::string_view number(std::size_t i) const {
    return displayText(i).substr(entries_[i].nameLength + 2u, entries_[i].numberLength);
  }
  ShortRecord operator[](std::size_t i) const;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ShortRecord;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ShortRecord;
    Iterator(const CandidateRecords& records, std::size_t i) : records_(&records), i_(i) {}
    ShortRecord operator*() const { return (*records_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return i_ == other.i_; }

   private:
    const CandidateRecords* records_;
    std::size_t i_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size()}; }

 private:
  struct Entry {
    std::uint64_t offset : 48;
    std::uint64_t nameLength : 7;
    std::uint64_t numberLength : 7;
    std::uint64_t latin1 : 1;
  };
  std::vector<char, plat::LargeAllocator<char>> text_;
  std::vector<Entry, plat::LargeAllocator<Entry>> entries_;
  std::array<bool, 256> latin1Bytes_;  // the code page's bytes that are their characters
  bool asciiAsLatin1_;
};
