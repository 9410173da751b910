// The agent module: the session agent and the commands on held jobs (jobs,
// release, cancel) need the scheduler's client library, which comes with
// the module plovagent.so, loaded by plovhost only for these commands and
// built only where the library is found (the 64-bit build).
#pragma once
#include <string>
#include <vector>

inline constexpr char16_t AgentModuleName[] = u"plovagent.so";
inline constexpr char AgentModuleEntry[] = "PlovAgentCommand";

// The command's words from "agent", "jobs", "release" or "cancel" on; the
// add-ons' folder. The program's exit status.
using AgentModuleCommand = int (*)(const std::vector<std::string>& args, const std::string& addOnDirectory);

// The commands of the module, for their wrong use and plovhost's usage.
inline constexpr const char* AgentUsage =
    "användning: plovhost agent\n"
    "            plovhost jobs\n"
    "            plovhost release JOBB (mottagare... | --hold-key-file FIL|-)\n"
    "            plovhost cancel JOBB\n";

bool IsAgentCommand(const std::string& command);

// Runs the command through the module; a build or an installation without
// it says so (status 1).
int RunAgentCommand(const std::vector<std::string>& args, const std::string& addOnDirectory);
