// The document's pages as a PCL XL stream: PDF and PostScript through
// Ghostscript, PCL XL as it is.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "render/rendered_pages.h"

enum class DocumentKind { Pdf, PostScript, PclXl, Unknown };

// By the file's first bytes (a PCL XL stream may follow Ghostscript's UEL
// and PJL lines).
DocumentKind DetectDocumentKind(std::string_view head);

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
  int copies_ = 1;  // what Ghostscript makes of each page
  std::optional<RenderedPages> pages_;
  std::string error_;
};

// The same, started and waited for at once.
std::optional<RenderedPages> RenderDocument(const RenderRequest& request, std::string& error);
