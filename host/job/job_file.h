// The finished job written to a file: without a name beside it, put
// into place at the end, so the target is never half written.
#pragma once
#include <string>

#include "job/print_job.h"

// The job's parts one after the other. The file is readable by its owner
// only: a secure print's job holds its hold key. Not put in place when the
// document's file was changed meanwhile.
bool WriteJobFile(const std::string& path, const PrintedJob& job, std::string& error);
