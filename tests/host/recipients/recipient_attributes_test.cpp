// A fax job's recipients as job attributes: what is written is read back
// whole, and a value that names one field twice is refused, never cut to one.
#include "recipients/recipient_attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecipientAttributes, ATypedRecipientComesBackWhole) {
  RecipientRequest typed;
  typed.name = "Berg; Anna, ekonomi";
  typed.number = "08-555=12%";
  typed.comm.emplace();
  typed.comm->mode = "F4800";
  typed.comm->mailboxPassword = "hemligt";
  typed.comm->destinations.push_back({"012", false});
  RecipientRequest dialled;
  dialled.kind = RecipientRequest::Kind::SpeedDial;
  dialled.number = "005";

  FaxRequest request;
  std::string error;
  ASSERT_TRUE(TakeRecipientAttribute(RecipientAttributeValue(typed) + "," + RecipientAttributeValue(dialled),
                                     request, error))
      << error;
  ASSERT_EQ(request.recipients.size(), 2u);
  const RecipientRequest& first = request.recipients[0];
  EXPECT_EQ(first.name, typed.name);
  EXPECT_EQ(first.number, typed.number);
  ASSERT_TRUE(first.comm);
  EXPECT_EQ(first.comm->mode, "F4800");
  EXPECT_EQ(first.comm->mailboxPassword, "hemligt");
  ASSERT_EQ(first.comm->destinations.size(), 1u);
  EXPECT_EQ(first.comm->destinations[0].id, "012");
  EXPECT_EQ(request.recipients[1].kind, RecipientRequest::Kind::SpeedDial);
  EXPECT_EQ(request.recipients[1].number, "005");
}

TEST(RecipientAttributes, AValueThatNamesAFieldTwiceIsRefused) {
  for (const char* value : {"name=Anna;number=08-1;number=040-2", "name=Anna;name=Bo;number=08-1",
                            "number=08-1;speed-dial=5", "number=08-1;f-code-password=1;f-code-password=2",
                            "number=08-1;mailbox-password=1;mailbox-password=2", "number=08-1;mode=F4800;mode=G4",
                            "number=08-1;relay-print=1;relay-print=1"}) {
    FaxRequest request;
    std::string error;
    EXPECT_FALSE(TakeRecipientAttribute(value, request, error)) << value;
    EXPECT_NE(error.find(RecipientsAttribute), std::string::npos) << value << ": " << error;
  }
}

}  // namespace
