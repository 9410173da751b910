// While a secret (a hold key, a password) is in the process's memory, no core
// dump is written and no other process of the user may trace or read the
// process; when it is wiped, both are as they were.
#pragma once
#include <sys/resource.h>

#include <string>

class SecretScope {
 public:
  SecretScope();
  ~SecretScope();
  SecretScope(const SecretScope&) = delete;
  SecretScope& operator=(const SecretScope&) = delete;

 private:
  int dumpable_ = 1;
  rlimit core_{};
};

// Overwrites the text's bytes where they lie, then empties it.
void WipeSecret(std::string& secret);
