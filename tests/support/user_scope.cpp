/*
 * Clears the journal and installs a scripted user for a scope, then checks the script and puts
 * back the agent found at the start, so nested scopes unwind in order.
 */
#include "support/user_scope.h"

#include <gtest/gtest.h>

#include <vector>

UserScope::UserScope(plat::StepUser& user, std::string context)
    : user_(user), previous_(plat::GetUserAgent()), context_(std::move(context)) {
  plat::TheJournal().clear();
  plat::SetUserAgent(&user_);
}

UserScope::~UserScope() {
  EXPECT_EQ(user_.failures(), std::vector<std::string>{}) << context_;
  EXPECT_TRUE(user_.finished()) << "steps left over " << context_;
  plat::SetUserAgent(previous_);
}
