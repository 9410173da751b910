// plovrc INPUT.rc OUTPUT.cpp SYMBOL: compiles a resource script into a C++
// source defining the ResourceTable SYMBOL. Faults are reported as
// "FILE:LINE: error: message" with exit status 1, and no output is written.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "code_writer.h"
#include "parser.h"
#include "plat/standard_options.h"

namespace {

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Read by setting it back at once: the compiler runs no threads.
mode_t CurrentUmask() {
  const mode_t mask = umask(022);
  umask(mask);
  return mask;
}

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

  // Written beside under a name of its own and renamed, so that a failed
  // write never leaves a half-written source that looks up to date, and two
  // builds at once never meet.
  std::string temporary = output.string() + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  const bool written = fd >= 0 && WriteAll(fd, code) && fchmod(fd, 0644 & ~CurrentUmask()) == 0;
  if (fd >= 0) close(fd);
  std::error_code error;
  if (written) std::filesystem::rename(temporary, output, error);
  if (!written || error) {
    if (fd >= 0) unlink(temporary.c_str());
    std::cerr << output.string() << ": error: " << (written ? error.message() : "cannot write the output") << "\n";
    return 1;
  }
  return 0;
}
