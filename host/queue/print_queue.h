// Jobs to a print queue of the scheduler (CUPS), as raw data for the queue's
// device: the job is framed already.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// False when this build has no scheduler client (the 32-bit build).
bool PrintQueuesAvailable();

// Sends the framed job (its parts in order) to the queue as one raw document titled `title`, for
// the calling user. The scheduler's job id; else nothing, with a Swedish
// message in `error`. A job that was created but could not be completed is
// cancelled, never left half-sent.
std::optional<int> SendJobToQueue(const std::string& queue, const std::string& title,
                                  std::span<const std::string_view> parts, std::string& error);
