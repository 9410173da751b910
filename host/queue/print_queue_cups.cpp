// The queue module: jobs to a CUPS queue. The queue is checked, then the job
// is created, its one raw document started, written and finished. Any
// failure after the job exists cancels it.
#include "queue/queue_module.h"

#include <memory>

#include "queue/scheduler_connection.h"

namespace {

// cupsGetNamedDest hands over a single destination, which is freed as an array of one.
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// The queue's refusal to take a job now, or empty when it takes it.
std::string QueueRefusal(http_t* http, const std::string& queue) {
  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http, queue.c_str(), nullptr));
  if (!dest) {
    // No destination together with an OK status also counts as a missing queue; any other status
    // means the lookup itself failed, and the message then gives the reason.
    return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND || cupsLastError() == IPP_STATUS_OK
               ? Quoted(queue) + " finns inte hos utskriftssystemet på " + SchedulerName()
               : Because(Quoted(queue) + " kan inte slås upp hos utskriftssystemet på " + SchedulerName());
  }
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  // A missing attribute is not a refusal; the same holds for the state below.
  if (accepting && std::string_view(accepting) != "true") return Quoted(queue) + " tar inte emot jobb";
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  // The state arrives as a number in text: "3" idle, "4" processing, "5" stopped.
  if (state && std::atoi(state) == IPP_PSTATE_STOPPED) return Quoted(queue) + " är stoppad";
  return {};
}

}  // namespace

// C linkage keeps the name unmangled, so that the entry can be found by its plain name in the
// loaded library.
extern "C" __attribute__((visibility("default"))) bool PlovSendJobToQueue(const std::string& queue,
                                                                          const std::string& title,
                                                                          std::span<const std::string_view> parts,
                                                                          int& job, std::string& error) {
  Connection http = ConnectToScheduler(error);
  if (!http) return false;
  // `error` doubles as the answer here and is empty again once the queue takes the job.
  error = QueueRefusal(http.get(), queue);
  if (!error.empty()) return false;

  job = cupsCreateJob(http.get(), queue.c_str(), title.c_str(), 0, nullptr);
  // Job ids start at 1; zero means that nothing was created, so there is nothing to cancel.
  if (job == 0) {
    error = Because("jobbet kunde inte skapas i " + Quoted(queue));
    return false;
  }
  auto cancel = [&](const std::string& what) {
    // The message is made before the cancel, whose own request replaces CUPS's last error.
    error = Because(what);
    cupsCancelJob2(http.get(), queue.c_str(), job, 0);
    return false;
  };
  // The raw format keeps the queue's filters away from the framed bytes, and the final 1 marks
  // this as the job's last document.
  if (cupsStartDocument(http.get(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
    return cancel("jobbets data kunde inte börja skickas till " + Quoted(queue));
  }
  constexpr std::size_t Block = 64 * 1024;
  for (std::string_view part : parts) {
    for (std::size_t at = 0; at < part.size(); at += Block) {
      // A part of 150000 bytes goes out as 65536, 65536 and 18928; an empty part sends nothing.
      // The parts join into one document without separators.
      const std::size_t bytes = std::min(Block, part.size() - at);
      if (cupsWriteRequestData(http.get(), part.data() + at, bytes) != HTTP_STATUS_CONTINUE) {
        return cancel("jobbets data kunde inte skickas till " + Quoted(queue));
      }
    }
  }
  // The scheduler's answer to the whole document comes only here, so a job whose bytes were all
  // written can still fail and be cancelled.
  if (cupsFinishDocument(http.get(), queue.c_str()) != IPP_STATUS_OK) {
    return cancel("jobbet kunde inte avslutas i " + Quoted(queue));
  }
  return true;
}
