/*
 * Copies, measures, converts and compares zero-terminated 8-bit text without allocating or keeping
 * state. The lengths returned exclude the terminator.
 */
#include "text8.h"

#include <cstdint>
#include <cstring>

void memcpyn(void* destination, const void* source, int count) {
  if (count > 0) std::memcpy(destination, source, static_cast<std::size_t>(count));
}

int memcpys(char* destination, const char* source) {
  int n = 0;
  while ((destination[n] = source[n]) != 0) ++n;
  return n;
}

int myatoi(const char* text) {
  // Wraps like the 32-bit arithmetic it stands for instead of overflowing.
  std::uint32_t value = 0;
  // "12" gives 1, then 1 * 10 + 2 = 12. An empty string gives 0.
  for (; *text; ++text) value = value * 10u + static_cast<std::uint32_t>(*text - '0');
  return static_cast<int>(value);
}

int ASCIIstrlen(const char* text) {
  int n = 0;
  while (text[n]) ++n;
  return n;
}

namespace {
// Bytes from 0x80 up are negative here, so they never fall in the letter range.
int FoldAscii(signed char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }
}  // namespace

int ASCIIstrcmpi(const char* left, const char* right) {
  for (;;) {
    const auto a = static_cast<signed char>(*left);
    const auto b = static_cast<signed char>(*right);
    // Zero only when both strings end together; otherwise the longer one's next byte decides the
    // sign.
    if (a == 0 || b == 0) return a - b;
    const int diff = FoldAscii(a) - FoldAscii(b);
    if (diff != 0) return diff;
    ++left;
    ++right;
    if (static_cast<unsigned char>(a) >= 0x80) {
      // The byte after a lead byte compares exactly.
      const auto c = static_cast<signed char>(*left);
      const auto d = static_cast<signed char>(*right);
      // An equal pair of zeros ends the comparison here, before the pointers would step past the
      // terminators.
      if (c != d || c == 0) return c - d;
      ++left;
      ++right;
    }
  }
}
