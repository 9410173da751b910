#include "secrets/hold_key.h"

#include "plat/text.h"

std::optional<std::string> ReadHoldKey(const std::string& file, const StandardInput& input, std::string& error) {
  std::optional<std::string> key = ReadSecretLine(file, input, "Kod för säker utskrift: ", error);
  if (!key) {
    error = "ingen kod för säker utskrift: " + error;
    return std::nullopt;
  }
  return CheckHoldKey(*key, error);
}

std::optional<std::string> CheckHoldKey(const std::string& key, std::string& error) {
  const std::u16string characters = plat::FromUtf8(key);
  bool valid = !characters.empty() && characters.size() <= HoldKeyMaxChars;
  for (char16_t c : characters) valid = valid && c >= 0x20 && c != u'"';
  if (!valid) {
    error = "koden för säker utskrift ska ha 1 till 4 tecken, utan styrtecken och citattecken";
    return std::nullopt;
  }
  // The job data holds 8-bit text in the ANSI code page.
  return plat::WideToAnsi(characters);
}
