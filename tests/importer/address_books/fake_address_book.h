// The fake address-book library of the tests: it serves both MAPI32.DLL and
// the Windows Address Book from one fixed book of contacts and distribution
// lists, and notes what the program asked of it. The test reaches the same
// loaded instance through FakeAddressBookState.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Entries of the fixed book, by index; the entry identifier of an entry is
// four zero bytes and its index as a little-endian uint32.
enum FakeEntry : std::uint32_t {
  FakeAnna = 0,       // primary and business fax both 08-111
  FakeBo = 1,         // no fax number
  FakeCarl = 2,       // "Carl [Lind]", three different fax numbers
  FakeAnnaAgain = 3,  // a second "Anna Berg" with 08-111
  FakeLongName = 4,   // a display name of 36 characters
  FakeUnusable = 5,   // a fax number that cleans to nothing
  FakeFolder = 6,     // neither a mail user nor a list
  FakeTeam = 7,       // list: Anna, Bo, Loop
  FakeLoop = 8,       // list: itself, Team, Carl
  FakeSixty = 9,      // list of the 60 customers that follow
  FakeFirstCustomer = 10
};

struct FakeAddressBook {
  // What the test sets up.
  std::vector<std::uint32_t> chosen;  // the entries the address dialog returns
  bool cancelDialog = false;
  bool failLogon = false;
  bool failWabOpen = false;
  // What the program did.
  std::vector<std::string> calls;       // entry points and session calls, in order
  std::vector<std::uint32_t> expanded;  // lists whose contents table was read
  int liveBuffers = 0;
  int liveObjects = 0;
  int badFrees = 0;
  std::uint32_t logonFlags = 0;
  std::uintptr_t parent = 0;
  std::uint32_t dialogFlags = 0, destFields = 0, destFocus = 0, destKind = 0;
  std::string caption, newEntryTitle, wellsTitle, destTitle;  // 8-bit, as received
  std::uint32_t wabParamSize = 0;
  std::string wabFile;
};

extern "C" FakeAddressBook* FakeAddressBookState();
