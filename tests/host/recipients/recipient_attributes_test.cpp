// A released job's recipients as job attributes: every field of each
// recipient comes back whole through the filter's options, where the
// scheduler joins the values with commas; a value that is wrong in itself
// is refused naming the recipient.
#include <gtest/gtest.h>

#include "recipients/recipient_attributes.h"

namespace {

// Sets only the name and number; kind and comm keep their defaults, so a recipient made here
// carries no comm settings unless the test adds them.
RecipientRequest Typed(std::string name, std::string number) {
  RecipientRequest recipient;
  recipient.name = std::move(name);
  recipient.number = std::move(number);
  return recipient;
}

TEST(RecipientAttributes, EveryFieldComesBackThroughTheJoinedValues) {
  // The name holds the format's own marks: a comma parts recipients, a semicolon parts fields, an
  // equals sign ends a field's name and a percent sign starts a code. Left bare, any of them could
  // split or garble the value.
  RecipientRequest full = Typed("Berg, Anna; 100% =säker", "08-555");
  // comm is a reference into full, so it has to be filled in before full is copied into the list
  // below.
  CommRequest& comm = full.comm.emplace();
  comm.mode = "F4800";
  comm.fCode = "12";
  comm.fCodePassword = "p,w";
  comm.mailboxId = "7";
  comm.mailboxPassword = "1234";
  comm.relayStationId = "3";
  comm.printAtRelay = true;
  // Each destination is an id and whether it is a group. The ids are text: "012" must keep its
  // leading zero.
  comm.destinations = {{"012", false}, {"5", true}};
  RecipientRequest speedDial;
  speedDial.kind = RecipientRequest::Kind::SpeedDial;
  speedDial.number = "005";
  const std::vector<RecipientRequest> given = {full, Typed("", "040-2"), speedDial};

  std::string joined;
  // Joined as the scheduler does it, three values get two commas between them. A bare comma inside
  // a value would add a recipient, hence the check on each one.
  for (const RecipientRequest& recipient : given) {
    const std::string value = RecipientAttributeValue(recipient);
    EXPECT_EQ(value.find(','), std::string::npos) << value;
    EXPECT_LE(value.size(), MaxAttributeValue);
    joined += (joined.empty() ? "" : ",") + value;
  }
  FaxRequest request;
  std::string error;
  ASSERT_TRUE(TakeRecipientAttribute(joined, request, error)) << error;
  // Fatal on a wrong count, since the checks below index up to recipients[2].
  ASSERT_EQ(request.recipients.size(), 3u);
  const RecipientRequest& back = request.recipients[0];
  EXPECT_EQ(back.name, full.name);
  EXPECT_EQ(back.number, "08-555");
  ASSERT_TRUE(back.comm);
  EXPECT_EQ(back.comm->mode, "F4800");
  EXPECT_EQ(back.comm->fCode, "12");
  EXPECT_EQ(back.comm->fCodePassword, "p,w");
  EXPECT_EQ(back.comm->mailboxId, "7");
  EXPECT_EQ(back.comm->mailboxPassword, "1234");
  EXPECT_EQ(back.comm->relayStationId, "3");
  EXPECT_TRUE(back.comm->printAtRelay);
  ASSERT_EQ(back.comm->destinations.size(), 2u);
  EXPECT_EQ(back.comm->destinations[0].id, "012");
  EXPECT_FALSE(back.comm->destinations[0].group);
  EXPECT_EQ(back.comm->destinations[1].id, "5");
  EXPECT_TRUE(back.comm->destinations[1].group);
  // No option was set on the way in: parsing builds it from the attribute's name and the decoded
  // recipient, as name and <number> here and as # and the number for a speed dial.
  EXPECT_EQ(back.option, "plov-fax-recipients \"Berg, Anna; 100% =säker <08-555>\"");
  EXPECT_EQ(request.recipients[1].number, "040-2");
  // Settings that were never given come back absent, not as an empty set.
  EXPECT_FALSE(request.recipients[1].comm);
  EXPECT_EQ(request.recipients[2].kind, RecipientRequest::Kind::SpeedDial);
  EXPECT_EQ(request.recipients[2].option, "plov-fax-recipients \"#005\"");
}

TEST(RecipientAttributes, AWrongValueIsRefusedNamingItsRecipient) {
  const struct {
    const char* joined;
    const char* error;
  } cases[] = {
      {"number=1,name=Bo", "plov-fax-recipients, mottagare 2: mottagaren har inget nummer"},
      {"number=1;colour=red", "plov-fax-recipients, mottagare 1: okänt eller upprepat fält \"colour\""},
      {"number=1;mode=F4800;mode=G3 auto", "plov-fax-recipients, mottagare 1: okänt eller upprepat fält \"mode\""},
      {"number=1%2", "plov-fax-recipients, mottagare 1: fältet \"number\" är felaktigt kodat"},
      {"number=1%G0", "plov-fax-recipients, mottagare 1: fältet \"number\" är felaktigt kodat"},
      {"", "plov-fax-recipients, mottagare 1: mottagaren har inget nummer"},
  };
  // Recipients are numbered from 1 in the message: in "number=1,name=Bo" the first is complete and
  // the second lacks a number, so the error names 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joined);
    FaxRequest request;
    std::string error;
    EXPECT_FALSE(TakeRecipientAttribute(c.joined, request, error));
    EXPECT_EQ(error, c.error);
  }
  // What the format allows goes through: codes in either case, a value with only a number.
  FaxRequest request;
  std::string error;
  // A code is exactly two hex digits: %2d gives "-", and in "A%2cB" the B stays text although it
  // is a hex digit too, giving "A,B".
  EXPECT_TRUE(TakeRecipientAttribute("number=08%2d1;name=A%2cB", request, error)) << error;
  ASSERT_EQ(request.recipients.size(), 1u);
  EXPECT_EQ(request.recipients[0].number, "08-1");
  EXPECT_EQ(request.recipients[0].name, "A,B");
}

// number and speed-dial count as the same field, as both say where to send. Repeating an identical
// value, as relay-print=1 does, is refused as well.
TEST(RecipientAttributes, AValueThatNamesAFieldTwiceIsRefused) {
  for (const char* value :
       {"name=Anna;number=08-1;number=040-2", "name=Anna;name=Bo;number=08-1", "number=08-1;speed-dial=5",
        "number=08-1;f-code-password=1;f-code-password=2", "number=08-1;mailbox-password=1;mailbox-password=2",
        "number=08-1;mode=F4800;mode=G4", "number=08-1;relay-print=1;relay-print=1"}) {
    FaxRequest request;
    std::string error;
    EXPECT_FALSE(TakeRecipientAttribute(value, request, error)) << value;
    EXPECT_NE(error.find(RecipientsAttribute), std::string::npos) << value << ": " << error;
  }
}

}  // namespace
