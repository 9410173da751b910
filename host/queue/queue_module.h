// The print queue module: the scheduler's client library is loaded with it,
// only by a run that talks to the scheduler, so that every other run of the
// host starts without it.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "queue/queue_admin.h"

inline constexpr char16_t QueueModuleName[] = u"plovqueue.so";
inline constexpr char QueueModuleSendEntry[] = "PlovSendJobToQueue";
inline constexpr char QueueModuleAddEntry[] = "PlovAddQueue";
inline constexpr char QueueModuleReadEntry[] = "PlovReadQueue";

// SendJobToQueue, with the job id in `job`.
using QueueModuleSend = bool (*)(const std::string& queue, const std::string& title,
                                 std::span<const std::string_view> parts, int& job, std::string& error);
// AddQueue and ReadQueueFacts.
using QueueModuleAdd = bool (*)(const QueuePlan& plan, std::string& scheduler, bool& existed, std::string& error);
using QueueModuleRead = bool (*)(const std::string& name, QueueFacts& facts, std::string& error);

// The module's entry, or null with a Swedish message naming the module.
void* QueueModuleFunction(const char* entry, std::string& error);
