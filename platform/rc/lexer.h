// Splits a resource script into tokens: names, numbers, strings (already
// UTF-16) and punctuation. Comments and preprocessor lines are dropped, except
// `#define NAME number`, which comes out as a Define token, and
// `#include "file"`, which comes out as an Include token naming the file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plovrc {

enum class TokenKind { Name, Number, String, Comma, Bar, Minus, OpenBrace, CloseBrace, Define, Include, End };

struct Token {
  TokenKind kind = TokenKind::End;
  int line = 0;
  std::string name;         // Name, Define, Include (the file as written)
  std::int64_t number = 0;  // Number, Define
  std::u16string text;      // String
};

class Lexer {
 public:
  explicit Lexer(std::string_view source);
  Token next();

 private:
  void skipSpaceAndComments();
  void directive(Token& token);
  void include(Token& token, std::string_view name);
  void number(Token& token);
  void string(Token& token);
  char peek(std::size_t ahead = 0) const;

  std::string_view source_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
};

// Reads a decimal or 0x hexadecimal number; false when the text is not one.
bool ParseNumber(std::string_view text, std::int64_t& value);

}  // namespace plovrc
