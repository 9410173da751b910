/*
 * Typed, file and plain-text keys all pass through CheckHoldKey; ReadHoldKey adds the reading and
 * puts its own prefix before a reading error.
 */
#include "secrets/hold_key.h"

#include <algorithm>

std::optional<std::string> ReadHoldKey(const std::string& file, const StandardInput& input, std::string& error) {
  std::optional<std::string> key = ReadSecretLine(file, input, "Kod för säker utskrift: ", error);
  if (!key) {
    error = "ingen kod för säker utskrift: " + error;
    return std::nullopt;
  }
  return CheckHoldKey(*key, error);
}

// The key stays text, so "0042" keeps its zeros; "123" and "12a4" are both refused.
std::optional<std::string> CheckHoldKey(const std::string& key, std::string& error) {
  // The device takes the key as four decimal digits and nothing else.
  const bool valid =
      key.size() == HoldKeyDigits && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!valid) {
    error = "koden för säker utskrift ska vara fyra siffror (0-9)";
    return std::nullopt;
  }
  return key;
}
