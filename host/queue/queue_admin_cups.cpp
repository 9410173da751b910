// The queue module: queues added and looked at as the scheduler's own
// administration does it (lpadmin's requests): CUPS-Add-Modify-Printer with
// the description as the request's document, Get-Printer-Attributes, and
// the description and cupsd.conf fetched over HTTP.
#include <sys/mman.h>
#include <unistd.h>

#include "queue/queue_module.h"
#include "queue/scheduler_connection.h"

namespace {

// Nobody is asked for a password: a run without the right gets the
// scheduler's refusal instead.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

std::string PrinterUri(const std::string& name) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name.c_str());
  return uri;
}

// ippNewRequest has already put the charset and language first; the printer's URI and the user
// must follow them in the operation group, so callers add their own attributes after this call.
Ipp PrinterRequest(ipp_op_t operation, const std::string& name) {
  Ipp request(ippNewRequest(operation));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

// The statuses that mean the user lacks the right, among them the cancelled authentication that
// NoPassword leads to. PlovAddQueue answers these with the advice to run as root instead of the
// general message.
bool Refused(ipp_status_t status) {
  return status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
         status == IPP_STATUS_ERROR_NOT_AUTHENTICATED || status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

// The queue's attributes, or null when it does not exist (or the request failed).
Ipp PrinterAttributes(http_t* http, const std::string& name) {
  // cupsDoRequest frees the request it is given, hence release() below. Null covers both a failed
  // request and an error status; a caller that must tell them apart reads cupsLastError() before
  // its next CUPS call.
  Ipp request = PrinterRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, name);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  Ipp response(cupsDoRequest(http, request.release(), "/"));
  if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return nullptr;
  return response;
}

// A file of the scheduler's over HTTP, or nothing with its HTTP status.
std::optional<std::string> FetchFile(http_t* http, const std::string& resource, http_status_t& status) {
  // cupsGetFd writes to a descriptor, so an unnamed file in memory takes the text and nothing is
  // left on disk.
  const int fd = memfd_create("plov-fetch", MFD_CLOEXEC);
  if (fd < 0) {
    status = HTTP_STATUS_ERROR;
    return std::nullopt;
  }
  status = cupsGetFd(http, resource.c_str(), fd);
  std::optional<std::string> text;
  // An empty file gives an empty string, not nothing: nothing means that the status was something
  // other than OK.
  if (status == HTTP_STATUS_OK) {
    text.emplace();
    // The download leaves the offset at the end, where read would return 0 at once.
    lseek(fd, 0, SEEK_SET);
    char block[16384];
    for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;) text->append(block, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// The printer's resource with its name encoded as a URI's path.
std::string PrinterResource(const std::string& name, const char* suffix) {
  char scheme[32], user[256], host[256], resource[HTTP_MAX_URI];
  int port = 0;
  // Splitting without decoding keeps the escapes PrinterUri made, so "my queue" with ".ppd" gives
  // /printers/my%20queue.ppd, which can go into an HTTP request as it stands.
  httpSeparateURI(HTTP_URI_CODING_NONE, PrinterUri(name).c_str(), scheme, sizeof scheme, user, sizeof user, host,
                  sizeof host, &port, resource, sizeof resource);
  return resource + std::string(suffix);
}

}  // namespace

// Exported under its plain C name because the module is searched for the text in
// QueueModuleAddEntry; the signature must stay equal to QueueModuleAdd, which no compiler checks
// across that lookup.
extern "C" __attribute__((visibility("default"))) bool PlovAddQueue(const QueuePlan& plan, std::string& scheduler,
                                                                    bool& existed, std::string& error) {
  cupsSetPasswordCB2(NoPassword, nullptr);
  Connection http = ConnectToScheduler(error);
  if (!http) return false;
  scheduler = SchedulerName();
  // Asked before the add request, which creates a missing queue and changes a present one alike;
  // afterwards the two could not be told apart.
  existed = PrinterAttributes(http.get(), plan.name) != nullptr;

  Ipp request = PrinterRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, plan.name);
  ippAddString(request.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, plan.deviceUri.c_str());
  // Sent for an existing queue too, so adding it again also starts a stopped queue and opens one
  // that refused jobs.
  ippAddInteger(request.get(), IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  ippAddBoolean(request.get(), IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  int count = 0;
  cups_option_t* options = nullptr;
  // The other kinds of setting are already worked into plan.ppd and plan.deviceUri by PlanQueue. A
  // print queue gets printer-error-policy=abort-job here; a fax queue has no such row, so count
  // stays 0.
  for (const QueueSetting& setting : plan.settings) {
    if (setting.kind == SettingKind::QueueAttribute)
      count = cupsAddOption(setting.name, setting.value, count, &options);
  }
  cupsEncodeOptions2(request.get(), count, options, IPP_TAG_PRINTER);
  cupsFreeOptions(count, options);

  // The description goes as the request's document, read from memory.
  const int ppd = memfd_create("plov-ppd", MFD_CLOEXEC);
  // A short write counts as a failure, so that a cut-off description is not sent.
  if (ppd < 0 || write(ppd, plan.ppd.data(), plan.ppd.size()) != static_cast<ssize_t>(plan.ppd.size())) {
    if (ppd >= 0) close(ppd);
    error = Quoted(plan.name) + " kan inte läggas till: skrivarbeskrivningen kan inte läsas upp";
    return false;
  }
  // Back to the start, since the request's document is read from the current offset.
  lseek(ppd, 0, SEEK_SET);
  // The request is freed by the call, and -1 means that no file is expected back. The response is
  // held just to be freed: the outcome is taken from cupsLastError(), which is also set when no
  // response came.
  Ipp response(cupsDoIORequest(http.get(), request.release(), "/admin/", ppd, -1));
  close(ppd);
  const ipp_status_t status = cupsLastError();
  if (Refused(status)) {
    error = Because(Quoted(plan.name) + " kan inte läggas till: utskriftssystemet på " + scheduler +
                    " tar bara emot ändringar av en administratör (kör som root)");
    return false;
  }
  if (status > IPP_STATUS_OK_CONFLICTING) {
    error = Because(Quoted(plan.name) + " kan inte läggas till hos utskriftssystemet på " + scheduler);
    return false;
  }
  return true;
}

// Only the connection and the attributes are required. A missing description or an unreadable
// cupsd.conf still gives true, with that field empty, and ReviewQueue turns it into a finding.
extern "C" __attribute__((visibility("default"))) bool PlovReadQueue(const std::string& name, QueueFacts& facts,
                                                                     std::string& error) {
  cupsSetPasswordCB2(NoPassword, nullptr);
  Connection http = ConnectToScheduler(error);
  if (!http) return false;
  facts.scheduler = SchedulerName();
  Ipp attributes = PrinterAttributes(http.get(), name);
  if (!attributes) {
    error = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                ? Quoted(name) + " finns inte hos utskriftssystemet på " + facts.scheduler
                : Because(Quoted(name) + " kan inte slås upp hos utskriftssystemet på " + facts.scheduler);
    return false;
  }
  for (ipp_attribute_t* attribute = ippFirstAttribute(attributes.get()); attribute;
       attribute = ippNextAttribute(attributes.get())) {
    // Attributes without a name are separators between groups, and the operation group holds the
    // answer's own charset, language and status, not facts about the queue.
    if (!ippGetName(attribute) || ippGetGroupTag(attribute) != IPP_TAG_PRINTER) continue;
    // The first call only measures. The second writes one byte more than the length, the closing
    // NUL, which lands on the string's own terminator.
    const std::size_t length = ippAttributeString(attribute, nullptr, 0);
    std::string text(length, '\0');
    ippAttributeString(attribute, text.data(), length + 1);
    facts.attributes[ippGetName(attribute)] = text;
  }
  http_status_t status = HTTP_STATUS_OK;
  // The status of this fetch is overwritten by the next one, so the refusal text below is about
  // cupsd.conf alone.
  facts.ppd = FetchFile(http.get(), PrinterResource(name, ".ppd"), status);
  facts.schedulerConfig = FetchFile(http.get(), "/admin/conf/cupsd.conf", status);
  if (!facts.schedulerConfig) {
    facts.schedulerConfigRefusal = status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN ||
                                           status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED
                                       ? "bara en administratör får läsa dem (kör som root)"
                                       : std::string("utskriftssystemet svarade ") + httpStatus(status);
  }
  return true;
}
