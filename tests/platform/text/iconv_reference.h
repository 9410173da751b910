// iconv itself, for the code page tests to hold the conversions against.
#pragma once
#include <iconv.h>

#include <bit>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// One direction of iconv, reset before each conversion.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  // The bytes iconv makes of all of in; nothing when some of it does not convert.
  std::optional<std::string> convert(std::string_view in) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* from = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* to = out.data();
    std::size_t left = out.size();
    if (iconv(cd_, &from, &inLeft, &to, &left) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - left);
    return out;
  }

 private:
  iconv_t cd_;
};

inline std::optional<std::u16string> IconvWide(const Iconv& toWide, const std::string& bytes) {
  const std::optional<std::string> out = toWide.convert(bytes);
  if (!out) return std::nullopt;
  return std::u16string(reinterpret_cast<const char16_t*>(out->data()), out->size() / 2);
}
