#include "command/print_command.h"

#include <cstdlib>

#include "command/hold_key.h"
#include "host_records.h"
#include "job/device_connection.h"
#include "job/job_file.h"
#include "job/print_job.h"
#include "plat/text.h"
#include "queue/print_queue.h"

namespace {

int Fail(std::ostream& messages, const std::string& error) {
  messages << "plovhost: " << error << "\n";
  return 1;
}

std::string TemporaryDirectory() {
  const char* directory = std::getenv("TMPDIR");
  return directory && *directory ? directory : "/tmp";
}

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

int RunPrintCommand(const PrintOptions& options, const std::vector<const AddOnTable*>& addOns, std::istream& in,
                    std::ostream& out, std::ostream& messages) {
  std::string error;
  std::optional<HostSettings> settings = LoadHostSettings(error);
  if (!settings) return Fail(messages, error);
  for (const std::string& assignment : options.settings) {
    if (!ApplySetting(*settings, assignment, error)) return Fail(messages, error);
  }

  PrintJobRequest request;
  const bool secure = settings->job.outputMode == OutputModeSecure;
  if (secure && options.holdKeyFile.empty()) {
    return Fail(messages, "säker utskrift kräver en kod: ange --hold-key-file FIL, eller --hold-key-file - "
                          "för standardinmatningen");
  }
  if (!secure && !options.holdKeyFile.empty()) {
    return Fail(messages, "en kod hör bara till säker utskrift (OutputMode=1)");
  }
  if (secure) {
    std::optional<std::string> key = ReadHoldKey(options.holdKeyFile, in, error);
    if (!key) return Fail(messages, error);
    request.holdKey = std::move(*key);
  }

  request.input = options.input;
  request.documentName = plat::FromUtf8(options.documentName.value_or(FileName(options.input)));
  request.settings = std::move(*settings);
  request.color = options.color;
  const bool toFile = !options.device && options.queue.empty() && options.output != "-";
  request.workDirectory = toFile ? DirectoryOf(options.output) : TemporaryDirectory();

  const std::optional<PrintedJob> job = RunPrintJob(addOns, request, error);
  if (!job) return Fail(messages, error);

  const std::string pages = std::to_string(job->pages) + (job->pages == 1 ? " sida" : " sidor");
  if (!options.queue.empty()) {
    const std::optional<int> id = SendJobToQueue(options.queue, plat::ToUtf8(request.documentName), job->stream, error);
    if (!id) return Fail(messages, error);
    out << "begäran-id är " << options.queue << "-" << *id << " (1 fil(er))\n";
  } else if (options.device) {
    if (!SendJobToDevice(*options.device, job->stream, error)) return Fail(messages, error);
    messages << "plovhost: " << pages << " skickades till " << options.device->host << ":" << options.device->port
             << "\n";
  } else if (options.output == "-") {
    if (!out.write(job->stream.data(), static_cast<std::streamsize>(job->stream.size())) || !out.flush()) {
      return Fail(messages, "jobbet kunde inte skrivas till standardutmatningen");
    }
  } else {
    if (!WriteJobFile(options.output, job->stream, error)) return Fail(messages, error);
    messages << "plovhost: " << pages << " (" << job->stream.size() << " byte) skrevs till " << options.output
             << "\n";
  }
  return 0;
}
