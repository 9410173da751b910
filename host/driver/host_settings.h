// The printer description and the printer's saved job settings, kept as
// key=value files in the Windows directory. Command options override any key
// for one job. The hold key of a secure print is never among them.
#pragma once
#include <optional>
#include <string>

struct PrinterDescription {
  std::string name = "PLOV MFP";  // UTF-8, as every text here
  std::string port = "IP_192.168.1.20";
  int quantityMaster = 1;         // HostPrinterSettings 4
  int quantityOneCopyBin1 = 0;    // 676
  int g4Offered = 0;              // 680
  int quantityOneCopyOption = 0;  // 684
  int faxPageOffered = 1;         // 692
  int extendedSpeedDial = 0;      // 832
  std::string ghostscript;        // empty: gs found through PATH
};

struct JobSettings {
  int outputMode = 0;  // 1 secure, 2 sample, 3 fax, else ordinary
  int copies = 1;
  int outputBin = 0;
  int optionWord = 0;
  int jobMonitor = 0;
  int faxResolution = 1;
  int faxReport = 1;
  int faxHeader = 1;
  std::string userId;        // secure and sample print, at most 24 characters
  std::string documentName;  // the same; empty: the job's own name
};

struct HostSettings {
  PrinterDescription printer;
  JobSettings job;
};

constexpr const char* PrinterDescriptionFile = "PLOVPRN.INI";
constexpr const char* JobSettingsFile = "PLOVJOB.INI";

// The files' full paths (UTF-8); empty when there is no Windows directory.
std::string SettingsFilePath(const char* fileName);

// Reads both files; a missing file is written with the defaults first.
// On failure returns nothing and says why in `error`.
std::optional<HostSettings> LoadHostSettings(std::string& error);

// Writes the job settings file (atomically) with the settings' values.
bool SaveJobSettings(const HostSettings& settings, std::string& error);

// Applies "KEY=VALUE" for any key of either file.
bool ApplySetting(HostSettings& settings, const std::string& assignment, std::string& error);
