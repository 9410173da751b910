// Print queues of the scheduler (CUPS) set up and looked at, through the
// queue module where this build has the scheduler's client.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "queue/queue_setup.h"

// A queue as the scheduler describes it.
struct QueueFacts {
  std::string scheduler;                          // "host:port"
  std::map<std::string, std::string> attributes;  // the queue's attributes as text, values joined by ","
  std::optional<std::string> ppd;                 // the queue's description; nothing for a queue without one
  std::optional<std::string> schedulerConfig;     // cupsd.conf; nothing when the scheduler would not give it
  std::string schedulerConfigRefusal;             // why not, in Swedish
};

// Adds the queue or, when it exists, sets it up anew; started and taking
// jobs. The scheduler's name ("host:port") in `scheduler` and whether the
// queue existed before; else false with a Swedish message.
bool AddQueue(const QueuePlan& plan, std::string& scheduler, bool& existed, std::string& error);

// Nothing, with a Swedish message, when the scheduler does not answer or
// has no such queue.
std::optional<QueueFacts> ReadQueueFacts(const std::string& name, std::string& error);
