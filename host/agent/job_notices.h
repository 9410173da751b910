// How a released job ended, told to the person: a desktop notification
// (org.freedesktop.Notifications on the session bus) where there is one,
// and a line on standard error always.
#pragma once
#include <memory>
#include <string>

#include "agent/held_jobs.h"

class JobNotices {
 public:
  JobNotices();
  ~JobNotices();
  JobNotices(const JobNotices&) = delete;
  JobNotices& operator=(const JobNotices&) = delete;

  void tell(const std::string& title, const JobEnd& end);

 private:
  struct Bus;
  std::unique_ptr<Bus> bus_;
};

// The notice's text: "lämnat till faxen" (the device sends it later, by its
// own report), or the message the job stopped with.
std::string NoticeText(const JobEnd& end);
