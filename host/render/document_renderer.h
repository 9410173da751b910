// The document's pages as a PCL XL stream: PDF and PostScript through
// Ghostscript, PCL XL as it is.
#pragma once
#include <optional>
#include <string>

enum class DocumentKind { Pdf, PostScript, PclXl, Unknown };

// By the file's first bytes (a PCL XL stream may follow Ghostscript's UEL
// and PJL lines).
DocumentKind DetectDocumentKind(const std::string& head);

struct RenderRequest {
  std::string input;            // the document's path
  std::string ghostscript;      // empty: gs through PATH
  bool color = false;           // pxlcolor instead of pxlmono
  std::string workDirectory;    // where Ghostscript's output is kept while it runs
};

struct RenderedPages {
  std::string stream;           // from the stream header to its last byte, no PJL around it
  int pages = 0;
};

// Nothing, with a message in `error`, when the document cannot be rendered.
std::optional<RenderedPages> RenderDocument(const RenderRequest& request, std::string& error);
