/*
 * Reads, checks and writes two text files of NAME=VALUE lines in the Windows directory, one
 * describing the printer and one holding the saved job settings. Two static tables drive the work:
 * an entry ties a name to a settings member, its limits and its comment, for reading and writing
 * alike. Loading starts from defaults, creates a missing file from them and lets the lines found
 * override them, so a key left out keeps its default. File lines and single assignments both end
 * in SetKey, where values are checked.
 */
#include "driver/host_settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "plat/system.h"
#include "plat/text.h"

namespace {

// One key of a file: an integer with its range, or a text with its longest length.
struct Key {
  const char* name;
  const char* comment;
  // Exactly one of these four member pointers is set in an entry. It tells both whether the value
  // is a number or a text and which half of HostSettings holds it.
  int PrinterDescription::*printerNumber = nullptr;
  std::string PrinterDescription::*printerText = nullptr;
  int JobSettings::*jobNumber = nullptr;
  std::string JobSettings::*jobText = nullptr;
  int low = 0, high = 0;     // numbers
  std::size_t maxChars = 0;  // texts; 0: no limit
};

// Built at the first call and returned by reference, because ReadFile compares the table's address
// to know which file it is reading.
const std::vector<Key>& PrinterKeys() {
  static const std::vector<Key> keys = {
      {"Name", "skrivarens namn", nullptr, &PrinterDescription::name, nullptr, nullptr, 0, 0, 255},
      {"Port", "portens namn", nullptr, &PrinterDescription::port, nullptr, nullptr, 0, 0, 259},
      {"QuantityMaster", "1 = antalsraden får skrivas", &PrinterDescription::quantityMaster, nullptr, nullptr, nullptr,
       0, 1},
      {"QuantityOneCopyBin1", "1 = antalsraden även för ett exemplar till fack 1",
       &PrinterDescription::quantityOneCopyBin1, nullptr, nullptr, nullptr, 0, 1},
      {"G4Offered", "1 = kommunikationsläget G4 auto erbjuds", &PrinterDescription::g4Offered, nullptr, nullptr,
       nullptr, 0, 1},
      {"QuantityOneCopyOption", "1 = antalsraden även för ett exemplar med tillvalsord",
       &PrinterDescription::quantityOneCopyOption, nullptr, nullptr, nullptr, 0, 1},
      {"FaxPageOffered", "1 = faxfliken erbjuds", &PrinterDescription::faxPageOffered, nullptr, nullptr, nullptr, 0, 1},
      {"ExtendedSpeedDial", "1 = kortnummer till 999, annars till 200", &PrinterDescription::extendedSpeedDial, nullptr,
       nullptr, nullptr, 0, 1},
      {"Ghostscript", "sökväg till gs; tomt = gs i PATH", nullptr, &PrinterDescription::ghostscript, nullptr, nullptr,
       0, 0, 0},
  };
  return keys;
}

// The order here is the order of the lines in the file. The initializers go by position, so a text
// entry spells out 0, 0 for the range to reach its length limit.
const std::vector<Key>& JobKeys() {
  static const std::vector<Key> keys = {
      {"OutputMode", "0 vanlig utskrift, 1 säker utskrift, 2 provutskrift, 3 fax", nullptr, nullptr,
       &JobSettings::outputMode, nullptr, 0, 3},
      {"Copies", "antal exemplar", nullptr, nullptr, &JobSettings::copies, nullptr, 1, 999},
      {"OutputBin", "utmatningsfack 0 till 3", nullptr, nullptr, &JobSettings::outputBin, nullptr, 0, 3},
      {"OptionWord", "jobbets tillvalsord", nullptr, nullptr, &JobSettings::optionWord, nullptr, 0, INT_MAX},
      {"JobMonitor", "1 = jobbövervakaren används", nullptr, nullptr, &JobSettings::jobMonitor, nullptr, 0, 1},
      {"FaxResolution", "0 normal, 1 fin, 2 superfin 400, 3 superfin 600", nullptr, nullptr,
       &JobSettings::faxResolution, nullptr, 0, 3},
      {"FaxReport", "sändningsrapport: 0 alltid, 1 vid fel, 2 aldrig", nullptr, nullptr, &JobSettings::faxReport,
       nullptr, 0, 2},
      {"FaxHeader", "1 = sidhuvud skickas", nullptr, nullptr, &JobSettings::faxHeader, nullptr, 0, 1},
      {"UserID", "användar-ID för säker utskrift och provutskrift", nullptr, nullptr, nullptr, &JobSettings::userId, 0,
       0, 24},
      {"DocumentName", "dokumentnamn för säker utskrift och provutskrift; tomt = jobbets namn", nullptr, nullptr,
       nullptr, &JobSettings::documentName, 0, 0, 24},
  };
  return keys;
}

// The carriage return is included because the files are read in binary mode, so lines ending in CR
// LF work too.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool ParseNumber(const std::string& text, int low, int high, int& value) {
  // Only digits pass, so a sign or a space inside is refused before strtoll could accept it.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Names are compared exactly, upper and lower case included. `isPrinterKey` is written only when a
// key is found.
const Key* FindKey(const std::string& name, bool& isPrinterKey) {
  for (bool printer : {true, false}) {
    for (const Key& key : printer ? PrinterKeys() : JobKeys()) {
      if (name == key.name) {
        isPrinterKey = printer;
        return &key;
      }
    }
  }
  return nullptr;
}

// Sets one key; `where` names the file line or the option in a message.
bool SetKey(HostSettings& settings, const std::string& name, const std::string& value, const std::string& where,
            std::string& error) {
  bool printer = false;
  const Key* key = FindKey(name, printer);
  if (!key) {
    error = where + ": okänd inställning \"" + name + "\"";
    return false;
  }
  if (key->printerText || key->jobText) {
    // The limit counts UTF-16 units and not bytes: "Åsa" is 3 against the limit although it takes
    // 4 bytes in UTF-8.
    const std::u16string wide = plat::FromUtf8(value);
    if (key->maxChars && wide.size() > key->maxChars) {
      error = where + ": " + name + " får ha högst " + std::to_string(key->maxChars) + " tecken";
      return false;
    }
    // Values are written to the file unescaped on one line, so a line break inside one would start
    // a line of its own.
    for (char16_t c : wide) {
      if (c < 0x20 || c == u'"') {
        error = where + ": " + name + " får inte innehålla styrtecken eller citattecken";
        return false;
      }
    }
    (key->printerText ? settings.printer.*key->printerText : settings.job.*key->jobText) = value;
    return true;
  }
  int number = 0;
  if (!ParseNumber(value, key->low, key->high, number)) {
    error = where + ": " + name + " ska vara ett heltal från " + std::to_string(key->low) + " till " +
            std::to_string(key->high);
    return false;
  }
  (key->printerNumber ? settings.printer.*key->printerNumber : settings.job.*key->jobNumber) = number;
  return true;
}

// Builds the whole file anew from the table, so comments or blank lines that a person added do not
// survive a save.
std::string FileText(const char* heading, const std::vector<Key>& keys, const HostSettings& settings) {
  std::ostringstream text;
  text << "; " << heading << "\n";
  for (const Key& key : keys) {
    text << "; " << key.name << ": " << key.comment << "\n" << key.name << "=";
    if (key.printerText) text << settings.printer.*key.printerText;
    if (key.jobText) text << settings.job.*key.jobText;
    if (key.printerNumber) text << settings.printer.*key.printerNumber;
    if (key.jobNumber) text << settings.job.*key.jobNumber;
    text << "\n";
  }
  return text.str();
}

// Written without a name beside the file and renamed into place, so a reader
// never sees half a file and writers at once never meet.
bool WriteDefaults(const std::string& path, const std::string& text) {
  plat::NewFile file(path, 0644);
  // The steps run from left to right and stop at the first failure, so the file is put in place
  // only after a complete write. SaveJobSettings uses this too, with current values instead of
  // defaults.
  return file.isOpen() && file.file().write(text.data(), static_cast<long>(text.size())) && file.putInPlace();
}

bool ReadFile(const char* fileName, const char* heading, const std::vector<Key>& keys, HostSettings& settings,
              std::string& error) {
  const std::string path = SettingsFilePath(fileName);
  if (path.empty()) {
    error = "Windows-katalogen saknas";
    return false;
  }
  // The defaults come from a fresh HostSettings and not from `settings`, which may already hold
  // values from the other file. The new file is then read like any other.
  if (!plat::FileExists(plat::FromUtf8(path)) && !WriteDefaults(path, FileText(heading, keys, HostSettings{}))) {
    error = path + ": filen kan inte skapas";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": filen kan inte läsas";
    return false;
  }
  std::string line;
  // Blank and comment lines are counted too, so the number in a message matches the one an editor
  // shows.
  for (int number = 1; std::getline(in, line); ++number) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    const std::string where = path + ", rad " + std::to_string(number);
    // The first equals sign splits the line, so a value may contain more of them:
    // "Ghostscript=/a=b" gives the value "/a=b".
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      error = where + ": raden ska ha formen NAMN=VÄRDE";
      return false;
    }
    const std::string name = Trim(line.substr(0, equals));
    bool printer = false;
    const Key* key = FindKey(name, printer);
    // Refuses a known key in the wrong file: "Copies" in the printer's file has `printer` false
    // while the address comparison is true. An unknown name passes on to SetKey, which reports it.
    if (key && printer != (&keys == &PrinterKeys())) {
      error = where + ": " + name + " hör hemma i den andra filen";
      return false;
    }
    // A key given twice keeps its last value. After an error the earlier lines are already in
    // `settings`, so the caller must discard it.
    if (!SetKey(settings, name, Trim(line.substr(equals + 1)), where, error)) return false;
  }
  return true;
}

constexpr const char* JobSettingsHeading = "Skrivarens sparade jobbinställningar för plovhost";

}  // namespace

// Writes only the job half of `settings`; the printer's file is left as it is.
bool SaveJobSettings(const HostSettings& settings, std::string& error) {
  const std::string path = SettingsFilePath(JobSettingsFile);
  if (path.empty()) {
    error = "Windows-katalogen saknas";
    return false;
  }
  if (WriteDefaults(path, FileText(JobSettingsHeading, JobKeys(), settings))) return true;
  error = path + ": filen kan inte skrivas";
  return false;
}

std::string SettingsFilePath(const char* fileName) {
  const std::u16string directory = plat::GetWindowsDirectory();
  // An empty result means that there is no Windows directory; callers check for it before they use
  // the path.
  if (directory.empty()) return {};
  return plat::ToUtf8(directory) + "/" + fileName;
}

std::optional<HostSettings> LoadHostSettings(std::string& error) {
  HostSettings settings;
  // The printer's file is read first, and a failure there leaves the job file unread. Partly
  // filled settings are never returned.
  if (!ReadFile(PrinterDescriptionFile, "Skrivarbeskrivning för plovhost", PrinterKeys(), settings, error) ||
      !ReadFile(JobSettingsFile, JobSettingsHeading, JobKeys(), settings, error)) {
    return std::nullopt;
  }
  return settings;
}

// Takes keys of both tables. Nothing is trimmed here, unlike in a file: "Copies = 2" looks up
// "Copies " with its space and is refused as unknown. On failure `settings` is unchanged.
bool ApplySetting(HostSettings& settings, const std::string& assignment, std::string& error) {
  const auto equals = assignment.find('=');
  if (equals == std::string::npos) {
    error = "--set " + assignment + ": ska ha formen NAMN=VÄRDE";
    return false;
  }
  return SetKey(settings, assignment.substr(0, equals), assignment.substr(equals + 1), "--set", error);
}
