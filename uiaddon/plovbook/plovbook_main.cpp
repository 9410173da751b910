// plovbook: phonebook files from the command line, for administrators who
// script them across many machines. Built on the store of the UI add-on; the
// messages are the phonebook dialog's, on standard error. It works on the
// file it is given and never changes the user's current phonebook or TFD.INI.
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comm_dialog/comm_dialog.h"
#include "console_user.h"
#include "dialog_support/list_box_text.h"
#include "dialog_support/edit_filters.h"
#include "dialog_support/recipient_rules.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/standard_options.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "plovbook/plovbook_ids.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"
#include "store/phonebook_walk.h"

namespace {

// Exit codes besides 0. Usage makes main print the usage text; Failed does not, so a function
// returns Usage just for a malformed command line.
constexpr int Failed = 1;
constexpr int Usage = 2;
// The longest group name, as the group dialog's field takes it.
constexpr int GroupNameChars = 30;

constexpr char UsageText[] =
    "användning: plovbook new FIL\n"
    "            plovbook check FIL\n"
    "            plovbook list FIL\n"
    "            plovbook show FIL RAD\n"
    "            plovbook add FIL --name NAMN --number FAXNR [--company FÖRETAG] [--phone TELNR]\n"
    "                             [--email E-POST] [--note PM]\n"
    "            plovbook delete FIL RAD\n"
    "            plovbook members FIL GRUPP\n"
    "            plovbook group add FIL GRUPP [MEDLEM]...\n"
    "            plovbook group add-member FIL GRUPP MEDLEM...\n"
    "            plovbook group remove-member FIL GRUPP MEDLEM...\n"
    "            plovbook group delete FIL GRUPP\n"
    "            plovbook convert GAMMAL NY\n"
    "Mellanslag i FAXNR och TELNR tas bort, som i postens dialogruta.\n";

// Created in main before Run and destroyed after it. Its list boxes hold the phonebook's lines and
// a group's members while a command works, and it owns the message boxes.
plat::Wnd workWindow = plat::NoWnd;

// Handles no message itself: the window is there for its controls. main also uses this function's
// address to find the module it runs in.
plat::LResult WorkWindowProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }

void Print(std::u16string_view line) { std::printf("%s\n", plat::ToUtf8(line).c_str()); }

// Reads a list box of the work window into strings, in the order of the list.
std::vector<std::u16string> Lines(int listId) {
  std::vector<std::u16string> lines;
  const auto count = plat::SendDlgItemMessage(workWindow, listId, plat::LB_GETCOUNT, 0, 0);
  for (plat::LResult i = 0; i < count; ++i) {
    std::u16string text(static_cast<std::size_t>(plat::SendDlgItemMessage(workWindow, listId, plat::LB_GETTEXTLEN,
                                                                          static_cast<plat::WParam>(i), 0)),
                        u'\0');
    // LB_GETTEXTLEN does not count the closing null that LB_GETTEXT writes, so a line of 12
    // characters needs a buffer of 13.
    std::vector<char16_t> buffer(text.size() + 1);
    plat::SendDlgItemMessage(workWindow, listId, plat::LB_GETTEXT, static_cast<plat::WParam>(i),
                             reinterpret_cast<plat::LParam>(buffer.data()));
    lines.emplace_back(buffer.data());
  }
  return lines;
}

void Message(std::u16string_view text, std::u16string_view caption, unsigned icon) {
  plat::MessageBox(workWindow, text, caption, plat::MB_OK | icon);
}

// The phonebook dialog's messages for a failed record operation.
struct StatusTexts {
  const char16_t* caption;
  const char16_t* noMemory;
  const char16_t* diskError;
};

// Turns a store status into an exit code, with a message for everything but Ok. The default branch
// calls any other status a bad format, so callers that can get NotFound must handle it first, as
// Show and Delete do.
int Report(PhonebookStatus status, const StatusTexts& texts) {
  switch (status) {
    case PhonebookStatus::Ok: return 0;
    case PhonebookStatus::CannotOpen:
      ShowPhonebookError(workWindow, currentPhonebookPath, texts.caption, ErrorCannotOpen);
      break;
    case PhonebookStatus::NoMemory: Message(texts.noMemory, texts.caption, plat::MB_ICONERROR); break;
    case PhonebookStatus::DiskError: Message(texts.diskError, texts.caption, plat::MB_ICONERROR); break;
    default: ShowPhonebookError(workWindow, currentPhonebookPath, texts.caption, ErrorBadFormat); break;
  }
  return Failed;
}

// The status name goes to standard output, where a script can read it, and the explanation to
// standard error. Only the current format gives 0: an older one is reported as mere information
// but still returns Failed.
int Check(const std::u16string& path) {
  const PhonebookStatus status = CheckPhonebookFile(path);
  std::printf("%s\n", PhonebookStatusName(status));
  if (status == PhonebookStatus::Ok) return 0;
  if (status == PhonebookStatus::Version1000 || status == PhonebookStatus::Version0000) {
    Message(path + u"\nFilformatet ställdes in i en tidigare version av drivrutinen.", u"Filkonvertering",
            plat::MB_ICONINFORMATION);
  } else if (status == PhonebookStatus::CannotOpen) {
    // CannotOpen covers two cases that the user must tell apart, so the file's existence decides
    // between the messages.
    ShowPhonebookError(workWindow, path, u"Öppna", plat::FileExists(path) ? ErrorCannotOpen : ErrorNotFound);
  } else {
    ShowPhonebookError(workWindow, path, u"Öppna", ErrorBadFormat);
  }
  return Failed;
}

// The store fills the list box of the work window and the lines are read back from it, so the
// output has the same text and order as that list.
int List() {
  if (!LoadPhonebookList(workWindow, IDC_PHONEBOOK_LIST)) return Failed;
  for (const std::u16string& line : Lines(IDC_PHONEBOOK_LIST)) Print(line);
  return 0;
}

// Takes a byte count, so that single-byte members such as sendMode can be passed by address like
// the longer fields.
std::u16string Field(const char* field, int bytes) { return plat::AnsiFieldToWide(field, bytes); }

// Line breaks of a note become the two characters \n, so that every field
// stays on its line.
std::u16string OneLine(std::u16string text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR is dropped only when an LF follows: "a", CR, LF, "b" gives a\nb on one line, while a CR
    // standing alone is copied as it is.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    if (text[i] == u'\n')
      out += u"\\n";
    else
      out += text[i];
  }
  return out;
}

// Splits the line as given back into name and number for the message, so the user sees how the
// argument was understood.
int ReportEntryNotFound(const std::u16string& line, const char16_t* caption) {
  std::u16string name, number;
  SplitEntryLine(line, name, number);
  Message(u"Namn: " + name + u"\nFaxnr: " + number +
              u"\n\nDatabasfel.\nDet går inte att hitta den enskilda posten i faxbokens datafil - " +
              currentPhonebookPath,
          caption, plat::MB_ICONERROR);
  return Failed;
}

int ReportGroupNotFound(const std::u16string& name, const char16_t* caption) {
  Message(u"Grupp: " + name + u"\n\nDatabasfel.\nDet går inte att hitta gruppen i faxbokens datafil - " +
              currentPhonebookPath,
          caption, plat::MB_ICONERROR);
  return Failed;
}

// 1 when the phonebook holds a group of that name, 0 when not, -1 after a
// message.
int FindGroup(const std::u16string& name) {
  // The name is converted to the phonebook's own text form first, since the walk compares it with
  // records of the file.
  const std::string ansi = ToPhonebookText(name, GroupNameChars);
  bool found = false;
  // One matching record settles the question, so the callback notes it and returns false. A
  // failure of the walk is told by its own result, not by found, and becomes -1.
  if (!WalkListedRecords(workWindow, ansi.c_str(), [&](const char*, const char*) {
        found = true;
        return false;
      })) {
    return -1;
  }
  return found ? 1 : 0;
}

// The mode's name as the communication settings list it; a number outside
// that list as itself.
std::u16string ModeName(std::int32_t mode) {
  // Both ends are checked before the number is used as an index, because it comes from the file. A
  // list of 5 modes accepts 0 to 4; 5 is printed as a number.
  if (mode < 0 || mode >= ModeListLength(phonebookModeList))
    return plat::FormatW(u"%d (okänt läge)", static_cast<int>(mode));
  return plat::LoadString(moduleInstance, phonebookModeList[mode]);
}

// Looks up the entry by its whole list line and prints one "name: value" line per field. Call data
// comes from r, the descriptive texts from info; both are filled by LookupEntry.
int Show(const std::u16string& line) {
  FaxRecipient r = DefaultFaxRecipient;
  PhonebookInfo info{};
  const PhonebookStatus status = LookupEntry(line, r, info);
  constexpr char16_t caption[] = u"Redigera egenskaper för enskild post";
  // NotFound is taken out before Report, which would describe it as a bad file format.
  if (status == PhonebookStatus::NotFound) return ReportEntryNotFound(line, caption);
  if (status != PhonebookStatus::Ok) {
    return Report(status, {caption,
                           u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                           u"Det går inte att redigera de enskilda egenskaperna.",
                           u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                           u"Det går inte att redigera de enskilda egenskaperna."});
  }
  std::u16string destinations;
  for (int i = 0; i < r.destinationCount; ++i) {
    if (i) destinations += u' ';
    // Destinations are packed without separators, three bytes each: number 0 starts at byte 0,
    // number 2 at byte 6. They are joined with single blanks for the output.
    destinations += Field(r.destinations + 3 * i, 3);
  }
  // The order of this table is the order of the output lines. Only the note passes through
  // OneLine.
  const std::pair<const char16_t*, std::u16string> fields[] = {
      {u"Namn", info.name},
      {u"Faxnr", info.faxNumber},
      {u"Företag", info.company},
      {u"Telnr", info.phone},
      {u"E-post", info.email},
      {u"PM", OneLine(info.note)},
      {u"Kommunikationsläge", ModeName(r.commMode)},
      {u"Sändningsläge", Field(&r.sendMode, 1)},
      {u"Brevlådans ID", Field(r.mailboxId, sizeof r.mailboxId)},
      {u"Lösenord till brevlåda", Field(r.mailboxPassword, sizeof r.mailboxPassword)},
      {u"Relästationens ID", Field(r.relayStationId, sizeof r.relayStationId)},
      {u"Skriv ut på relästation", Field(&r.printAtRelay, 1)},
      {u"Destinationslista", destinations},
      {u"F-kod", Field(r.fCode, sizeof r.fCode)},
      {u"Lösenord till F-kod", Field(r.fCodePassword, sizeof r.fCodePassword)},
  };
  for (const auto& [name, value] : fields) Print(std::u16string(name) + u": " + value);
  return 0;
}

// How a character is named in a message: blanks and controls by name or
// number, anything else as itself in quotes.
std::u16string CharacterName(std::u16string_view character) {
  // Takes a view and not a single char16_t, because RefusalOf may pass a span of several UTF-16
  // units.
  if (character == u" ") return u"\" \" (blanksteg)";
  // A tab, for example, is shown as U+0009, since a control character in quotes could not be seen
  // in the message.
  if (character.size() == 1 && character[0] < u' ') return plat::FormatW(u"U+%04X", static_cast<int>(character[0]));
  return u"\"" + std::u16string(character) + u"\"";
}

// A group's name on the command line is checked as a name is.
const std::string GroupArgument = "GRUPP";

// The entry dialog's rules for one option's value: no brackets in a name (a
// group's too), the fax-number set in number and phone (blanks dropped,
// lower-case letters raised), and in text fields only what the ANSI code page
// holds. The message when the value is refused.
std::optional<std::u16string> RefusalOf(const std::string& option, std::u16string& value, std::size_t limit) {
  // Changes value as well as judging it: a number or phone comes back without blanks and in upper
  // case, and callers must go on with that form. Names and other texts are left as they are.
  const std::u16string prefix = u"Ogiltigt värde för " + plat::FromUtf8(option) + u": ";
  // The length is measured on the value as typed, before blanks are dropped: 29 digits and two
  // spaces count as 31 and exceed a limit of 30.
  if (value.size() > limit) return prefix + plat::FormatW(u"högst %d tecken.", static_cast<int>(limit));
  const bool faxText = option == "--number" || option == "--phone";
  // Blanks inside a number, as people write it, go as the dialog's field drops them.
  if (faxText) std::erase_if(value, [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; });
  // Goes by reference so that raised letters stay in value. The character is raised before the
  // test, so a lower-case letter is judged by its upper-case form.
  for (char16_t& c : value) {
    if (faxText) c = plat::CharUpper(c);
    const bool allowed =
        faxText ? IsFaxNumberCharacter(c)
                : !(c >= 1 && c <= 4) && !((option == "--name" || option == GroupArgument) && (c == u'[' || c == u']'));
    if (!allowed) return prefix + u"tecknet " + CharacterName(std::u16string_view(&c, 1)) + u" är inte tillåtet.";
  }
  // Comes last because it needs the finished value. The refused span can be longer than one unit,
  // so position and length are both used to quote it.
  if (const std::optional<plat::TextSpan> unheld = plat::FindCharNotInAnsi(value)) {
    return prefix + u"tecknet " + CharacterName(std::u16string_view(value).substr(unheld->position, unheld->length)) +
           u" finns inte i teckentabellen " + plat::FromUtf8(plat::AnsiCodePage()) + u".";
  }
  return std::nullopt;
}

// TrimSpaces works in place on null-terminated text, hence the writable copy and the null added to
// it. An empty text gives a buffer of just the null.
std::u16string Trimmed(std::u16string text) {
  std::vector<char16_t> buffer(text.begin(), text.end());
  buffer.push_back(0);
  TrimSpaces(buffer.data());
  return buffer.data();
}

// A note typed on several lines is kept with CR LF line breaks.
std::u16string WithCrLf(const std::u16string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An LF gets a CR only if none stands before it, so text that already has CR LF is not
    // changed. "a", LF, "b" grows from 3 to 4 characters.
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
  }
  return out;
}

// Takes the options by value because checking rewrites them. Options that were not given turn into
// empty strings through the map's operator[] and pass the same checks.
int Add(std::map<std::string, std::u16string> options) {
  constexpr char16_t caption[] = u"Ny enskild post";
  // Each limit is one less than the size given to WStrCopy below, leaving room for the closing
  // null: 30 against 31, 59 against 60, 46 against 47, 254 against 255. Change both together.
  const std::pair<const char*, std::size_t> limits[] = {{"--name", 30},  {"--number", 30}, {"--company", 59},
                                                        {"--phone", 46}, {"--email", 59},  {"--note", 254}};
  // Must come before the limits are checked, so that the added CRs count: a note of 250 characters
  // with 5 bare LFs becomes 255 and is refused.
  options["--note"] = WithCrLf(options["--note"]);
  for (const auto& [option, limit] : limits) {
    if (const std::optional<std::u16string> refusal = RefusalOf(option, options[option], limit)) {
      Message(*refusal, caption, plat::MB_ICONWARNING);
      return Failed;
    }
  }
  // Tested after RefusalOf has dropped the blanks, so a number made of spaces alone counts as
  // missing too.
  if (options["--number"].empty()) {
    Message(u"Ange ett faxnummer.", caption, plat::MB_ICONWARNING);
    return Failed;
  }
  const std::u16string name = Trimmed(options["--name"]);
  // A reference into the map stays valid while other keys are looked up or added, as std::map does
  // not move its elements.
  const std::u16string& number = options["--number"];
  if (!plat::FileExists(currentPhonebookPath)) {
    Message(u"Faxbokens datafil hittades inte - " + currentPhonebookPath + u"\nSkapa den med: plovbook new " +
                currentPhonebookPath,
            caption, plat::MB_ICONERROR);
    return Failed;
  }
  bool duplicate = false;
  // The line is built from the trimmed name and the cleaned number, the same values that are
  // stored below, so the search sees the entry as it will be listed. A false result means that the
  // search failed; a match is reported in duplicate.
  if (!FindListedLine(workWindow, FormatEntryLine(name, number), duplicate)) return Failed;
  if (duplicate) {
    Message(u"Personen finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.", caption,
            plat::MB_ICONWARNING);
    return Failed;
  }
  // Name and number are stored twice: in r as ANSI fields, in info as UTF-16. Settings that the
  // command line cannot give keep the values of DefaultFaxRecipient.
  FaxRecipient r = DefaultFaxRecipient;
  PhonebookInfo info{};
  plat::WideToAnsiField(name, r.name, sizeof r.name);
  plat::WideToAnsiField(number, r.faxNumber, sizeof r.faxNumber);
  plat::WStrCopy(info.name, name, 31);
  plat::WStrCopy(info.faxNumber, number, 31);
  plat::WStrCopy(info.company, Trimmed(options["--company"]), 60);
  plat::WStrCopy(info.phone, options["--phone"], 47);
  plat::WStrCopy(info.email, Trimmed(options["--email"]), 60);
  plat::WStrCopy(info.note, Trimmed(options["--note"]), 255);
  info.fromPhonebook = 1;
  // A new entry has no old line to replace, so the first argument is empty, as it is for a new
  // group in StoreMembers.
  return Report(StoreEntry(u"", r, info, StoreMode::AppendNew),
                {caption,
                 u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n"
                 u"Den enskilda posten kan inte ställas in.",
                 u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
                 u"Den enskilda posten kan inte ställas in."});
}

int Delete(const std::u16string& line) {
  constexpr char16_t caption[] = u"Ta bort poster från faxbok";
  const StatusTexts texts{
      caption,
      u"Det finns inte tillräckligt med minne för att öppna faxboken.\nDe valda posterna har inte tagits bort.",
      u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n"
      u"De valda posterna har inte tagits bort."};
  // The leading bracket alone decides the kind: "[Lager]" is a group, anything else an entry.
  // Either is looked up before it is deleted, so that a missing one gets a message naming it.
  if (!line.empty() && line.front() == u'[') {
    const std::u16string name = SplitGroupLine(line);
    const int found = FindGroup(name);
    // A negative result has had its message already, zero has not.
    if (found <= 0) return found < 0 ? Failed : ReportGroupNotFound(name, caption);
    return Report(DeleteRecord(line, GroupItem), texts);
  }
  // The lookup needs somewhere to put the entry; only its status matters here.
  FaxRecipient r = DefaultFaxRecipient;
  PhonebookInfo info{};
  const PhonebookStatus status = LookupEntry(line, r, info);
  if (status == PhonebookStatus::NotFound) return ReportEntryNotFound(line, caption);
  if (status != PhonebookStatus::Ok) return Report(status, texts);
  return Report(DeleteRecord(line, IndividualItem), texts);
}

int Members(const std::u16string& group) {
  // The group may be given as the list shows it, in brackets, or as the bare name.
  const std::u16string name = !group.empty() && group.front() == u'[' ? SplitGroupLine(group) : group;
  const int found = FindGroup(name);
  if (found <= 0) return found < 0 ? Failed : ReportGroupNotFound(name, u"Redigera gruppegenskaper");
  // The member list is empty at this point, since each run of the program makes its own work
  // window and carries out one command.
  if (!ExpandGroup(workWindow, IDC_SELECTED_LIST, name, ExpandToMemberList)) return Failed;
  for (const std::u16string& line : Lines(IDC_SELECTED_LIST)) Print(line);
  return 0;
}

// --- Groups, by the group dialog's rules ----------------------------------------
// A group's name as given, with or without its brackets.
std::u16string GroupName(const std::u16string& given) {
  return !given.empty() && given.front() == u'[' ? SplitGroupLine(given) : given;
}

// Adds a member line to the member list: an entry of the phonebook once, a
// group's members (those not there yet); never the group itself. 0 after a message.
int AddMember(const std::u16string& group, const std::u16string& member, const char16_t* caption) {
  // Needs IDC_PHONEBOOK_LIST loaded, because group and entry are both looked up there. Works on
  // IDC_SELECTED_LIST only; the file changes first in StoreMembers.
  if (!member.empty() && member.front() == u'[') {
    const std::u16string name = SplitGroupLine(member);
    // Compared without regard to case, so that [LAGER] cannot be added to the group Lager.
    if (plat::CompareNoCase(name, group) == 0) {
      Message(u"Grupp: " + name + u"\n\nEn grupp kan inte vara medlem i sig själv.", caption, plat::MB_ICONWARNING);
      return 0;
    }
    if (FindExactLine(workWindow, IDC_PHONEBOOK_LIST, FormatGroupLine(name)) < 0) {
      ReportGroupNotFound(name, caption);
      return 0;
    }
    // The group's members are added, not the group itself, so later changes to that group do not
    // reach this one.
    return ExpandGroup(workWindow, IDC_SELECTED_LIST, name, ExpandToMemberList);
  }
  // Finding the text is not enough: the item data must also mark the line as an individual entry.
  const int found = FindExactLine(workWindow, IDC_PHONEBOOK_LIST, member);
  if (found < 0 || plat::SendDlgItemMessage(workWindow, IDC_PHONEBOOK_LIST, plat::LB_GETITEMDATA,
                                            static_cast<plat::WParam>(found), 0) != IndividualItem) {
    ReportEntryNotFound(member, caption);
    return 0;
  }
  // The line as the phonebook spells it.
  const std::u16string line = ListLine(workWindow, IDC_PHONEBOOK_LIST, found);
  // A member that is already there is passed over and still counts as success, so naming it twice
  // on the command line does no harm.
  if (FindExactLine(workWindow, IDC_SELECTED_LIST, line) < 0)
    plat::SendDlgItemMessage(workWindow, IDC_SELECTED_LIST, plat::LB_ADDSTRING, 0,
                             reinterpret_cast<plat::LParam>(line.c_str()));
  return 1;
}

// Looks for the whole line, name and number, in the member list. The line leaves the list here and
// the record when StoreMembers writes it.
int RemoveMember(const std::u16string& member, const char16_t* caption) {
  const int found = FindExactLine(workWindow, IDC_SELECTED_LIST, member);
  if (found < 0) {
    std::u16string name, number;
    SplitEntryLine(member, name, number);
    Message(u"Namn: " + name + u"\nFaxnr: " + number + u"\n\nPosten är inte medlem i gruppen.", caption,
            plat::MB_ICONWARNING);
    return 0;
  }
  plat::SendDlgItemMessage(workWindow, IDC_SELECTED_LIST, plat::LB_DELETESTRING, static_cast<plat::WParam>(found), 0);
  return 1;
}

// Writes the member list as the group's record: a new one, or in place of
// the group's old record.
int StoreMembers(const std::u16string& name, bool isNew, const char16_t* caption, const char16_t* failure) {
  // The list box is the only source of the members, so it must hold the complete group, not just
  // the changes. The two message texts are built as locals because StatusTexts keeps bare
  // pointers, which must last until Report returns.
  std::vector<std::u16string> members = Lines(IDC_SELECTED_LIST);
  const std::u16string lack =
      std::u16string(u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.\n") + failure;
  std::string record;
  try {
    record = EncodeGroupRecord(name, members);
  } catch (const std::bad_alloc&) {
    // Running out of memory while encoding is turned into the store's own status, so it gets the
    // usual message. The disk text stays empty since NoMemory never uses it.
    return Report(PhonebookStatus::NoMemory, {caption, lack.c_str(), u""});
  }
  const std::u16string full =
      std::u16string(u"Det finns inte tillräckligt med diskutrymme för att fortsätta.\n") + failure;
  // A new group is appended without an old line. For a changed one the old group line tells the
  // store which record to replace.
  return Report(
      StoreGroup(isNew ? u"" : FormatGroupLine(name), record, isNew ? StoreMode::AppendNew : StoreMode::ReplaceSame),
      {caption, lack.c_str(), full.c_str()});
}

// All checks and all members come before the one call that writes, so a refused member means that
// no group is stored. The member list may be empty.
int GroupAdd(const std::u16string& given, const std::vector<std::u16string>& members) {
  constexpr char16_t caption[] = u"Ny gruppost";
  if (RefuseChangeOfReadOnlyPhonebook(workWindow, caption)) return Failed;
  std::u16string name = GroupName(given);
  if (const std::optional<std::u16string> refusal = RefusalOf(GroupArgument, name, GroupNameChars)) {
    Message(*refusal, caption, plat::MB_ICONWARNING);
    return Failed;
  }
  // Trimmed before the test for empty and the search for a duplicate, so a name of spaces alone is
  // refused and "Lager " is found to clash with "Lager".
  name = Trimmed(name);
  if (name.empty()) {
    Message(u"Ange ett gruppnamn.", caption, plat::MB_ICONWARNING);
    return Failed;
  }
  // Serves both the duplicate test below and the lookups in AddMember.
  if (!LoadPhonebookList(workWindow, IDC_PHONEBOOK_LIST)) return Failed;
  if (FindExactLine(workWindow, IDC_PHONEBOOK_LIST, FormatGroupLine(name)) >= 0) {
    Message(u"Gruppnamnet finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.", caption,
            plat::MB_ICONWARNING);
    return Failed;
  }
  for (const std::u16string& member : members)
    if (!AddMember(name, member, caption)) return Failed;
  return StoreMembers(name, true, caption, u"Det går inte att ställa in den nya grupposten.");
}

// add-member and remove-member: the group's members read, changed, written.
int GroupChange(const std::u16string& given, const std::vector<std::u16string>& members, bool adding) {
  constexpr char16_t caption[] = u"Redigera gruppegenskaper";
  if (RefuseChangeOfReadOnlyPhonebook(workWindow, caption)) return Failed;
  const std::u16string name = GroupName(given);
  if (!LoadPhonebookList(workWindow, IDC_PHONEBOOK_LIST)) return Failed;
  const int found = FindExactLine(workWindow, IDC_PHONEBOOK_LIST, FormatGroupLine(name));
  if (found < 0) return ReportGroupNotFound(name, caption);
  // The name as the phonebook spells it.
  const std::u16string stored = SplitGroupLine(ListLine(workWindow, IDC_PHONEBOOK_LIST, found));
  // The present members must be in the list before any change, as StoreMembers replaces the whole
  // record with what the list holds.
  if (!ExpandGroup(workWindow, IDC_SELECTED_LIST, stored, ExpandToMemberList)) return Failed;
  // Stops at the first member that fails. Nothing has been written by then, so earlier members of
  // the same command are not stored either.
  for (const std::u16string& member : members)
    if (!(adding ? AddMember(stored, member, caption) : RemoveMember(member, caption))) return Failed;
  return StoreMembers(stored, false, caption, u"Det går inte att redigera gruppegenskaperna.");
}

// The number of members is part of the syntax: add takes none or more, add-member and
// remove-member at least one, delete none. Anything else ends as Usage.
int Group(const std::u16string& command, const std::u16string& group, const std::vector<std::u16string>& members) {
  if (command == u"add") return GroupAdd(group, members);
  if (command == u"add-member" && !members.empty()) return GroupChange(group, members, true);
  if (command == u"remove-member" && !members.empty()) return GroupChange(group, members, false);
  if (command == u"delete" && members.empty()) {
    if (RefuseChangeOfReadOnlyPhonebook(workWindow, u"Ta bort poster från faxbok")) return Failed;
    // The brackets are put back because Delete tells a group from an entry by them.
    return Delete(FormatGroupLine(GroupName(group)));
  }
  return Usage;
}

// Asks before a file is replaced; the console user answers No.
bool MayReplace(const std::u16string& path, const char16_t* caption) {
  // A path with no file is allowed without a question. For an existing one ConsoleUser returns
  // IDNO, so New and Convert stop before writing.
  return !plat::FileExists(path) ||
         plat::MessageBox(workWindow, path + u"\nFilen finns redan. Vill du ersätta den?", caption,
                          plat::MB_YESNO | plat::MB_DEFBUTTON2 | plat::MB_ICONQUESTION | plat::MB_SYSTEMMODAL) ==
             plat::IDYES;
}

int New(std::u16string path) {
  constexpr char16_t caption[] = u"Nytt";
  // The extension is added before the question about replacing, so that the question concerns the
  // file really written: "kunder" becomes "kunder.TFD".
  if (!EndsWithPhonebookExtension(path)) path += u".TFD";
  if (!MayReplace(path, caption)) return Failed;
  // An empty phonebook is the magic line alone. The view is given its length, so it does not
  // depend on a closing null.
  if (!WriteLineFile(path, std::string_view(PhonebookMagic, PhonebookMagicBytes))) {
    ShowPhonebookError(workWindow, path, caption, ErrorCannotOpen);
    return Failed;
  }
  return 0;
}

int Convert(const std::u16string& oldPath, std::u16string newPath) {
  constexpr char16_t caption[] = u"Spara konvertering som";
  const PhonebookStatus version = CheckPhonebookFile(oldPath);
  // Only the two older formats go on to be converted; a current file is refused here and every
  // other status below.
  if (version == PhonebookStatus::Ok) {
    Message(u"Faxboken har redan det aktuella filformatet - " + oldPath, u"Filkonvertering", plat::MB_ICONERROR);
    return Failed;
  }
  if (version != PhonebookStatus::Version1000 && version != PhonebookStatus::Version0000) {
    ShowPhonebookError(workWindow, oldPath, u"Öppna", ErrorBadFormat);
    return Failed;
  }
  if (!EndsWithPhonebookExtension(newPath)) newPath += u".TFD";
  if (!MayReplace(newPath, caption)) return Failed;
  // The conversion works through the same work window, so the scratch list is emptied before it
  // starts.
  plat::SendDlgItemMessage(workWindow, IDC_SCRATCH_LIST, plat::LB_RESETCONTENT, 0, 0);
  const PhonebookStatus status = ConvertOldPhonebook(workWindow, oldPath, newPath, version);
  if (status == PhonebookStatus::CannotOpen) {
    ShowPhonebookError(workWindow, oldPath, u"Filkonvertering", ErrorCannotOpen);
    return Failed;
  }
  // Report names the current phonebook in its messages. From here that must be the new file, not
  // the old one that Run selected.
  UsePhonebookPath(newPath);
  return Report(status, {caption, u"Det finns inte tillräckligt med minne för att utföra funktionen Spara som.",
                         u"Det finns inte tillräckligt med diskutrymme för att utföra funktionen Spara som."});
}

int Run(const std::vector<std::u16string>& args) {
  // Group commands have one word more before the file: in "group add F.TFD Lager" the file is
  // args[2] and the group args[3]. They must be taken first, as the code below expects the file in
  // args[1].
  if (args.size() >= 4 && args[0] == u"group") {
    UsePhonebookPath(args[2]);
    return Group(args[1], args[3], std::vector<std::u16string>(args.begin() + 4, args.end()));
  }
  if (args.size() < 2) return Usage;
  const std::u16string& command = args[0];
  const std::u16string& file = args[1];
  // Selects the file for the whole run. Commands such as List and Show get no path and work on
  // this one.
  UsePhonebookPath(file);
  if (command == u"new" && args.size() == 2) return New(file);
  if (command == u"check" && args.size() == 2) return Check(file);
  if (command == u"list" && args.size() == 2) return List();
  if (command == u"show" && args.size() == 3) return Show(args[2]);
  if (command == u"delete" && args.size() == 3) return Delete(args[2]);
  if (command == u"members" && args.size() == 3) return Members(args[2]);
  if (command == u"convert" && args.size() == 3) return Convert(file, args[2]);
  // Command, file and pairs of option and value always make an even count: "add F.TFD --name A
  // --number 1" has 6. This keeps args[i + 1] inside the vector.
  if (command == u"add" && args.size() % 2 == 0) {
    std::map<std::string, std::u16string> options;
    for (std::size_t i = 2; i < args.size(); i += 2) {
      const std::string option = plat::ToUtf8(args[i]);
      if (option != "--name" && option != "--number" && option != "--company" && option != "--phone" &&
          option != "--email" && option != "--note") {
        return Usage;
      }
      // If an option is repeated, the last value wins.
      options[option] = args[i + 1];
    }
    // Only the presence of the options is tested here; Add judges their values.
    if (!options.count("--name") || !options.count("--number")) return Usage;
    return Add(std::move(options));
  }
  return Usage;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard options are answered before anything is set up, so there is nothing to undo on this
  // return.
  if (auto status = plat::AnswerStandardOption(argc, argv, "plovbook", UsageText)) return *status;
  // The program does the start-up a library would get from its loader. It has to precede the first
  // use of moduleInstance, which the dialog and the mode names need.
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&WorkWindowProc)), ProcessAttach, nullptr);
  ConsoleUser user;
  // Set before the work window exists, so that message boxes are answered from the start. It is
  // unset before return because user is a local of main.
  plat::SetUserAgent(&user);
  workWindow = plat::CreateDialogParam(moduleInstance, IDD_WORK_WINDOW, plat::NoWnd, WorkWindowProc, 0);
  std::vector<std::u16string> args;
  for (int i = 1; i < argc; ++i) args.push_back(plat::FromUtf8(argv[i]));
  const int result = Run(args);
  if (result == Usage) std::fputs(UsageText, stderr);
  plat::DestroyWindow(workWindow);
  plat::SetUserAgent(nullptr);
  return result;
}
