/*
 * Holds the option table and translates between an option's value as text and the host's
 * "KEY=VALUE" setting. Each row points at the settings member it stands for, so the default choice
 * is looked up in a default HostSettings and not written down a second time. SettingFor handles
 * both kinds of option: a choice is matched by name, after boolean spellings are folded to "True"
 * or "False", and a typed text is stripped by CustomText.
 */
#include "filter/queue_options.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace {
const HostSettings Defaults{};
// What a typed text of a description's custom option begins with.
constexpr std::string_view CustomPrefix = "Custom.";

// "False" must stay first: IsBoolean recognises a boolean by these two names in this order.
std::vector<QueueChoice> YesNo() { return {{"False", "Nej", 0}, {"True", "Ja", 1}}; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  // The casts matter for UTF-8 bytes above 0x7F, since tolower is undefined for negative values
  // other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool IsBoolean(const QueueOption& option) {
  return option.choices.size() == 2 && SameIgnoringCase(option.choices[0].name, "False") &&
         SameIgnoringCase(option.choices[1].name, "True");
}

bool OneOf(const std::string& value, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* name) { return SameIgnoringCase(value, name); });
}

bool IsFalse(const std::string& value) { return OneOf(value, {"false", "no", "off"}); }

// A boolean as the scheduler's option parser and the print dialogs write it
// (a bare name arrives as "true", "noname" as "false").
std::string BooleanChoiceName(const QueueOption& option, const std::string& value) {
  if (!IsBoolean(option)) return value;
  // A spelling that is neither true nor false goes back unchanged, so SettingFor finds no match
  // and reports it as an unknown choice.
  return IsTrue(value) ? "True" : IsFalse(value) ? "False" : value;
}
}  // namespace

const std::vector<QueueOption>& QueueOptions() {
  // Built at the first call and kept, so references into it stay valid. The rows are filled by
  // position, in the order of QueueOption's members. Each row sets exactly one of the three member
  // pointers, and the code tells the kinds of option apart by which one is set.
  static const std::vector<QueueOption> options = {
      {OutputModeKeyword,
       "Utmatning",
       "OutputMode",
       &JobSettings::outputMode,
       nullptr,
       nullptr,
       {{"Normal", "Vanlig utskrift", 0},
        {"Secure", "Säker utskrift", 1},
        {"Sample", "Provutskrift", 2},
        {"Fax", "Fax", 3}}},
      {"PLOVOutputBin",
       "Utmatningsfack",
       "OutputBin",
       &JobSettings::outputBin,
       nullptr,
       nullptr,
       {{"Bin1", "Fack 1", 0}, {"Bin2", "Fack 2", 1}, {"Bin3", "Fack 3", 2}, {"Bin4", "Fack 4", 3}}},
      {"PLOVUserID", "Användar-ID", "UserID", nullptr, nullptr, &JobSettings::userId, {}, 24},
      {"PLOVDocumentName", "Dokumentnamn", "DocumentName", nullptr, nullptr, &JobSettings::documentName, {}, 24},
      {"PLOVJobMonitor", "Jobbövervakare (klient-ID)", "JobMonitor", &JobSettings::jobMonitor, nullptr, nullptr,
       YesNo()},
      {"PLOVFaxResolution",
       "Faxupplösning",
       "FaxResolution",
       &JobSettings::faxResolution,
       nullptr,
       nullptr,
       {{"Normal", "Normal - 100 x 200 dpi", 0},
        {"Fine", "Fin - 200 x 200 dpi", 1},
        {"Superfine400", "Superfin - 400 x 400 dpi", 2},
        {"Superfine600", "Superfin - 600 x 600 dpi", 3}}},
      {"PLOVFaxReport",
       "Överföringsrapport",
       "FaxReport",
       &JobSettings::faxReport,
       nullptr,
       nullptr,
       {{"Always", "Alltid rapport", 0}, {"OnError", "Rapport vid fel", 1}, {"None", "Ingen rapport", 2}}},
      {"PLOVFaxHeader", "Sänd sidhuvud", "FaxHeader", &JobSettings::faxHeader, nullptr, nullptr, YesNo()},
      {"PLOVG4Offered", "Kommunikationsläget G4 auto", "G4Offered", nullptr, &PrinterDescription::g4Offered, nullptr,
       YesNo(), 0, true},
      {"PLOVExtendedSpeedDial", "Kortnummer till 999", "ExtendedSpeedDial", nullptr,
       &PrinterDescription::extendedSpeedDial, nullptr, YesNo(), 0, true},
  };
  return options;
}

const QueueChoice& DefaultChoice(const QueueOption& option) {
  // Only for options with choices: a text option has neither number member, and a null member
  // pointer must not be followed.
  const int value = option.jobNumber ? Defaults.job.*option.jobNumber : Defaults.printer.*option.printerNumber;
  for (const QueueChoice& choice : option.choices) {
    if (choice.value == value) return choice;
  }
  // Reached when no choice has the default's value; the list must not be empty.
  return option.choices.front();
}

std::optional<std::string> SettingFor(const QueueOption& option, const std::string& value, std::string& error) {
  const std::string assign = std::string(option.setting) + "=";
  if (!option.jobText) {
    const std::string name = BooleanChoiceName(option, value);
    for (const QueueChoice& choice : option.choices) {
      // For PLOVOutputBin, "bin3" matches "Bin3" and gives "OutputBin=2"; for PLOVFaxHeader, "yes"
      // has become "True" and gives "FaxHeader=1".
      if (SameIgnoringCase(name, choice.name)) return assign + std::to_string(choice.value);
    }
    error = std::string(option.keyword) + ": okänt val \"" + value + "\"";
    return std::nullopt;
  }
  const std::optional<std::string> text = CustomText(value);
  // `error` is left untouched here, which lets a caller tell an empty field from an unknown
  // choice.
  if (!text) return std::nullopt;
  return assign + *text;
}

std::optional<std::string> CustomText(const std::string& value) {
  std::string text = value;
  // The prefix goes before the braces, so "Custom.{Anna}" gives "Anna". The test for nothing comes
  // last and therefore also catches "Custom.None" and "{}".
  if (SameIgnoringCase(text.substr(0, CustomPrefix.size()), CustomPrefix)) text = text.substr(CustomPrefix.size());
  if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
  if (text.empty() || SameIgnoringCase(text, "None")) return std::nullopt;
  return text;
}

bool IsTrue(const std::string& value) { return OneOf(value, {"true", "yes", "on"}); }
