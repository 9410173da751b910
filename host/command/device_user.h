// The user the device files a secure or sample print under.
#pragma once
#include <string>

#include "driver/host_settings.h"

// A secure or sample print without a user ID takes the job's user (the
// queue's job user, or the login name), cut to what the field holds, so the
// device never gets an empty name.
void TakeJobUser(JobSettings& job, const std::string& user);

// The name of this process's user (UTF-8), as the account stamp has it.
std::string CurrentUserName();
