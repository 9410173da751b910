// Case mapping and character classes for UTF-16 letters, from the C library's
// Unicode tables (the C.UTF-8 locale) so that they do not depend on the
// user's locale settings.
#include "plat/text.h"

#include <locale.h>
#include <wctype.h>

namespace plat {
namespace {

locale_t UnicodeLocale() {
  // Without C.UTF-8 installed only ASCII letters have case; that is what the
  // "C" locale gives, so it is the fallback rather than a failure.
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return l ? l : newlocale(LC_CTYPE_MASK, "C", locale_t{});
  }();
  return locale;
}

bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

char16_t CharUpper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  if (IsSurrogate(c)) return c;
  return static_cast<char16_t>(towupper_l(c, UnicodeLocale()));
}

char16_t CharLower(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
  if (IsSurrogate(c)) return c;
  return static_cast<char16_t>(towlower_l(c, UnicodeLocale()));
}

std::u16string ToUpper(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out) c = CharUpper(c);
  return out;
}

int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    char16_t ua = CharUpper(a[i]), ub = CharUpper(b[i]);
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

bool IsCharDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace plat
