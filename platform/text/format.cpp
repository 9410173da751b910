// printf-style formatting into UTF-16 text.
#include "plat/text.h"

namespace plat {
namespace {

// One parsed conversion, such as "%-8.3ls". A precision of -1 means none was given, which differs
// from 0: "%.0s" prints no text, while "%s" prints all of it.
struct Conversion {
  bool left = false;  // '-'
  bool zero = false;  // '0'
  int width = 0;
  int precision = -1;
  bool isLong = false;  // 'l'
};

// Fills with spaces up to the width, on the right when conv.left is set. The width is a minimum,
// so longer text is appended whole. The comparison comes first because the unsigned subtraction
// would wrap for text longer than the width.
void Pad(std::u16string& out, std::u16string_view text, const Conversion& conv) {
  std::size_t padding = text.size() < static_cast<std::size_t>(conv.width) ? conv.width - text.size() : 0;
  if (conv.left) {
    out.append(text);
    out.append(padding, u' ');
  } else {
    out.append(padding, u' ');
    out.append(text);
  }
}

void AppendText(std::u16string& out, std::u16string_view text, const Conversion& conv) {
  // For text the precision is an upper bound, counted in UTF-16 units: "%5.2s" of "abcd" cuts to
  // "ab" and then pads to three spaces and "ab".
  if (conv.precision >= 0 && text.size() > static_cast<std::size_t>(conv.precision))
    text = text.substr(0, conv.precision);
  Pad(out, text, conv);
}

void AppendNumber(std::u16string& out, unsigned long long magnitude, bool negative, unsigned base, bool upper,
                  const Conversion& conv) {
  const char* digitChars = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::u16string digits;
  // Digits come out lowest first, so each goes in at the front. A magnitude of 0 leaves the string
  // empty and the least digit count below supplies the "0".
  for (; magnitude != 0; magnitude /= base) digits.insert(digits.begin(), char16_t(digitChars[magnitude % base]));
  // As in C: the precision is the least number of digits, and "%.0d" of 0
  // prints nothing.
  std::size_t leastDigits = conv.precision >= 0 ? static_cast<std::size_t>(conv.precision) : 1;
  if (digits.size() < leastDigits) digits.insert(0, leastDigits - digits.size(), u'0');
  std::u16string sign = negative ? u"-" : u"";
  // Zero filling goes between sign and digits: "%05d" of -42 has 3 characters used, so two zeros
  // make "-0042". As in C, '-' or a precision turns the zero flag off, and Pad then fills with
  // spaces.
  if (conv.zero && !conv.left && conv.precision < 0) {
    std::size_t used = sign.size() + digits.size();
    if (used < static_cast<std::size_t>(conv.width)) digits.insert(0, conv.width - used, u'0');
  }
  Pad(out, sign + digits, conv);
}

}  // namespace

std::u16string FormatWV(const char16_t* format, va_list args) {
  std::u16string out;
  for (const char16_t* p = format; *p; ++p) {
    if (*p != u'%') {
      out.push_back(*p);
      continue;
    }
    const char16_t* start = p++;
    Conversion conv;
    for (;; ++p) {
      if (*p == u'-')
        conv.left = true;
      else if (*p == u'0')
        conv.zero = true;
      else
        break;
    }
    for (; *p >= u'0' && *p <= u'9'; ++p) conv.width = conv.width * 10 + (*p - u'0');
    if (*p == u'.') {
      conv.precision = 0;
      for (++p; *p >= u'0' && *p <= u'9'; ++p) conv.precision = conv.precision * 10 + (*p - u'0');
    }
    if (*p == u'l') {
      conv.isLong = true;
      ++p;
    }
    switch (*p) {
      case u'%': out.push_back(u'%'); break;
      case u's': {
        const char16_t* s = va_arg(args, const char16_t*);
        AppendText(out, s ? std::u16string_view(s) : std::u16string_view(u"(null)"), conv);
        break;
      }
      case u'S': {
        const char* s = va_arg(args, const char*);
        AppendText(out, s ? AnsiToWide(s) : u"(null)", conv);
        break;
      }
      case u'c': Pad(out, std::u16string(1, static_cast<char16_t>(va_arg(args, int))), conv); break;
      case u'd':
      case u'i': {
        long long value = conv.isLong ? va_arg(args, long) : va_arg(args, int);
        unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
        AppendNumber(out, magnitude, value < 0, 10, false, conv);
        break;
      }
      case u'u':
      case u'x':
      case u'X': {
        unsigned long long value = conv.isLong ? va_arg(args, unsigned long) : va_arg(args, unsigned);
        AppendNumber(out, value, false, *p == u'u' ? 10 : 16, *p == u'X', conv);
        break;
      }
      default:
        // Not a conversion of ours: kept as written, so the fault shows.
        out.append(start, *p ? p + 1 : p);
        if (!*p) return out;
        break;
    }
  }
  return out;
}

std::u16string FormatW(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::u16string out = FormatWV(format, args);
  va_end(args);
  return out;
}

}  // namespace plat
