// A queue job's recipients: the scheduler's fax option "phone" and the
// queue's own recipient list, taken as the command line's options are.
#include "filter/fax_options.h"

#include <gtest/gtest.h>

namespace {

struct Taken {
  bool ok;
  std::string error;
  std::vector<std::string> numbers;  // kind letter and number: N (typed), S (speed dial)
};

Taken Take(const OptionMap& options) {
  FaxRequest request;
  Taken taken;
  taken.ok = FaxRequestFromOptions(options, request, taken.error);
  for (const RecipientRequest& recipient : request.recipients) {
    taken.numbers.push_back((recipient.kind == RecipientRequest::Kind::SpeedDial ? "S " : "N ") + recipient.name + "<" +
                            recipient.number + ">");
  }
  return taken;
}

TEST(FaxOptions, NumbersAsPeopleWriteThem) {
  const struct {
    OptionMap options;
    std::vector<std::string> numbers;
  } cases[] = {
      {{{"phone", "08-555 12 34"}}, {"N <08-5551234>"}},
      {{{"phone", "555 12"}, {"faxPrefix", "0 "}}, {"N <055512>"}},
      {{{RecipientOptionName, "Anna Berg <08-555 12 34>; 040 12;#5"}},
       {"N Anna Berg<08-5551234>", "N <04012>", "S <5>"}},
      // The same number twice in one job is one fax: the named one stays.
      {{{"phone", "0855512"}, {RecipientOptionName, "Anna <08555 12>"}}, {"N Anna<0855512>"}},
      {{{"phone", "08-555 12"}, {RecipientOptionName, "08-55512"}}, {"N <08-55512>"}},
      {{{"phone", "555"}, {RecipientOptionName, "#555"}}, {"N <555>", "S <555>"}},
  };
  for (const auto& c : cases) {
    const Taken taken = Take(c.options);
    EXPECT_TRUE(taken.ok) << taken.error;
    EXPECT_EQ(taken.numbers, c.numbers);
  }
}

TEST(FaxOptions, TwoAddressesInOneValueAreRefusedNamingIt) {
  const struct {
    OptionMap options;
    std::string error;
  } cases[] = {
      {{{RecipientOptionName, "Anna <08-1>, Bo <040-2>"}},
       "plov-recipient=\"Anna <08-1>, Bo <040-2>\": skriv en mottagare per värde"},
      {{{RecipientOptionName, "Anna <08-1>>"}}, "plov-recipient=\"Anna <08-1>>\": skriv en mottagare per värde"},
      {{{RecipientOptionName, "08-1>"}}, "plov-recipient=\"08-1>\": ett nummer utan \"<\" och \">\""},
      {{{"phone", "<555>"}}, "phone=\"<555>\": ett nummer utan \"<\" och \">\""},
  };
  for (const auto& c : cases) {
    const Taken taken = Take(c.options);
    EXPECT_FALSE(taken.ok);
    EXPECT_TRUE(taken.error.starts_with(c.error)) << taken.error;
  }
}

}  // namespace
