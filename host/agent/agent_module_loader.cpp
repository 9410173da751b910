/*
 * Picks out the commands that belong to the module and passes them to its entry, looked up by name
 * at run time. If the entry cannot be found, the user gets a message and status 1.
 */
#include <iostream>

#include "agent/agent_module.h"
#include "plat/system.h"

bool IsAgentCommand(const std::string& command) {
  return command == "agent" || command == "jobs" || command == "release" || command == "cancel";
}

int RunAgentCommand(const std::vector<std::string>& args, const std::string& addOnDirectory) {
  const plat::Library module = plat::LoadLibrary(AgentModuleName);
  const auto run = reinterpret_cast<AgentModuleCommand>(plat::GetProcAddress(module, AgentModuleEntry));
  if (!run) {
    std::cerr << "plovhost " << args.front()
              << ": plovagent.so saknas eller kan inte läsas in (den byggs bara där CUPS klientbibliotek finns)\n";
    return 1;
  }
  return run(args, addOnDirectory);
}
