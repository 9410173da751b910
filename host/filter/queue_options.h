// The options a print queue offers, as the printer description (PPD) names
// them and as the host's settings hold them: one table, read both by the
// PPD writer and by the filter, so that the two never drift apart. The
// defaults are the host's own.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "driver/host_settings.h"

struct QueueChoice {
  const char* name;  // the PPD choice
  const char* text;  // Swedish, UTF-8
  int value;         // the setting's value
};

struct QueueOption {
  const char* keyword;  // the PPD keyword
  const char* text;     // Swedish, UTF-8
  const char* setting;  // the host setting it sets
  int JobSettings::*jobNumber = nullptr;
  int PrinterDescription::*printerNumber = nullptr;
  std::string JobSettings::*jobText = nullptr;  // a text the user types (custom option)
  std::vector<QueueChoice> choices = {};
  int maxChars = 0;          // texts
  bool installable = false;  // part of the printer, set by the administrator
};

const std::vector<QueueOption>& QueueOptions();

// The choice the host's defaults stand on.
const QueueChoice& DefaultChoice(const QueueOption& option);

// The host setting ("KEY=VALUE") for the option's value as the scheduler
// passes it: a choice's name in any case (a boolean also as true/yes/on,
// false/no/off), or for a text "Custom.text", "{text}" or the text itself.
// Nothing for a text that is empty or "None", what print dialogs send for
// an empty field (the host's own value stays); nothing with a Swedish
// message in `error` for an unknown choice.
std::optional<std::string> SettingFor(const QueueOption& option, const std::string& value, std::string& error);

// A custom option's text without "Custom." or the braces; nothing for an
// empty one or "None".
std::optional<std::string> CustomText(const std::string& value);

// True for "true", "yes" or "on" in any case.
bool IsTrue(const std::string& value);

constexpr const char* OutputModeKeyword = "PLOVOutputMode";
// The options that carry the hold key of a secure print: the queue's own,
// and the job password of the scheduler's jobs.
constexpr const char* HoldKeyKeyword = "PLOVHoldKey";
constexpr const char* JobPasswordOption = "job-password";
