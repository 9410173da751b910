// What is wrong with a print queue of the add-ons, from what the scheduler
// says of it: each finding says what and what to do, in Swedish.
#pragma once
#include <string>
#include <vector>

#include "queue/queue_admin.h"

struct QueueFinding {
  bool fault;  // the queue does not work as it should; else a warning
  std::string text;
};

// `installedPpd` is the text of the description the package installs, at `installedPath`.
std::vector<QueueFinding> ReviewQueue(const std::string& name, const QueueFacts& facts, const std::string& installedPpd,
                                      const std::string& installedPath);

// Whether the queue's description makes it a fax queue (its fax defaults).
bool IsFaxQueue(const std::string& ppd);
