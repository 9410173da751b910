// The document's pages as a PCL XL stream: PDF and PostScript through
// Ghostscript, PCL XL as it is.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "render/document_bytes.h"
#include "render/pclxl_stream.h"

enum class DocumentKind { Pdf, PostScript, PclXl, Unknown };

// By the file's first bytes (a PCL XL stream may follow Ghostscript's UEL
// and PJL lines).
DocumentKind DetectDocumentKind(std::string_view head);

struct RenderRequest {
  std::string input;            // the document's path
  std::string ghostscript;      // empty: gs through PATH
  bool color = false;           // pxlcolor instead of pxlmono
};

// The pages stay in the bytes they came in: the stream is a part of them.
struct RenderedPages {
  DocumentBytes bytes;
  std::size_t begin = 0;        // the stream header
  std::size_t end = 0;          // its last byte and one, no PJL around it
  int pages = 0;

  std::string_view stream() const { return bytes.view().substr(begin, end - begin); }
};

// Nothing, with a message in `error`, when the document cannot be rendered.
std::optional<RenderedPages> RenderDocument(const RenderRequest& request, std::string& error);

// The pages of a stream found in the bytes, or nothing, with a message that
// names where the bytes came from, when there is no stream with pages.
std::optional<RenderedPages> PagesOf(DocumentBytes bytes, const std::optional<PclXlStream>& stream,
                                     const char* source, std::string& error);
