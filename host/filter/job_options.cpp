/*
 * Reads two text forms into maps of name to value. ParseJobOptions walks the options string with
 * one index, which ReadValue shares and moves past each value; a name given twice keeps its last
 * value. ReadDescriptionDefaults works line by line and skips lines without a colon or a value.
 */
#include "filter/job_options.h"

#include <cctype>
#include <fstream>

namespace {

// The cast matters: isspace is undefined for the negative values a plain char can hold.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// One value from `at`: quoted, braced or bare, up to the next blank.
std::string ReadValue(const std::string& text, std::size_t& at) {
  std::string value;
  while (at < text.size() && !IsSpace(text[at])) {
    const char c = text[at];
    if (c == '\'' || c == '"') {
      for (++at; at < text.size() && text[at] != c; ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        value += text[at];
      }
      // Skips the closing quote; if that is missing, the index ends one past the size, which the
      // callers' range tests tolerate.
      ++at;
    } else if (c == '{') {
      int depth = 0;
      for (; at < text.size(); ++at) {
        value += text[at];
        if (text[at] == '{') ++depth;
        // Only the brace that brings the depth back to 0 ends the value, so {a {b} c} stays whole,
        // blanks included.
        if (text[at] == '}' && --depth == 0) break;
      }
      ++at;
    } else {
      if (c == '\\' && at + 1 < text.size()) ++at;
      value += text[at++];
    }
  }
  return value;
}

}  // namespace

OptionMap ParseJobOptions(const std::string& text) {
  OptionMap options;
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    if (at >= text.size()) return options;
    const std::size_t start = at;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '=') ++at;
    const std::string name = text.substr(start, at - start);
    if (at < text.size() && text[at] == '=') {
      ++at;
      options[name] = ReadValue(text, at);
    } else if (name.starts_with("no") && name.size() > 2) {
      options[name.substr(2)] = "false";
    } else {
      options[name] = "true";
    }
  }
}

OptionMap ReadDescriptionDefaults(const std::string& path) {
  OptionMap defaults;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("*Default")) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::size_t first = line.find_first_not_of(" \t", colon + 1);
    std::size_t last = line.find_last_not_of(" \t\r");
    if (first == std::string::npos) continue;
    // "*Default" is 8 characters: in "*DefaultPageSize: A4" the colon is at 16, so 8 characters
    // from position 8 give PageSize.
    defaults[line.substr(8, colon - 8)] = line.substr(first, last - first + 1);
  }
  return defaults;
}
