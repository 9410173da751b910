// --help and --version, answered alike by every program: help on standard
// output with status 0. Wrong usage goes to standard error with status 2.
#pragma once
#include <cstdio>
#include <optional>
#include <string_view>

#ifndef PLOV_VERSION
#error "PLOV_VERSION comes from the build"
#endif

namespace plat {

constexpr int UsageStatus = 2;

// The status to end with when the first argument is --help or --version.
inline std::optional<int> AnswerStandardOption(int argc, char** argv, std::string_view program,
                                               std::string_view usage) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help" || option == "-h") {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return 0;
  }
  if (option == "--version") {
    std::printf("%.*s (plov) %s\n", static_cast<int>(program.size()), program.data(), PLOV_VERSION);
    return 0;
  }
  return std::nullopt;
}

}  // namespace plat
