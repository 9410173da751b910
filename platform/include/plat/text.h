// Text services: UTF-16 strings, the system ANSI code page, case mapping and
// printf-style formatting of UTF-16 text.
#pragma once
#include <array>
#include <cstdarg>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "plat/export.h"

namespace plat {

// --- System ANSI code page ------------------------------------------------
// windows-1252 unless the setting PLOV_ANSI_CODEPAGE (an iconv name such as
// "windows-1250" or "CP932") names another; SetAnsiCodePage changes it for
// the process (tests). Returns false when iconv does not know the name.
PLAT_API bool SetAnsiCodePage(const std::string& iconvName);
PLAT_API const std::string& AnsiCodePage();

// True when byte b starts a double-byte character in the ANSI code page
// (never in windows-1252).
PLAT_API bool IsDBCSLeadByte(unsigned char b);

// UTF-16 to ANSI. Composite sequences (base letter + combining mark) are
// composed to precomposed characters first; a character the code page cannot
// hold becomes '?'. Writes at most dstBytes bytes and never splits a
// double-byte character; adds no terminator. Returns the bytes written.
PLAT_API int WideToAnsi(std::u16string_view src, char* dst, int dstBytes);
PLAT_API std::string WideToAnsi(std::u16string_view src);

// The first character of text that the code page cannot hold, once composed:
// its position and length in UTF-16 units (a letter with the mark composed
// into it, a surrogate pair, a lone surrogate). Nullopt when it holds all.
struct TextSpan {
  std::size_t position = 0;
  std::size_t length = 0;
};
PLAT_API std::optional<TextSpan> FindCharNotInAnsi(std::u16string_view text);

// Copies src into a fixed field of fieldBytes bytes: at most fieldBytes - 1
// bytes of text, zero-terminated, rest of the field zero-filled.
PLAT_API void WideToAnsiField(std::u16string_view src, char* field, int fieldBytes);

// ANSI to UTF-16 with precomposed characters. A byte the code page does not
// define becomes U+FFFD, except that undefined bytes 0x80..0x9F stand for
// U+0080..U+009F (both ways). Reads srcBytes bytes, or up to
// the terminator when srcBytes is -1. Writes at most dstChars characters,
// adds no terminator; returns the characters written.
PLAT_API int AnsiToWide(const char* src, int srcBytes, char16_t* dst, int dstChars);
PLAT_API std::u16string AnsiToWide(std::string_view src);
// The same appended to out, for text that goes straight into storage of its own.
PLAT_API void AppendAnsiToWide(std::string_view src, std::u16string& out);
// The same one byte a character, each byte the character of its value,
// when the code page converts by a table and every character of the result
// is below U+0100: src itself when it is ASCII, else converted into scratch.
// Nullopt otherwise.
PLAT_API std::optional<std::string_view> AnsiAsLatin1(std::string_view src, std::string& scratch);
// The bytes that AnsiAsLatin1 gives back as they are (all false when it
// gives nothing): who checks many texts as they are made need not ask for each.
PLAT_API std::array<bool, 256> AnsiBytesAsLatin1();
// Text of a fixed zero-terminated field: stops at the terminator or after
// maxBytes bytes.
PLAT_API std::u16string AnsiFieldToWide(const char* field, int maxBytes);

// Compose a UTF-16 text (combining sequences to precomposed characters).
PLAT_API std::u16string Precompose(std::u16string_view src);

// UTF-8, for the console and the file system.
PLAT_API std::string ToUtf8(std::u16string_view src);
PLAT_API std::u16string FromUtf8(std::string_view src);

// --- Case mapping (the system's, for UTF-16 letters) ----------------------
PLAT_API char16_t CharUpper(char16_t c);
PLAT_API char16_t CharLower(char16_t c);
PLAT_API std::u16string ToUpper(std::u16string_view s);
// Case-insensitive comparison as the list controls use it: <0, 0, >0.
PLAT_API int CompareNoCase(std::u16string_view a, std::u16string_view b);
PLAT_API bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);
PLAT_API bool IsCharDigit(char16_t c);

// --- Formatting --------------------------------------------------------------
// printf-style formatting into UTF-16. Conversions: %s (const char16_t*),
// %S (const char*, ANSI), %c (a char16_t passed as int), %d %i %u %x %X with
// flags '-', '0', width and precision, %ld %lu, and %%.
PLAT_API std::u16string FormatW(const char16_t* format, ...);
// The same with the arguments already collected (for wrappers of their own).
PLAT_API std::u16string FormatWV(const char16_t* format, va_list args);

PLAT_API std::size_t WStrLen(const char16_t* s);
// Copies at most maxChars - 1 characters and terminates (maxChars > 0).
PLAT_API void WStrCopy(char16_t* dst, std::u16string_view src, std::size_t maxChars);

}  // namespace plat
