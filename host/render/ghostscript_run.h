// PDF and PostScript to PCL XL through Ghostscript, its output read from a
// pipe and walked as it comes, so that little is left to do when it ends.
#pragma once
#include <optional>
#include <string>

#include "render/rendered_pages.h"

class GhostscriptRun {
 public:
  GhostscriptRun() = default;
  GhostscriptRun(const GhostscriptRun&) = delete;
  GhostscriptRun& operator=(const GhostscriptRun&) = delete;
  // A Ghostscript still running is stopped.
  ~GhostscriptRun();

  // Starts Ghostscript on the document; false, with a message in `error`,
  // when it is missing or cannot start.
  bool start(const RenderRequest& request, std::string& error);
  // Its output until it ends. Nothing, with a message in `error`, when it
  // fails or gives no whole stream.
  std::optional<RenderedPages> finish(std::string& error);

 private:
  int pid_ = -1;
  int output_ = -1;         // the pipe's reading end
  bool roomyPipe_ = false;  // it holds a megabyte: emptied now and then, not at every write
};

// Stops every Ghostscript this process has running, for a job cancelled
// from outside: a process that ends at once leaves none behind it.
void StopGhostscriptRuns();
