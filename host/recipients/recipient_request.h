// The recipients of a fax job as the command line names them. Each request
// is later typed into the add-on's own dialogs by a RecipientAgent, so the
// dialogs' rules decide what is accepted. Texts are UTF-8, as typed.
#pragma once
#include <optional>
#include <string>
#include <vector>

// A relay destination as typed into "Destinationens ID" (with "Gruppsändning" ticked for a group).
struct RelayDestination {
  std::string id;
  bool group = false;
};

// The communication settings of one recipient, named as the dialog names them.
struct CommRequest {
  std::optional<std::string> mode;  // "G3 auto", "F4800", "G4 auto"
  std::optional<std::string> fCode;
  std::optional<std::string> fCodePasswordFile;  // a secret: read from a file or standard input
  std::optional<std::string> mailboxId;          // "Skyddad sändning"
  std::optional<std::string> mailboxPasswordFile;
  std::optional<std::string> relayStationId;  // "Reläsändning"
  bool printAtRelay = false;
  std::vector<RelayDestination> destinations;
  // Read from the files above before the job; never stored or shown.
  std::string fCodePassword, mailboxPassword;
};

struct RecipientRequest {
  enum class Kind { Number, SpeedDial, PhonebookEntry, PhonebookGroup };
  Kind kind = Kind::Number;
  std::string option;  // the option as given, for messages: --to "Anna <555>"
  std::string name;    // Number: the name; PhonebookEntry: the entry's name; PhonebookGroup: the group
  std::string number;  // Number, PhonebookEntry: the fax number; SpeedDial: the code
  std::optional<CommRequest> comm;
};

struct DelayRequest {
  std::string hour, minute;  // as typed, "08" and "05"
};

struct FaxRequest {
  std::vector<RecipientRequest> recipients;  // in the order given
  std::optional<std::string> phonebook;      // the phonebook file the entries and groups come from
  std::optional<DelayRequest> delay;
  bool empty() const { return recipients.empty() && !phonebook && !delay; }
};

// A number as people write it ("08-555 12 34") without its blanks (spaces,
// tabs, no-break spaces), as the dialog's number field drops them.
std::string WithoutBlanks(const std::string& number);

// What TakeRecipientOption made of args[i].
enum class RecipientOption { NotOne, Taken, Wrong };

// Takes the recipient option at args[i] (and its value, moving i past it)
// into `request`. Wrong: a wrong command line, said in `error`.
RecipientOption TakeRecipientOption(const std::vector<std::string>& args, std::size_t& i, FaxRequest& request,
                                    std::string& error);

// The checks that need the whole command line. False with a message in `error`.
bool CheckFaxRequest(const FaxRequest& request, std::string& error);

constexpr const char* RecipientUsage =
    "mottagare (faxjobb; inga dialogrutor visas; mellanslag i ett nummer tas bort, som i dialogrutan):\n"
    "  --to \"NAMN <NUMMER>\"      en mottagare med namn och faxnummer (upprepas)\n"
    "  --to-number NUMMER        en mottagare utan namn (upprepas)\n"
    "  --speed-dial KOD          ett kortnummer i enheten (upprepas)\n"
    "  --phonebook FIL           faxboken som --entry och --group hämtas ur (annars den aktuella)\n"
    "  --entry \"NAMN <NUMMER>\"   en post i faxboken (upprepas)\n"
    "  --group NAMN              en grupp i faxboken (upprepas)\n"
    "  --delay TT:MM             fördröjd sändning\n"
    "kommunikationsinställningar för närmast föregående --to eller --to-number:\n"
    "  --mode LÄGE               kommunikationsläge: \"G3 auto\", \"F4800\" eller \"G4 auto\"\n"
    "  --f-code KOD              F-kod\n"
    "  --f-code-password-file FIL  F-kodens lösenord från en fil (- för standardinmatningen)\n"
    "  --mailbox ID              skyddad sändning till brevlådans ID (1-200)\n"
    "  --mailbox-password-file FIL lösenord till brevlåda från en fil (- för standardinmatningen)\n"
    "  --relay ID                reläsändning via relästationens ID (1-99)\n"
    "  --relay-print             skriv ut på relästation\n"
    "  --destination ID          destinationens ID (1-99, d*, * eller **) i mållistan (upprepas)\n"
    "  --group-destination ID    gruppsändning: destinationens ID (1-9) i mållistan (upprepas)\n";
