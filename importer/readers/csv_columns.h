// The columns of a CSV file that give a candidate's name and fax numbers, as
// the user mapped them or as the header row names them.
#pragma once
#include <algorithm>
#include <vector>

struct CsvColumns {
  char separator = ',';  // ';' when the header line says so
  int name = -1;         // none
  // Joined with blanks in this order (first, middle and last name, or the
  // columns the user mapped) when there is no name column or its field is empty.
  std::vector<int> nameParts;
  struct Fax {
    int column;
    int kind = -1;  // a column whose field must say "fax" on the line, as exports pair them
  };
  std::vector<Fax> fax;  // in field order, or in the order mapped
  // A candidate only for a usable number: several fax columns of which most
  // lines fill few. Otherwise an empty number is listed too.
  bool usableOnly = false;

  // The fields a line must have for every column read: one past the last.
  int fieldsRead() const {
    int last = std::max(name, -1);
    for (const int part : nameParts) last = std::max(last, part);
    for (const Fax& f : fax) last = std::max({last, f.column, f.kind});
    return last + 1;
  }
};
