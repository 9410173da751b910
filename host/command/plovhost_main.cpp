// plovhost: the reference host that plays the printer driver.
//   plovhost tables [UI-LIBRARY RENDER-LIBRARY]
// loads both add-ons (by default plovui.so and plovrd.so beside plovhost),
// prints their tables and finds the fax add-on's block in a host list in
// which an add-on of the host's own stands first.
//   plovhost print [options] DOCUMENT
// prints the document through both add-ons (see PrintUsage).
//   plovhost settings | plovhost phonebook [FILE] | plovhost screenshots DIR
// show the add-on's property sheet (saving the job settings), its phonebook
// dialog, or save pictures of every dialog; they need a person at the screen.
#include <unistd.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "addon_lookup.h"
#include "agent/agent_module.h"
#include "command/phonebook_command.h"
#include "command/print_command.h"
#include "command/queue_command.h"
#include "command/screenshots_command.h"
#include "command/settings_command.h"
#include "command/table_report.h"
#include "driver/addon_library.h"
#include "driver/host_context.h"
#include "plat/agent.h"
#include "plat/standard_options.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {
// The add-ons are in lib/plov/ beside bin/, in the build tree as once installed.
std::string AddOnPath(const char* name) {
  const std::string self = plat::ToUtf8(plat::GetModuleFileName(nullptr));
  return self.substr(0, self.rfind('/') + 1) + "../lib/plov/" + name;
}

// One "användning:" heading for every command's lines.
std::string WithoutHeading(std::string lines) {
  const std::string heading = "användning: ";
  const std::size_t headingColumns = 12;
  if (lines.starts_with(heading)) lines.replace(0, heading.size(), std::string(headingColumns, ' '));
  return lines;
}

const std::string UsageText =
    "användning: plovhost tables [UI-BIBLIOTEK RENDER-BIBLIOTEK]\n" + WithoutHeading(PrintUsage) +
    "            plovhost settings\n"
    "            plovhost phonebook [FAXBOK]\n"
    "            plovhost screenshots MAPP [FAXBOK GRUPP DOKUMENT]\n" +
    WithoutHeading(QueueUsage) + WithoutHeading(AgentUsage) + "            plovhost --help | --version\n";

int Usage() {
  std::cerr << UsageText;
  return plat::UsageStatus;
}

int ShowTables(const std::string& uiPath, const std::string& renderPath) {
  std::string error;
  auto ui = LoadAddOnLibrary(uiPath, error);
  if (!ui) {
    std::cerr << "plovhost: " << error << "\n";
    return 1;
  }
  auto render = LoadAddOnLibrary(renderPath, error);
  if (!render) {
    std::cerr << "plovhost: " << error << "\n";
    return 1;
  }

  for (const AddOnLibrary* addOn : {&*ui, &*render}) {
    std::cout << addOn->path << "\n";
    WriteTableReport(std::cout, *addOn->table);
  }

  HostAddOnList list(nullptr);
  list.add(ForeignAddOnTable());
  list.add(ui->table);
  list.add(render->table);
  const ModuleControlBlock* fax = GetFaxAddonMCB(list.context());
  const int index = fax ? static_cast<int>(fax - list.context()->blocks) : -1;
  std::cout << "värdens lista: " << list.count() << " block, faxtilläggets block är nummer " << index << " (post A på "
            << (fax ? fax->recordAOffset : 0) << ", C på " << (fax ? fax->recordCOffset : 0) << ")\n";

  return fax ? 0 : 1;
}

int Print(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<PrintOptions> options = ParsePrintOptions(args, error);
  if (!options) {
    std::cerr << "plovhost: " << error << "\n" << PrintUsage;
    return plat::UsageStatus;
  }
  std::optional<AddOnLibrary> ui, render;
  const AddOnLoader load = [&](std::string& error) -> std::optional<std::vector<const AddOnTable*>> {
    ui = LoadAddOnLibrary(AddOnPath("plovui.so"), error);
    if (ui) render = LoadAddOnLibrary(AddOnPath("plovrd.so"), error);
    if (!render) return std::nullopt;
    return std::vector{ui->table, render->table};
  };
  plat::SetNoUserAdvice(
      "Kör i en skrivbordssession, eller ange mottagarna med --to, --to-number, --speed-dial, "
      "--entry eller --group (plovhost print --help).");
  const int terminal = isatty(STDIN_FILENO) ? STDIN_FILENO : -1;
  return RunPrintCommand(*options, load, std::cin, std::cout, std::cerr, terminal);
}
// The commands that show the UI add-on's windows by hand.
int WithUiAddOn(const std::function<int(const AddOnLibrary&)>& run) {
  std::string error;
  auto ui = LoadAddOnLibrary(AddOnPath("plovui.so"), error);
  if (!ui) {
    std::cerr << "plovhost: " << error << "\n";
    return 1;
  }
  return run(*ui);
}
}  // namespace

int main(int argc, char** argv) {
  if (auto status = plat::AnswerStandardOption(argc, argv, "plovhost", UsageText)) return *status;
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "print" && argc == 3 && std::string(argv[2]) == "--help") {
    std::cout << PrintUsage << PrintOptionsHelp << RecipientUsage;
    return 0;
  }
  if (command == "tables" && argc == 2) return ShowTables(AddOnPath("plovui.so"), AddOnPath("plovrd.so"));
  if (command == "tables" && argc == 4) return ShowTables(argv[2], argv[3]);
  if (command == "screenshots" && (argc == 3 || argc == 6)) {
    std::optional<SceneInputs> scenes;
    if (argc == 6) scenes = SceneInputs{argv[3], argv[4], argv[5], AddOnPath("plovrd.so")};
    return WithUiAddOn([&](const AddOnLibrary& ui) { return RunScreenshotsCommand(argv[2], ui, scenes, std::cerr); });
  }
  if (command == "settings" && argc == 2)
    return WithUiAddOn([](const AddOnLibrary& ui) { return RunSettingsCommand(ui.table, std::cerr); });
  if (command == "phonebook" && argc <= 3) {
    const std::optional<std::string> file = argc == 3 ? std::optional<std::string>(argv[2]) : std::nullopt;
    return WithUiAddOn([&](const AddOnLibrary& ui) { return RunPhonebookCommand(ui, file, std::cerr); });
  }
  if (command == "queue") return RunQueueCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
  if (command == "print") return Print(std::vector<std::string>(argv + 2, argv + argc));
  if (IsAgentCommand(command)) {
    const std::string addOns = AddOnPath("");
    return RunAgentCommand(std::vector<std::string>(argv + 1, argv + argc), addOns);
  }
  return Usage();
}
