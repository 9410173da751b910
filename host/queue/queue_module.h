// The print queue module: the scheduler's client library is loaded with it,
// only by a job that goes to a queue, so that every other run of the host
// starts without it.
#pragma once
#include <span>
#include <string>
#include <string_view>

inline constexpr char16_t QueueModuleName[] = u"plovqueue.so";
inline constexpr char QueueModuleEntry[] = "PlovSendJobToQueue";

// The module's one entry: SendJobToQueue, with the job id in `job`.
using QueueModuleSend = bool (*)(const std::string& queue, const std::string& title, std::span<const std::string_view> parts,
                                 int& job, std::string& error);
