/*
 * Formats one recipient with DoFaxNumParam and walks the resulting line, ending the process at the
 * first character that breaks the expected shape.
 */
#include "pjl_line_check.h"

#include <cstdlib>
#include <string_view>

#include "fax_number_param.h"

void CheckAddressLine(const FaxRecipient& recipient) {
  char output[FaxAddressLineSize];
  DoFaxNumParam(&recipient, output);
  std::string_view line(output);
  if (line.empty() || line.back() != '\n') std::abort();
  line.remove_suffix(1);
  if (recipient.isSpeedDial == 1) {
    if (line.size() < 2 || line.front() != '\'' || line.back() != '\'') std::abort();
    line = line.substr(1, line.size() - 2);
  }
  bool inGroup = false;
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\'') std::abort();
    if (c == '{' || c == '}') {
      // Equal means a brace out of turn: '{' inside a group or '}' outside one, so "{{" and a
      // leading "}" both abort.
      if (inGroup == (c == '{')) std::abort();
      inGroup = c == '{';
    }
  }
  if (inGroup) std::abort();
}
