// The user of a test for one scope: installed with a clear journal, and at
// the end checked to have recorded no failure and taken every step, then
// replaced by the user installed before.
#pragma once
#include <string>

#include "plat/agent.h"

class UserScope {
 public:
  // `context` names the case in the checks' messages.
  explicit UserScope(plat::StepUser& user, std::string context = {});
  ~UserScope();
  UserScope(const UserScope&) = delete;
  UserScope& operator=(const UserScope&) = delete;

 private:
  plat::StepUser& user_;
  plat::UserAgent* previous_;
  std::string context_;
};
