// PDF and PostScript to PCL XL through Ghostscript, its output read from a
// pipe and walked as it comes, so that little is left to do when it ends.
#pragma once
#include <optional>
#include <string>

#include "render/document_renderer.h"

// Nothing, with a message in `error`, when Ghostscript is missing, fails, or
// gives no whole stream.
std::optional<RenderedPages> RunGhostscript(const RenderRequest& request, std::string& error);
