/*
 * Carries out the Scheduler interface as IPP requests over one CUPS connection. Each operation
 * builds a request, adds the calling user's name and sends it with cupsDoRequest, which frees the
 * request; the answer is then the caller's to free. For events, watchJobs makes a pull
 * subscription that newEvents reads and, where a system bus listens, a second one whose D-Bus
 * signals cut the waiting short. waitForEvent joins the two and falls back to sleeping when there
 * is no subscription. The subscription ids and the last sequence number are kept between calls.
 */
#include <cups/cups.h>
#include <poll.h>

#include <chrono>
#include <algorithm>
#include <cstring>

#include "agent/held_jobs.h"
#include "agent/scheduler_signals.h"

namespace {

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, IppFree>;

std::string SchedulerName() { return std::string(cupsServer()) + ":" + std::to_string(ippPort()); }

// Reads libcups' last error, so it has to run before another request replaces that text.
std::string Because(const std::string& ours) {
  const char* theirs = cupsLastErrorString();
  return theirs && *theirs ? ours + " (" + theirs + ")" : ours;
}

std::string JobUri(int job) { return "ipp://localhost/jobs/" + std::to_string(job); }

// IPP_TAG_ZERO finds the attribute whatever its value type. One that is absent or holds no text
// gives an empty string, so no caller meets a null pointer.
std::string Text(ipp_t* ipp, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(ipp, name, IPP_TAG_ZERO);
  const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
  return text ? text : "";
}

class CupsScheduler : public Scheduler {
 public:
  explicit CupsScheduler(http_t* http) : http_(http) {}
  // Both subscriptions are asked for without an expiry, so they are cancelled here rather than
  // left to the scheduler. The body runs before http_ is closed, so the connection can still carry
  // the requests.
  ~CupsScheduler() override {
    for (int id : {subscription_, signalling_}) {
      if (id <= 0) continue;
      ipp_t* request = ippNewRequest(IPP_OP_CANCEL_SUBSCRIPTION);
      ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
      ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", id);
      User(request);
      ippDelete(cupsDoRequest(http_.get(), request, "/"));
    }
  }

  std::optional<std::vector<HeldJob>> heldJobs(std::string& error) override {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    User(request);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
    ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    // Without this list the scheduler returns little more than job ids and URIs. An attribute the
    // loop below is to read has to be named here as well.
    static const char* const wanted[] = {
        "job-id", "job-name", "job-state", "job-printer-state-message", "job-printer-uri", "job-originating-user-name"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted), nullptr,
                  wanted);
    Answer answer(cupsDoRequest(http_.get(), request, "/"));
    if (!answer || ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING) {
      error = Because("jobben kan inte hämtas från utskriftssystemet på " + SchedulerName());
      return std::nullopt;
    }
    std::vector<HeldJob> jobs;
    HeldJob job;
    int state = 0;
    std::string message, user;
    // Closes the job gathered so far. A held job whose message gives no hold reason is left out,
    // and the group before the first job has no job-id, so its id of 0 drops it.
    auto take = [&] {
      const std::optional<HoldReason> reason = HoldReasonOf(message);
      // Only the caller's own: a scheduler that shows other users' jobs still shows them here never.
      if (job.id > 0 && state == IPP_JSTATE_HELD && reason && user == cupsUser()) {
        job.reason = *reason;
        jobs.push_back(job);
      }
      // Cleared so that a job lacking an attribute does not take over the value of the job before
      // it.
      job = {};
      state = 0;
      message.clear();
      user.clear();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(answer.get()); a; a = ippNextAttribute(answer.get())) {
      const char* name = ippGetName(a);
      // libcups puts a nameless attribute between groups, so a null name ends one job.
      if (!name) {
        take();
        continue;
      }
      if (!std::strcmp(name, "job-id"))
        job.id = ippGetInteger(a, 0);
      else if (!std::strcmp(name, "job-state"))
        state = ippGetInteger(a, 0);
      else if (!std::strcmp(name, "job-name"))
        job.title = ippGetString(a, 0, nullptr);
      else if (!std::strcmp(name, "job-printer-state-message"))
        message = ippGetString(a, 0, nullptr);
      else if (!std::strcmp(name, "job-originating-user-name"))
        user = ippGetString(a, 0, nullptr);
      else if (!std::strcmp(name, "job-printer-uri")) {
        const std::string uri = ippGetString(a, 0, nullptr);
        // The queue is the last part of the path: a URI ending in /printers/Fax gives Fax. Without
        // a slash rfind gives npos, and npos + 1 is 0, so the whole text is kept.
        job.queue = uri.substr(uri.rfind('/') + 1);
      }
    }
    // No separator follows the last job, so it is taken here.
    take();
    return jobs;
  }

  bool release(int job, const JobAttributes& attributes, std::string& error) override {
    ipp_t* request = ippNewRequest(IPP_OP_SET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, JobUri(job).c_str());
    User(request);
    for (const auto& [name, values] : attributes) {
      std::vector<const char*> texts;
      // The pointers borrow from values; libcups copies the texts as it adds them, so the array
      // may go at the end of each round.
      for (const std::string& value : values) texts.push_back(value.c_str());
      ippAddStrings(request, IPP_TAG_JOB, IPP_TAG_TEXT, name.c_str(), static_cast<int>(texts.size()), nullptr,
                    texts.data());
    }
    // Travels in the same request as the attributes, so the job cannot start before it has them.
    ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr, "no-hold");
    return Done(request, "jobb " + std::to_string(job) + " kan inte släppas", error);
  }

  bool cancel(int job, const std::string& reason, std::string& error) override {
    ipp_t* request = ippNewRequest(IPP_OP_CANCEL_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, JobUri(job).c_str());
    User(request);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "message", nullptr, reason.c_str());
    return Done(request, "jobb " + std::to_string(job) + " kan inte tas bort", error);
  }

  JobEnd jobEnd(int job) override {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, JobUri(job).c_str());
    User(request);
    Answer answer(cupsDoRequest(http_.get(), request, "/"));
    JobEnd end;
    if (!answer || ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING) return end;
    ipp_attribute_t* state = ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
    // A missing state counts as 0, below every real state, so no flag is set. By the IPP numbers,
    // 4 gives held alone, 6 gives ended, and 9 gives ended and completed.
    const int value = state ? ippGetInteger(state, 0) : 0;
    // The scheduler stops a job whose filter failed: for its owner that is its end.
    end.ended = value >= IPP_JSTATE_STOPPED;
    end.completed = value == IPP_JSTATE_COMPLETED;
    end.held = value == IPP_JSTATE_HELD;
    end.message = Text(answer.get(), "job-printer-state-message");
    return end;
  }

  bool watchJobs() override { return subscription_ > 0 || subscribe(); }

  bool waitForEvent(double seconds) override {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    if (subscription_ <= 0) {
      // poll without descriptors is a plain sleep: 10 seconds asked for gives 2000 ms, 0.5 gives
      // 500.
      poll(nullptr, 0, static_cast<int>(std::min(seconds, PollSeconds) * 1000));
      // Tries to subscribe anew, so that a subscription dropped by newEvents can come back and
      // later waits need not be blind.
      watchJobs();
      return true;
    }
    // Woken by the scheduler's signals where they come, and asked now and
    // then all the same; else asked in short steps (it answers at once).
    const bool signalled = signals_ && signals_->connected();
    while (std::chrono::steady_clock::now() < until) {
      // Asked before sleeping, so events that came between two waits return at once.
      if (newEvents()) return true;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      const int step = static_cast<int>(std::min<long long>(left.count(), signalled ? SignalledStepMs : EventStepMs));
      if (signalled) {
        if (signals_->wait(step)) {
          // Called to move sequence_ past the events behind the signal; otherwise the next wait
          // could return for them again. Its result does not matter here.
          newEvents();
          return true;
        }
      } else {
        // newEvents may have used up the time left, and poll takes a negative timeout as endless,
        // hence the floor of 0.
        poll(nullptr, 0, std::max(step, 0));
      }
    }
    return false;
  }

 private:
  static constexpr int EventStepMs = 100;
  static constexpr int SignalledStepMs = 5000;
  static constexpr double PollSeconds = 2;

  static void User(ipp_t* request) {
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  }

  bool Done(ipp_t* request, const std::string& what, std::string& error) {
    Answer answer(cupsDoRequest(http_.get(), request, "/jobs"));
    if (answer && ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING) return true;
    error = Because(what);
    return false;
  }

  bool subscribe() {
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    User(request);
    static const char* const events[] = {"job-created", "job-state-changed", "job-completed"};
    ippAddStrings(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", std::size(events), nullptr, events);
    ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration", 0);
    Answer answer(cupsDoRequest(http_.get(), request, "/"));
    ipp_attribute_t* id = answer ? ippFindAttribute(answer.get(), "notify-subscription-id", IPP_TAG_INTEGER) : nullptr;
    subscription_ = id ? ippGetInteger(id, 0) : 0;
    if (subscription_ > 0 && signalling_ <= 0) signalOnTheBus(events, std::size(events));
    return subscription_ > 0;
  }

  // The same events as signals of the scheduler's D-Bus notifier, where a system bus listens.
  void signalOnTheBus(const char* const* events, std::size_t count) {
    // Listening starts before the scheduler is asked to send, so no early signal is lost.
    signals_ = SchedulerSignals::listen();
    if (!signals_) return;
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    User(request);
    ippAddStrings(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", static_cast<int>(count), nullptr,
                  events);
    ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_URI, "notify-recipient-uri", nullptr, "dbus://");
    ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration", 0);
    Answer answer(cupsDoRequest(http_.get(), request, "/"));
    ipp_attribute_t* id = answer ? ippFindAttribute(answer.get(), "notify-subscription-id", IPP_TAG_INTEGER) : nullptr;
    signalling_ = id ? ippGetInteger(id, 0) : 0;
    // A listener without a subscription would have nothing to wake it; with it gone, waitForEvent
    // goes back to its short steps.
    if (signalling_ <= 0) signals_.reset();
  }

  // True when the caller should look again, which includes a request without an answer and a lost
  // subscription, not only real events.
  bool newEvents() {
    ipp_t* request = ippNewRequest(IPP_OP_GET_NOTIFICATIONS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    User(request);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids", subscription_);
    // Asks only for events after the last one seen: with sequence_ at 7, from number 8 on.
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-sequence-numbers", sequence_ + 1);
    Answer answer(cupsDoRequest(http_.get(), request, "/"));
    if (!answer) return true;
    bool any = false;
    for (ipp_attribute_t* a = ippFindAttribute(answer.get(), "notify-sequence-number", IPP_TAG_INTEGER); a;
         a = ippFindNextAttribute(answer.get(), "notify-sequence-number", IPP_TAG_INTEGER)) {
      sequence_ = std::max(sequence_, ippGetInteger(a, 0));
      any = true;
    }
    if (ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING) {
      subscription_ = 0;  // gone (the scheduler restarted): subscribed again at the next wait
      return true;
    }
    return any;
  }

  std::unique_ptr<http_t, HttpClose> http_;
  int subscription_ = 0;
  int signalling_ = 0;  // the subscription whose events come as D-Bus signals
  std::unique_ptr<SchedulerSignals> signals_;
  int sequence_ = 0;
};

}  // namespace

std::unique_ptr<Scheduler> Scheduler::connect(std::string& error) {
  // The 1 makes the connection blocking, and 30000 is the time limit for connecting, in
  // milliseconds.
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
  if (!http) {
    error = "utskriftssystemet (CUPS) svarar inte på " + SchedulerName();
    return nullptr;
  }
  return std::make_unique<CupsScheduler>(http);
}
