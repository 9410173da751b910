// plovrc INPUT.rc OUTPUT.cpp SYMBOL: compiles a resource script into a C++
// source defining the ResourceTable SYMBOL. Faults are reported as
// "FILE:LINE: error: message" with exit status 1, and no output is written.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "code_writer.h"
#include "parser.h"
#include "plat/standard_options.h"

namespace {

bool IsIdentifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

}  // namespace

constexpr char UsageText[] =
    "användning: plovrc SKRIPT.rc UTDATA.cpp SYMBOL\n"
    "Översätter ett resursskript till en C++-källa som definierar resurstabellen SYMBOL\n"
    "(en C++-identifierare).\n";

int main(int argc, char** argv) {
  if (auto status = plat::AnswerStandardOption(argc, argv, "plovrc", UsageText)) return *status;
  if (argc != 4 || !IsIdentifier(argv[3])) {
    std::cerr << UsageText;
    return plat::UsageStatus;
  }
  const std::string input = argv[1];
  const std::filesystem::path output = argv[2];

  std::ifstream file(input, std::ios::binary);
  std::string source(std::istreambuf_iterator<char>(file), {});
  if (!file.is_open() || file.bad()) {
    std::cerr << input << ": error: cannot read the script\n";
    return 1;
  }
  std::string code;
  try {
    std::filesystem::path folder = std::filesystem::path(input).parent_path();
    code = plovrc::WriteCpp(plovrc::Parse(source, folder.empty() ? "." : folder), argv[3],
                            std::filesystem::path(input).filename().string());
  } catch (const plovrc::CompileError& error) {
    std::cerr << input << ":" << error.line << ": error: " << error.what() << "\n";
    return 1;
  }

  // Written beside and renamed, so that a failed write never leaves a
  // half-written source that looks up to date.
  std::filesystem::path temporary = output;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << code;
    if (!out.flush()) {
      std::cerr << output.string() << ": error: cannot write the output\n";
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, output, error);
  if (error) {
    std::cerr << output.string() << ": error: " << error.message() << "\n";
    return 1;
  }
  return 0;
}
