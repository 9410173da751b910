/*
 * The constructor saves the core limit and the dumpable flag before changing them, so that the
 * destructor can restore both.
 */
#include "secrets/secret_scope.h"

#include <string.h>
#include <sys/prctl.h>

SecretScope::SecretScope() : dumpable_(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0)) {
  getrlimit(RLIMIT_CORE, &core_);
  // The hard limit stays, as an unprivileged process could not raise it again.
  const rlimit none{0, core_.rlim_max};
  setrlimit(RLIMIT_CORE, &none);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

SecretScope::~SecretScope() {
  prctl(PR_SET_DUMPABLE, dumpable_ > 0 ? 1 : 0, 0, 0, 0);
  setrlimit(RLIMIT_CORE, &core_);
}

void WipeSecret(std::string& secret) {
  explicit_bzero(secret.data(), secret.capacity());
  secret.clear();
}
