// The queue module's connection to the scheduler (CUPS) and the scheduler's
// words in its messages.
#pragma once
#include <cups/cups.h>

#include <memory>
#include <string>

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

inline std::string Quoted(const std::string& queue) { return "kön \"" + queue + "\""; }

// "host:port", or the local socket's path (a name starting with "/").
inline std::string SchedulerName() {
  const std::string server = cupsServer();
  return server.starts_with("/") ? server : server + ":" + std::to_string(ippPort());
}

// A connection to the scheduler the client is configured for, or null with
// the Swedish message.
inline Connection ConnectToScheduler(std::string& error) {
  Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
  if (!http) error = "utskriftssystemet (CUPS) svarar inte på " + SchedulerName();
  return http;
}

// The reason the scheduler gave, in its own words, after ours.
inline std::string Because(const std::string& ours) {
  const char* theirs = cupsLastErrorString();
  return theirs && *theirs ? ours + " (" + theirs + ")" : ours;
}
