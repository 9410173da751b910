// The queue's options as the scheduler delivers them: every option of the
// table in every form the scheduler's parser and the print dialogs write.
#include "filter/queue_options.h"

#include <gtest/gtest.h>

#include "filter/job_options.h"
#include "filter/ppd_writer.h"

#include <sstream>

namespace {

// Throws on a keyword that is not in the table, so a misspelt or removed option stops the test
// there instead of passing as one without a setting.
const QueueOption& Option(const std::string& keyword) {
  for (const QueueOption& option : QueueOptions()) {
    if (keyword == option.keyword) return option;
  }
  throw std::invalid_argument(keyword);
}

// Folds the three outcomes of SettingFor into one string: the setting itself, "(none)" when there
// is neither setting nor error, and "error: " with the message. One comparison can then tell a
// value that was not given from one that was refused.
std::string Setting(const std::string& keyword, const std::string& value) {
  std::string error;
  const std::optional<std::string> setting = SettingFor(Option(keyword), value, error);
  return setting ? *setting : error.empty() ? "(none)" : "error: " + error;
}

TEST(QueueOptionValues, BooleansInEveryFormTheSchedulerTakes) {
  for (const QueueOption& option : QueueOptions()) {
    // The switches are picked by shape: two choices, the second named "True". The size is tested
    // first, so choices[1] is read only when it exists.
    if (option.choices.size() != 2 || std::string(option.choices[1].name) != "True") continue;
    SCOPED_TRACE(option.keyword);
    // The expected 1 and 0 are written out, not read from the choices, so a table with the two
    // values swapped fails here.
    const std::string on = std::string(option.setting) + "=1", off = std::string(option.setting) + "=0";
    for (const char* yes : {"True", "true", "TRUE", "yes", "Yes", "on", "ON"})
      EXPECT_EQ(Setting(option.keyword, yes), on);
    for (const char* no : {"False", "false", "no", "NO", "off", "Off"}) EXPECT_EQ(Setting(option.keyword, no), off);
    // A bare name and "noname", as the scheduler writes them.
    const OptionMap bare = ParseJobOptions(option.keyword),
                    negated = ParseJobOptions(std::string("no") + option.keyword);
    // at() throws when the parser did not file the value under the plain keyword, so the negated
    // form must also lose its "no" to pass.
    EXPECT_EQ(Setting(option.keyword, bare.at(option.keyword)), on);
    EXPECT_EQ(Setting(option.keyword, negated.at(option.keyword)), off);
    EXPECT_EQ(Setting(option.keyword, "maybe"), std::string("error: ") + option.keyword + ": okänt val \"maybe\"");
  }
}

TEST(QueueOptionValues, ChoicesInAnyCase) {
  for (const QueueOption& option : QueueOptions()) {
    for (const QueueChoice& choice : option.choices) {
      std::string lower = choice.name, upper = choice.name;
      // tolower is undefined for negative values other than EOF, and char may be signed, hence the
      // cast.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string expected = std::string(option.setting) + "=" + std::to_string(choice.value);
      for (const std::string& form : {std::string(choice.name), lower, upper})
        EXPECT_EQ(Setting(option.keyword, form), expected);
    }
  }
  EXPECT_EQ(Setting("PLOVOutputMode", "Secret"), "error: PLOVOutputMode: okänt val \"Secret\"");
  // "None" is a choice of the report, not "not given".
  EXPECT_EQ(Setting("PLOVFaxReport", "None"), "FaxReport=2");
}

TEST(QueueOptionValues, CustomTextsWithAndWithoutTheirPrefix) {
  for (const QueueOption& option : QueueOptions()) {
    // Only options with a job text take free words; for the others "anna" would be an unknown
    // choice.
    if (!option.jobText) continue;
    SCOPED_TRACE(option.keyword);
    const std::string expected = std::string(option.setting) + "=anna";
    // The prefix, in either case, and the braces come off separately or together: "Custom.{anna}"
    // and plain "anna" both give "anna".
    for (const char* form : {"Custom.anna", "custom.anna", "anna", "{anna}", "Custom.{anna}"}) {
      EXPECT_EQ(Setting(option.keyword, form), expected) << form;
    }
    // What print dialogs send for an empty field: not given.
    for (const char* none : {"None", "none", "Custom.None", "", "Custom."})
      EXPECT_EQ(Setting(option.keyword, none), "(none)");
  }
}

}  // namespace

namespace {

// The print dialog's passcode field takes what the device takes.
TEST(QueueDescription, TheHoldKeyFieldTakesFourDigits) {
  std::ostringstream description;
  WritePrinterDescription(description);
  // The two 4s are the shortest and the longest length, so no other length fits. The password
  // pattern in the next check has four positions and must change together with them.
  EXPECT_NE(description.str().find("*ParamCustomPLOVHoldKey Code/Kod: 1 passcode 4 4\n"), std::string::npos);
  EXPECT_NE(description.str().find("*cupsJobPassword: \"1111\"\n"), std::string::npos);
}

}  // namespace
