/*
 * Joins a name and a number into one display text and takes such a text apart into fixed,
 * zero-filled fields.
 */
#include "dialogs/display_text.h"

#include <algorithm>
#include <cstring>

#include "records/import_records.h"

namespace {

void CopyField(char field[31], std::string_view text) {
  // Clearing the whole field first supplies the terminator, since string_view::copy writes none;
  // at most RecordTextChars characters follow.
  std::memset(field, 0, RecordTextField);
  text.copy(field, std::min<std::size_t>(text.size(), RecordTextChars));
}

}  // namespace

std::string FormatDisplayText(std::string_view name, std::string_view number) {
  std::string text(name);
  text += " <";
  text += number;
  text += '>';
  return text;
}

void SplitDisplayText(std::string_view text, char name[31], char number[31]) {
  // The texts are C strings in the lists; a zero byte ends them.
  text = text.substr(0, std::min(text.size(), text.find('\0')));
  // Searching from the end keeps a name such as "Ann <Oslo>" whole: "Ann <Oslo> <0123>" splits
  // into that name and "0123".
  const std::size_t separator = text.rfind(" <");
  if (separator == std::string_view::npos) {
    CopyField(name, text);
    CopyField(number, {});
    return;
  }
  CopyField(name, text.substr(0, separator));
  std::string_view rest = text.substr(separator + 2);
  // Without a '>' find returns npos, and the minimum then takes the rest of the text.
  CopyField(number, rest.substr(0, std::min(rest.size(), rest.find('>'))));
}
