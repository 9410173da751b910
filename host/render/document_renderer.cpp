#include "render/document_renderer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "render/ghostscript_run.h"

namespace {

// Room for the PJL lines Ghostscript puts in front of a PCL XL stream.
constexpr std::size_t HeadSize = 4096;

// As much of the file's start as there is, up to HeadSize.
bool ReadHead(int fd, std::string& head) {
  head.resize(HeadSize);
  std::size_t got = 0;
  while (got < head.size()) {
    const ssize_t part = read(fd, head.data() + got, head.size() - got);
    if (part < 0 && errno == EINTR) continue;
    if (part < 0) return false;
    if (part == 0) break;
    got += static_cast<std::size_t>(part);
  }
  head.resize(got);
  return true;
}

// What is left of the file, from where it stands, for a file that cannot
// be mapped (a pipe, a device).
bool ReadRest(int fd, DocumentBuffer& bytes) {
  constexpr std::size_t Block = 1 << 20;
  std::size_t used = bytes.size();
  for (;;) {
    if (used == bytes.size()) bytes.resize(used + Block);
    const ssize_t got = read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      bytes.resize(used);
      return got == 0;
    }
    used += static_cast<std::size_t>(got);
  }
}

// The whole document: mapped when it is a regular file, read otherwise;
// `head` holds what was already read from a file that cannot be mapped.
std::optional<DocumentBytes> WholeDocument(int fd, std::string_view head) {
  if (std::optional<DocumentBytes> mapped = DocumentBytes::Map(fd)) return mapped;
  // A regular file is read again from its start; a pipe goes on from the head.
  DocumentBuffer bytes(lseek(fd, 0, SEEK_SET) == 0 ? std::string_view() : std::string_view(head));
  if (!ReadRest(fd, bytes)) return std::nullopt;
  return DocumentBytes(std::move(bytes));
}

}  // namespace

DocumentKind DetectDocumentKind(std::string_view head) {
  if (head.starts_with("%PDF-")) return DocumentKind::Pdf;
  if (head.starts_with("%!")) return DocumentKind::PostScript;
  if (StartsWithPclXlStream(head)) return DocumentKind::PclXl;
  return DocumentKind::Unknown;
}

DocumentRender::DocumentRender(const RenderRequest& request) {
  const int fd = open(request.input.c_str(), O_RDONLY | O_CLOEXEC);
  std::string head;
  if (fd < 0 || !ReadHead(fd, head)) {
    if (fd >= 0) close(fd);
    error_ = request.input + ": dokumentet kan inte läsas";
    return;
  }
  switch (DetectDocumentKind(head)) {
    case DocumentKind::Pdf:
    case DocumentKind::PostScript:
      close(fd);
      ghostscript_ = std::make_unique<GhostscriptRun>();
      if (!ghostscript_->start(request, error_)) ghostscript_.reset();
      copies_ = request.collate ? 1 : request.copies;
      return;
    case DocumentKind::PclXl: {
      // Walked at once: a thread of its own would cost more than the walk.
      std::optional<DocumentBytes> whole = WholeDocument(fd, head);
      close(fd);
      if (!whole) {
        error_ = request.input + ": dokumentet kan inte läsas";
        return;
      }
      const std::optional<PclXlStream> stream = FindPclXlStream(whole->view());
      pages_ = PagesOf(std::move(*whole), stream, request.input.c_str(), error_);
      return;
    }
    case DocumentKind::Unknown:
      close(fd);
      error_ = request.input + ": dokumentet är varken PDF, PostScript eller PCL XL och kan inte skrivas ut";
      return;
  }
}

DocumentRender::~DocumentRender() = default;

std::optional<RenderedPages> DocumentRender::pages(std::string& error) {
  if (ghostscript_) {
    pages_ = ghostscript_->finish(error_);
    ghostscript_.reset();
    if (pages_) pages_->copies = copies_;
  }
  if (!pages_) error = error_;
  return std::move(pages_);
}

std::optional<RenderedPages> RenderDocument(const RenderRequest& request, std::string& error) {
  return DocumentRender(request).pages(error);
}
