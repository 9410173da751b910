// The document's pages as a PCL XL stream: PDF and PostScript through
// Ghostscript, PCL XL as it is.
#pragma once
#include <memory>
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
  int copies = 1;               // of a PDF or PostScript document
  bool collate = false;         // the document repeated, else each page's copy count
};

// The pages stay in the bytes they came in: the stream is a part of them.
struct RenderedPages {
  DocumentBytes bytes;
  std::size_t begin = 0;        // the stream header
  std::size_t end = 0;          // its last byte and one, no PJL around it
  int pages = 0;
  int copies = 1;               // of each page, as Ghostscript was asked for them

  std::string_view stream() const { return bytes.view().substr(begin, end - begin); }
};

class GhostscriptRun;

// A render started as soon as the document and the settings are known:
// Ghostscript runs on while the host loads its add-ons and asks its
// questions; a PCL XL stream is mapped and walked at once.
class DocumentRender {
 public:
  explicit DocumentRender(const RenderRequest& request);
  DocumentRender(const DocumentRender&) = delete;
  DocumentRender& operator=(const DocumentRender&) = delete;
  // A Ghostscript still running is stopped.
  ~DocumentRender();

  // Waits for its end, once. Nothing, with a message in `error`, when the
  // document cannot be rendered.
  std::optional<RenderedPages> pages(std::string& error);

 private:
  std::unique_ptr<GhostscriptRun> ghostscript_;
  int copies_ = 1;              // what Ghostscript makes of each page
  std::optional<RenderedPages> pages_;
  std::string error_;
};

// The same, started and waited for at once.
std::optional<RenderedPages> RenderDocument(const RenderRequest& request, std::string& error);

// The pages of a stream found in the bytes, or nothing, with a message that
// names where the bytes came from, when there is no stream with pages.
std::optional<RenderedPages> PagesOf(DocumentBytes bytes, const std::optional<PclXlStream>& stream,
                                     const char* source, std::string& error);
