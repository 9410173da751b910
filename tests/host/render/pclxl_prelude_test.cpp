// A PCL XL file as Ghostscript writes it, with its own UEL and PJL lines in
// front of the stream, is printed as PCL XL: the prelude is dropped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "render/document_renderer.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

TEST(PclXlPrelude, GhostscriptsOwnOutputIsTakenWithoutItsPrelude) {
  ScratchFolder folder;
  const std::string output = folder.file("gs.pxl");
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pxlmono -sOutputFile=" + output + " -f " SAMPLE_PDF " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "Ghostscript (gs) is needed for this test";
  const std::string written = ReadBytes(output);
  ASSERT_TRUE(written.starts_with("\x1B%-12345X@PJL")) << "Ghostscript wrote no prelude";

  EXPECT_EQ(DetectDocumentKind(written.substr(0, 4096)), DocumentKind::PclXl);
  std::string error;
  const std::optional<RenderedPages> pages = RenderDocument({.input = output}, error);
  ASSERT_TRUE(pages) << error;
  EXPECT_TRUE(pages->stream().starts_with(") HP-PCL XL;")) << pages->stream().substr(0, 40);
  EXPECT_GE(pages->pages, 1);
  EXPECT_NE(written.find(pages->stream()), std::string::npos);

  // A prelude that leads to no stream is still no PCL XL.
  EXPECT_EQ(DetectDocumentKind("\x1B%-12345X@PJL ENTER LANGUAGE=POSTSCRIPT\n%!PS\n"), DocumentKind::Unknown);
}

}  // namespace
