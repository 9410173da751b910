// The finished job written to a file: a temporary file beside it, renamed
// into place at the end, so the target is never half written.
#pragma once
#include <span>
#include <string>
#include <string_view>

// The job's parts one after the other. The file is readable by its owner
// only: a secure print's job holds its hold key.
bool WriteJobFile(const std::string& path, std::span<const std::string_view> parts, std::string& error);

// The folder a job file is written in ("." for a bare name).
std::string DirectoryOf(const std::string& path);
