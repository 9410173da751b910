/*
 * Turns 8-bit text into the forms a fax address needs: keypad digits, zero-padded numbers and
 * fixed-size fields. The functions keep no state and check no buffer, so the caller provides the
 * room.
 */
#include "fax_address.h"

namespace {
// The keypad digit of each letter A to Z.
constexpr char keypadDigits[] = "22233344455566677778889999";
}  // namespace

void DecodeFaxNum(const char* source, char* destination) {
  for (;; ++source, ++destination) {
    const char c = *source;
    *destination = (c >= 'A' && c <= 'Z') ? keypadDigits[c - 'A'] : c;
    if (c == 0) return;
  }
}

void padzeroA(char* text, int length, int width) {
  if (length >= width) return;
  const int shift = width - length;
  // Runs from the last character down because the ranges overlap. "7" with width 3 moves to index
  // 2, then two zeros go in front: "007".
  for (int i = length - 1; i >= 0; --i) text[i + shift] = text[i];
  for (int i = 0; i < shift; ++i) text[i] = '0';
  text[width] = 0;
}

void CopyStringA(char* destination, const char* source, int size) {
  int i = 0;
  for (; i < size - 1 && source[i] != 0; ++i) destination[i] = source[i];
  for (; i < size; ++i) destination[i] = 0;
}
