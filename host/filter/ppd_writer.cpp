/*
 * Writes the description to one stream in file order: a fixed header, the paper sizes, two option
 * groups filled from the table that QueueOptions() returns, and last two custom-text fields that
 * are not rows of that table. Each helper closes the UI block it opens, so the groups opened in
 * WritePrinterDescription hold whole blocks only. Swedish texts pass through Latin1 on their way
 * out. No helper checks the stream: a failed write stays in the stream's state for the caller to
 * test.
 */
#include "filter/ppd_writer.h"

#include <string>

#include "filter/fax_options.h"
#include "filter/queue_options.h"
#include "plat/text.h"

namespace {

// Texts are UTF-8 here; the description is Latin 1, which holds every
// Swedish letter.
std::string Latin1(const std::string& utf8) {
  std::string text;
  // One output byte for each UTF-16 unit: "ö" (0xF6) fits and is kept, "€" (0x20AC) does not and
  // becomes "?".
  for (char16_t c : plat::FromUtf8(utf8)) text += c < 0x100 ? static_cast<char>(c) : '?';
  return text;
}

void WriteHeader(std::ostream& out) {
  // Only the nickname goes through Latin1, because the other values are plain ASCII. A Swedish
  // letter typed into one of those literals would go out as two UTF-8 bytes, against the ISOLatin1
  // line.
  out << "*PPD-Adobe: \"4.3\"\n"
         "*FormatVersion: \"4.3\"\n"
         "*FileVersion: \"1.0\"\n"
         "*LanguageVersion: Swedish\n"
         "*LanguageEncoding: ISOLatin1\n"
         "*PCFileName: \"PLOV.PPD\"\n"
         "*Manufacturer: \"PLOV\"\n"
         "*Product: \"(PLOV MFP)\"\n"
         "*ModelName: \"PLOV MFP\"\n"
         "*ShortNickName: \"PLOV MFP\"\n"
      << "*NickName: \"" << Latin1("PLOV MFP, fax och säker utskrift") << "\"\n"
      << "*PSVersion: \"(3010.000) 0\"\n"
         "*LanguageLevel: \"3\"\n"
         "*ColorDevice: True\n"
         "*DefaultColorSpace: RGB\n"
         "*FileSystem: False\n"
         "*Throughput: \"20\"\n"
         "*LandscapeOrientation: Plus90\n"
         "*TTRasterizer: Type42\n"
         "*cupsVersion: 2.4\n"
         "*cupsManualCopies: False\n"
         "*cupsFax: True\n"
         "*cupsJobPassword: \"1111\"\n"
         "*cupsFilter: \"application/pdf 0 plovfilter\"\n"
         "*cupsFilter: \"application/postscript 0 plovfilter\"\n";
}

void WritePageSizes(std::ostream& out) {
  struct Size {
    const char* name;
    const char* text;
    int width, height;
  };
  // Width and height in points, 1/72 inch, portrait. The same rows feed all four blocks below, so
  // a size added here appears in each of them.
  constexpr Size sizes[] = {{"A4", "A4", 595, 842}, {"Letter", "Letter", 612, 792}};
  out << "*OpenUI *PageSize/" << Latin1("Pappersstorlek") << ": PickOne\n*DefaultPageSize: A4\n";
  for (const Size& s : sizes) out << "*PageSize " << s.name << "/" << s.text << ": \"\"\n";
  out << "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n";
  for (const Size& s : sizes) out << "*PageRegion " << s.name << "/" << s.text << ": \"\"\n";
  out << "*CloseUI: *PageRegion\n*DefaultImageableArea: A4\n";
  for (const Size& s : sizes) {
    // A margin of 12 points on every side, as lower left and upper right corner: A4 gives "12 12
    // 583 830", Letter "12 12 600 780".
    out << "*ImageableArea " << s.name << ": \"12 12 " << s.width - 12 << " " << s.height - 12 << "\"\n";
  }
  out << "*DefaultPaperDimension: A4\n";
  for (const Size& s : sizes) out << "*PaperDimension " << s.name << ": \"" << s.width << " " << s.height << "\"\n";
}

void WriteOption(std::ostream& out, const QueueOption& option) {
  const std::string keyword = option.keyword;
  out << "*OpenUI *" << keyword << "/" << Latin1(option.text) << ": PickOne\n";
  // A typed text has "None" as its only listed choice; the Custom and ParamCustom lines after the
  // block add the field itself. For PLOVUserID the last line ends in "1 string 1 24": first
  // parameter, 1 to 24 characters.
  if (option.jobText) {
    out << "*Default" << keyword << ": None\n"
        << "*" << keyword << " None/" << Latin1("Inget") << ": \"\"\n"
        << "*CloseUI: *" << keyword << "\n"
        << "*Custom" << keyword << " True/" << Latin1(option.text) << ": \"\"\n"
        << "*ParamCustom" << keyword << " Text/" << Latin1(option.text) << ": 1 string 1 " << option.maxChars << "\n";
    return;
  }
  // Options reaching this point have choices and a number member, which DefaultChoice needs.
  out << "*Default" << keyword << ": " << DefaultChoice(option).name << "\n";
  for (const QueueChoice& choice : option.choices) {
    out << "*" << keyword << " " << choice.name << "/" << Latin1(choice.text) << ": \"\"\n";
  }
  out << "*CloseUI: *" << keyword << "\n";
}

// The hold key of a secure print: a passcode the dialog never shows.
void WriteHoldKey(std::ostream& out) {
  const std::string keyword = HoldKeyKeyword, text = Latin1("Kod för säker utskrift");
  // The closing "passcode 4 4" sets both the shortest and the longest length, so the code is
  // exactly four characters.
  out << "*OpenUI *" << keyword << "/" << text << ": PickOne\n*Default" << keyword << ": None\n*" << keyword
      << " None/Ingen: \"\"\n*CloseUI: *" << keyword << "\n*Custom" << keyword << " True/" << text << ": \"\"\n"
      << "*ParamCustom" << keyword << " Code/" << Latin1("Kod") << ": 1 passcode 4 4\n";
}

// The fax numbers as a field of the print dialog: a custom text only.
void WriteFaxNumbers(std::ostream& out) {
  const std::string keyword = FaxNumbersKeyword, text = Latin1("Faxnummer (avgränsade med ;)");
  out << "*OpenUI *" << keyword << "/" << text << ": PickOne\n*Default" << keyword << ": None\n*" << keyword << " None/"
      << Latin1("Inga") << ": \"\"\n*CloseUI: *" << keyword << "\n*Custom" << keyword << " True/" << text
      << ": \"\"\n*ParamCustom" << keyword << " Numbers/" << text << ": 1 string 1 " << FaxNumbersMaxChars << "\n";
}

}  // namespace

void WritePrinterDescription(std::ostream& out) {
  WriteHeader(out);
  WritePageSizes(out);
  out << "*OpenGroup: InstallableOptions/" << Latin1("Tillval") << "\n";
  // The table is walked twice, once for each value of `installable`, so every option lands in
  // exactly one group and keeps its table order there.
  for (const QueueOption& option : QueueOptions()) {
    if (option.installable) WriteOption(out, option);
  }
  out << "*CloseGroup: InstallableOptions\n*OpenGroup: PLOV/" << Latin1("Jobb och fax") << "\n";
  for (const QueueOption& option : QueueOptions()) {
    if (!option.installable) WriteOption(out, option);
  }
  // Both fields are written before the group is closed, which places them in the PLOV group after
  // the table's own options.
  WriteHoldKey(out);
  WriteFaxNumbers(out);
  out << "*CloseGroup: PLOV\n";
}
