// The Debian package of this build: what lintian says of it, where its
// dependencies come from, and a manual page for every program it installs.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "support/child_program.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The paths the package installs, without the leading "./".
std::set<std::string> Contents(const std::string& package) {
  std::set<std::string> paths;
  for (const std::string& line : Lines(RunProgram({"dpkg-deb", "--contents", package}).out)) {
    const std::size_t at = line.find(" ./");
    if (at == std::string::npos) continue;
    std::string path = line.substr(at + 3);
    path = path.substr(0, path.find(" -> "));
    if (!path.empty() && path.back() != '/') paths.insert(path);
  }
  return paths;
}

// Made once: making the package is most of the test's time.
TEST(PackageTest, IsAsDebianExpectsIt) {
  ScratchFolder folder;
  const ProgramRun cpack = RunProgram({"cpack", "--config", CPACK_CONFIG, "-B", folder.path()});
  std::string package;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    if (entry.path().extension() == ".deb") package = entry.path();
  }
  ASSERT_FALSE(package.empty()) << "CPack made no package: " << cpack.out << cpack.err;

  // Stripped, a copyright file, a changelog, a description, pages: lintian's errors.
  const ProgramRun lintian = RunProgram({"lintian", package});
  ASSERT_NE(lintian.status, -1) << "the test needs lintian (Debian package lintian)";
  for (const std::string& line : Lines(lintian.out)) EXPECT_FALSE(line.starts_with("E: ")) << line;

  const std::string depends = RunProgram({"dpkg-deb", "--field", package, "Depends"}).out;
  for (const char* dependency : {"ghostscript", "libcups2 ", "libqt6widgets6 ", "libc6 ", "libstdc++6 "}) {
    EXPECT_NE(depends.find(dependency), std::string::npos) << dependency << " in " << depends;
  }

  const std::set<std::string> paths = Contents(package);
  int programs = 0;
  for (const std::string& path : paths) {
    if (!path.starts_with("usr/bin/") && !path.starts_with("usr/lib/cups/filter/")) continue;
    ++programs;
    const std::string page = "usr/share/man/man1/" + fs::path(path).filename().string() + ".1.gz";
    EXPECT_TRUE(paths.contains(page)) << page;
  }
  EXPECT_EQ(programs, 6);
  for (const std::string& path : paths) {
    if (path.starts_with("usr/share/man/")) EXPECT_TRUE(path.ends_with(".gz")) << path;
  }
  EXPECT_TRUE(paths.contains("usr/share/doc/plov/copyright"));
  EXPECT_TRUE(paths.contains("usr/share/doc/plov/changelog.gz"));
}

}  // namespace
