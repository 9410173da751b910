// What a render is asked for and what it gives: the pages of a PCL XL
// stream in the bytes they came in, whichever way they were rendered.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "render/document_bytes.h"
#include "render/pclxl_stream.h"

struct RenderRequest {
  std::string input;        // the document's path
  std::string ghostscript;  // empty: gs through PATH
  bool color = false;       // pxlcolor instead of pxlmono
  int copies = 1;           // of a PDF or PostScript document
  bool collate = false;     // the document repeated, else each page's copy count
};

// The pages stay in the bytes they came in: the stream is a part of them.
struct RenderedPages {
  DocumentBytes bytes;
  std::size_t begin = 0;  // the stream header
  std::size_t end = 0;    // its last byte and one, no PJL around it
  int pages = 0;
  int copies = 1;  // of each page, as Ghostscript was asked for them

  std::string_view stream() const { return bytes.view().substr(begin, end - begin); }
};

// The pages of a stream found in the bytes, or nothing, with a message that
// names where the bytes came from, when there is no stream with pages.
std::optional<RenderedPages> PagesOf(DocumentBytes bytes, const std::optional<PclXlStream>& stream, const char* source,
                                     std::string& error);
