#include "job/job_file.h"

#include "plat/system.h"

bool WriteJobFile(const std::string& path, const PrintedJob& job, std::string& error) {
  // Without a name until it is whole, so a reader never sees half a job and
  // a kill leaves no copy of its hold key behind.
  plat::NewFile file(path, 0600);
  if (!file.isOpen()) {
    error = path + ": jobbfilen kan inte skapas";
    return false;
  }
  // Not forced to the disk, as Ghostscript's own output file is not: that
  // wait would be most of the host's time on a rendered stream.
  bool ok = true;
  for (std::string_view part : job.parts()) ok = ok && file.file().write(part.data(), static_cast<long>(part.size()));
  const bool changed = job.documentChanged();
  if (ok && !changed && file.putInPlace(true)) return true;
  error = changed ? path + ": jobbfilen skrevs inte, dokumentets fil ändrades medan jobbet gjordes"
                  : path + ": jobbfilen kan inte skrivas";
  return false;
}
