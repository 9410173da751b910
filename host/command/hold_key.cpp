/*
 * Takes a secure print's key from the first line of a file or of standard input. ReadHoldKey only
 * fetches the line; CheckHoldKey decides whether it is valid and converts it.
 */
#include "command/hold_key.h"

#include <fstream>

#include "plat/text.h"

namespace {
std::string Source(const std::string& file) { return file == "-" ? "standardinmatningen" : file; }
}  // namespace

std::optional<std::string> ReadHoldKey(const std::string& file, std::istream& standardInput, std::string& error) {
  std::ifstream named;
  if (file != "-") {
    named.open(file, std::ios::binary);
    if (!named) {
      error = file + ": filen med koden kan inte läsas";
      return std::nullopt;
    }
  }
  std::istream& in = file == "-" ? standardInput : named;
  std::string key;
  // A last line without a newline still counts. An empty line gets past this test and is refused
  // by CheckHoldKey.
  if (!std::getline(in, key) && key.empty()) {
    error = "ingen kod för säker utskrift på " + Source(file);
    return std::nullopt;
  }
  // A CRLF file leaves "12\r", whose control character would be refused.
  if (!key.empty() && key.back() == '\r') key.pop_back();
  return CheckHoldKey(key, error);
}

std::optional<std::string> CheckHoldKey(const std::string& key, std::string& error) {
  const std::u16string characters = plat::FromUtf8(key);
  // Counts UTF-16 units, not bytes: "åäö1" is four, though seven bytes in UTF-8.
  bool valid = !characters.empty() && characters.size() <= HoldKeyMaxChars;
  for (char16_t c : characters) valid = valid && c >= 0x20 && c != u'"';
  if (!valid) {
    error = "koden för säker utskrift ska ha 1 till 4 tecken, utan styrtecken och citattecken";
    return std::nullopt;
  }
  // The job data holds 8-bit text in the ANSI code page.
  return plat::WideToAnsi(characters);
}
