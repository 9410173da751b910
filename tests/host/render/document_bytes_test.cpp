#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "render/document_bytes.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

std::optional<DocumentBytes> MapFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<DocumentBytes> bytes = DocumentBytes::Map(fd);
  close(fd);
  return bytes;
}

class DocumentBytesTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(path, content); }
  ScratchFolder folder;
  const std::string path = folder.file("pages.pxl");
  const std::string content = std::string(3 * 4096, 'x') + "slut";
};

TEST_F(DocumentBytesTest, AMappedFileReadsAsItIsAndIsSeenUnchanged) {
  const auto bytes = MapFile(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->view(), content);
  EXPECT_FALSE(bytes->changed());
  // One mapping at a time: a second document is read instead.
  EXPECT_FALSE(MapFile(path));
}

// Another program cuts the file while it is mapped: reading past the new
// end gives zeros instead of killing the process, and the bytes say so.
TEST_F(DocumentBytesTest, AFileCutShorterReadsAsZerosAndIsSeenChanged) {
  auto bytes = MapFile(path);
  ASSERT_TRUE(bytes);
  std::filesystem::resize_file(path, 4096);
  const std::string_view view = bytes->view();
  EXPECT_EQ(view.substr(0, 4096), content.substr(0, 4096));
  EXPECT_EQ(view.substr(4096), std::string(view.size() - 4096, '\0'));
  EXPECT_TRUE(bytes->changed());
  // Released, the next mapping starts afresh.
  bytes.reset();
  WriteBytes(path, content);
  const auto again = MapFile(path);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->changed());
}

TEST_F(DocumentBytesTest, AFileWrittenToMeanwhileIsSeenChanged) {
  const auto bytes = MapFile(path);
  ASSERT_TRUE(bytes);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
  EXPECT_TRUE(bytes->changed());
}

TEST_F(DocumentBytesTest, WhatCannotBeMappedIsLeftToReading) {
  WriteBytes(folder.file("empty.pxl"), "");
  EXPECT_FALSE(MapFile(folder.file("empty.pxl")));
  EXPECT_FALSE(MapFile(folder.path()));
  EXPECT_FALSE(DocumentBytes(DocumentBuffer("abc")).changed());
}

}  // namespace
