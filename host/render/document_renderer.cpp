#include "render/document_renderer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "plat/system.h"
#include "plat/text.h"
#include "render/pclxl_stream.h"
#include "render/prefaulted_buffer.h"

namespace {

// A document of many pages takes Ghostscript long; one that never ends is stopped.
constexpr auto GhostscriptTimeLimit = std::chrono::minutes(10);

// Into a buffer of the file's size, grown by a mebibyte at a time only when
// the file turns out larger than it was: every byte is copied once.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  constexpr std::size_t Block = 1 << 20;
  // One byte more than the size, so that the end is seen without a second buffer.
  const std::size_t size = fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : Block;
  ReservePrefaulted(bytes, size);
  bytes.resize(size);
  std::size_t used = 0;
  bool ok = true;
  for (;;) {
    if (used == bytes.size()) bytes.resize(used + Block);
    const ssize_t got = read(fd, bytes.data() + used, bytes.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    used += static_cast<std::size_t>(got);
  }
  bytes.resize(used);
  close(fd);
  return ok;
}

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (directory.empty()) continue;
    const std::string candidate = directory + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Ghostscript reads a % in the output name as a page number format.
std::string EscapePercent(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    escaped += c;
    if (c == '%') escaped += '%';
  }
  return escaped;
}

// An empty file of a fresh name in the directory, for Ghostscript to fill.
std::string CreateOutputFile(const std::string& directory) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string path = directory + "/.plovhost-" + std::to_string(getpid()) + "-" +
                             std::to_string(random()) + ".pxl";
    if (plat::File::open(plat::FromUtf8(path), plat::FileAccess::Write, plat::FileShare::Shared,
                         plat::FileCreate::CreateNew)) {
      return path;
    }
  }
  return {};
}

// The exit status, or -1 when the program did not end by itself in time.
// The process's descriptor becomes readable when it ends: no polling.
int WaitWithLimit(int pid) {
  const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  const auto deadline = std::chrono::steady_clock::now() + GhostscriptTimeLimit;
  bool ended = process < 0;  // without a descriptor, only a wait without limit is left
  while (!ended) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{process, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
    ended = polled > 0;
    if (polled < 0 && errno != EINTR) break;
  }
  if (process >= 0) close(process);
  int status = 0;
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  pid_t result;
  do result = waitpid(pid, &status, 0);
  while (result < 0 && errno == EINTR);
  return result == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The stream is cut out of the bytes in place: no second buffer.
std::optional<RenderedPages> PagesOf(std::string&& bytes, const char* source, std::string& error) {
  const std::optional<PclXlStream> stream = FindPclXlStream(bytes);
  if (!stream) {
    error = std::string(source) + " är ingen hel PCL XL-ström";
    return std::nullopt;
  }
  if (stream->pages == 0) {
    error = std::string(source) + " har inga sidor";
    return std::nullopt;
  }
  bytes.resize(stream->end);
  bytes.erase(0, stream->begin);
  return RenderedPages{std::move(bytes), stream->pages};
}

std::optional<RenderedPages> RunGhostscript(const RenderRequest& request, std::string& error) {
  const std::string ghostscript = request.ghostscript.empty() ? FindOnPath("gs") : request.ghostscript;
  if (ghostscript.empty()) {
    error = "Ghostscript hittades inte: gs finns inte i PATH (installera paketet ghostscript "
            "eller ange sökvägen med inställningen Ghostscript)";
    return std::nullopt;
  }
  if (access(ghostscript.c_str(), X_OK) != 0) {
    error = "Ghostscript hittades inte: " + ghostscript + " finns inte eller kan inte köras";
    return std::nullopt;
  }
  const std::string output = CreateOutputFile(request.workDirectory);
  if (output.empty()) {
    error = request.workDirectory + ": ingen tillfällig fil kan skapas där";
    return std::nullopt;
  }
  std::error_code ignored;
  const std::string input = std::filesystem::absolute(request.input, ignored).string();
  // -f before the name: a name that begins with - or @ is still a file.
  const std::vector<std::string> argv = {
      ghostscript, "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sstdout=%stderr",
      std::string("-sDEVICE=") + (request.color ? "pxlcolor" : "pxlmono"),
      "-sOutputFile=" + EscapePercent(output), "-f" + input};
  const int pid = plat::StartProgram(argv);
  const int status = pid < 0 ? -1 : WaitWithLimit(pid);

  std::string bytes;
  const bool read = status == 0 && ReadWholeFile(output, bytes);
  plat::DeleteFile(plat::FromUtf8(output));
  if (pid < 0) {
    error = "Ghostscript kunde inte startas: " + ghostscript;
    return std::nullopt;
  }
  if (status != 0) {
    error = status < 0 ? "Ghostscript avslutades inte normalt"
                       : "Ghostscript kunde inte återge dokumentet (slutstatus " + std::to_string(status) + ")";
    return std::nullopt;
  }
  if (!read) {
    error = "Ghostscripts utdata kan inte läsas";
    return std::nullopt;
  }
  return PagesOf(std::move(bytes), "Ghostscripts utdata", error);
}

}  // namespace

DocumentKind DetectDocumentKind(const std::string& head) {
  if (head.starts_with("%PDF-")) return DocumentKind::Pdf;
  if (head.starts_with("%!")) return DocumentKind::PostScript;
  if (StartsWithPclXlStream(head)) return DocumentKind::PclXl;
  return DocumentKind::Unknown;
}

std::optional<RenderedPages> RenderDocument(const RenderRequest& request, std::string& error) {
  // Room for the PJL lines Ghostscript puts in front of a PCL XL stream.
  std::string head(4096, '\0');
  std::ifstream in(request.input, std::ios::binary);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  std::string bytes;
  if (!in.is_open() || in.bad() || (!in && !in.eof())) {
    error = request.input + ": dokumentet kan inte läsas";
    return std::nullopt;
  }
  switch (DetectDocumentKind(head)) {
    case DocumentKind::Pdf:
    case DocumentKind::PostScript:
      return RunGhostscript(request, error);
    case DocumentKind::PclXl:
      if (!ReadWholeFile(request.input, bytes)) break;
      return PagesOf(std::move(bytes), request.input.c_str(), error);
    case DocumentKind::Unknown:
      error = request.input + ": dokumentet är varken PDF, PostScript eller PCL XL och kan inte skrivas ut";
      return std::nullopt;
  }
  error = request.input + ": dokumentet kan inte läsas";
  return std::nullopt;
}
