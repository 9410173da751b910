#include "store/phonebook_convert.h"

#include <algorithm>
#include <cstring>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_chunks.h"
#include "store/phonebook_replace.h"
#include "store/phonebook_store.h"
#include "text8.h"

namespace {

constexpr char16_t SaveConvertedCaption[] = u"Spara konvertering som";

struct Separators {
  char recordStart, nameEnd, field;
};

Separators SeparatorsOf(PhonebookStatus version) {
  if (version == PhonebookStatus::Version0000) return {'{', '}', '|'};
  return {0x01, 0x02, 0x03};
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The next character: a lead byte of the ANSI code page takes its trail
// byte with it. Other bytes of 0x80 and above, such as å, stand alone.
char* NextChar(char* p, char* end) {
  return p + ((plat::IsDBCSLeadByte(static_cast<unsigned char>(*p)) && p + 1 < end) ? 2 : 1);
}

char* FindByte(char* p, char* end, char wanted) {
  while (p < end && *p != wanted) p = NextChar(p, end);
  return p;
}

void ReplaceBracket(char& c) {
  if (c == '[')
    c = '(';
  else if (c == ']')
    c = ')';
}

// One line end: a CR or LF and at most one more of them.
char* SkipLineEnd(char* p, char* end) {
  if (p < end) ++p;
  if (p < end && IsLineEnd(*p)) ++p;
  return p;
}

class Converter {
 public:
  Converter(plat::Wnd owner, plat::File& out, Separators separators) : owner_(owner), out_(out), sep_(separators) {}
  PhonebookStatus status() const { return status_; }

  // Converts the group block [start, end) in place: its group record is built
  // over the block's own bytes, its write position trailing the read
  // position, and each member line becomes an individual record where it
  // stands. Returns the position after the block's last member line.
  char* convertBlock(char* start, char* end);

 private:
  void write(const char* from, const char* to) {
    static constexpr char recordEnd = 0x04;
    if (status_ == PhonebookStatus::Ok &&
        !(out_.write(from, static_cast<long>(to - from)) && out_.write(&recordEnd, 1))) {
      status_ = PhonebookStatus::DiskError;
    }
  }
  // True the first time a member's display line is met.
  bool firstSeen(const char* name, const char* nameEnd, const char* number, const char* numberEnd);

  plat::Wnd owner_;
  plat::File& out_;
  Separators sep_;
  PhonebookStatus status_ = PhonebookStatus::Ok;
};

bool Converter::firstSeen(const char* name, const char* nameEnd, const char* number, const char* numberEnd) {
  char16_t wideName[31], wideNumber[31];
  wideName[plat::AnsiToWide(name, static_cast<int>(nameEnd - name), wideName, 30)] = 0;
  wideNumber[plat::AnsiToWide(number, static_cast<int>(numberEnd - number), wideNumber, 30)] = 0;
  const std::u16string line = FormatEntryLine(wideName, wideNumber);
  const auto text = reinterpret_cast<plat::LParam>(line.c_str());
  if (plat::SendDlgItemMessage(owner_, IDC_SCRATCH_LIST, plat::LB_FINDSTRINGEXACT, static_cast<plat::WParam>(-1),
                               text) != plat::LB_ERR) {
    return false;
  }
  plat::SendDlgItemMessage(owner_, IDC_SCRATCH_LIST, plat::LB_ADDSTRING, 0, text);
  return true;
}

char* Converter::convertBlock(char* start, char* end) {
  char* r = start;
  *r++ = 0x02;
  while (r < end && *r != sep_.nameEnd) {
    ReplaceBracket(*r);
    r = NextChar(r, end);
  }
  if (r >= end) return end;  // no name end: not a group
  *r++ = 0x03;
  char* w = r;       // the group record is [start, w)
  if (r < end) ++r;  // exactly one byte of line end, and one optional CR or LF
  if (r < end && IsLineEnd(*r)) ++r;
  char* countEnd = r;
  while (countEnd < end && !IsLineEnd(*countEnd)) ++countEnd;
  const int count = myatoi(std::string(r, countEnd).c_str());
  r = SkipLineEnd(countEnd, end);

  // Each converted member line is at least as long as the pair it adds to
  // the group record, so w never passes the start of the next member line.
  for (int k = 0; k < count && r < end && status_ == PhonebookStatus::Ok; ++k) {
    char* const member = r;
    char* p = member;
    while (p < end && *p != sep_.field && !IsLineEnd(*p)) {
      ReplaceBracket(*p);
      p = NextChar(p, end);
    }
    if (p >= end || IsLineEnd(*p)) {  // a line without fields names no entry
      r = SkipLineEnd(p, end);
      continue;
    }
    char* const nameEnd = p;
    *p++ = 0x03;
    char* const number = p;
    while (p < end && *p != sep_.field && !IsLineEnd(*p)) p = NextChar(p, end);
    char* const numberEnd = p;
    for (; p < end && !IsLineEnd(*p); p = NextChar(p, end))
      if (*p == sep_.field) *p = 0x03;
    char* const lineEnd = p;
    r = SkipLineEnd(lineEnd, end);

    // The last byte of the previous line end starts the individual record.
    member[-1] = 0x01;
    if (firstSeen(member, nameEnd, number, numberEnd)) write(member - 1, lineEnd);

    const long nameBytes = nameEnd - member, numberBytes = numberEnd - number;
    std::memmove(w, member, static_cast<std::size_t>(nameBytes));
    w += nameBytes;
    *w++ = 0x03;
    std::memmove(w, number, static_cast<std::size_t>(numberBytes));
    w += numberBytes;
    *w++ = 0x03;
  }
  write(start, w);
  return r;
}

PhonebookStatus ConvertInto(plat::Wnd owner, plat::File& in, plat::File& out, PhonebookStatus version) {
  ChunkReader chunks(in, static_cast<long>(std::min<std::int64_t>(in.size(), PhonebookChunkBytes)));
  if (!chunks.ok()) return PhonebookStatus::NoMemory;
  std::string header(PhonebookMagic, PhonebookMagicBytes);
  header += '\n';
  if (!out.write(header.data(), static_cast<long>(header.size()))) return PhonebookStatus::DiskError;

  const Separators separators = SeparatorsOf(version);
  Converter converter(owner, out, separators);
  in.seek(PhonebookMagicBytes);
  while (converter.status() == PhonebookStatus::Ok && chunks.read()) {
    char* const begin = chunks.data();
    char* const end = begin + chunks.size();
    char* p = begin;
    while (converter.status() == PhonebookStatus::Ok) {
      char* const start = FindByte(p, end, separators.recordStart);
      if (start >= end) break;
      char* const next = FindByte(start + 1, end, separators.recordStart);
      if (next >= end && !chunks.atEnd()) {
        if (start == begin) return PhonebookStatus::NoMemory;  // a group larger than the buffer
        chunks.rereadFrom(start);
        break;
      }
      p = converter.convertBlock(start, next);
    }
  }
  if (converter.status() != PhonebookStatus::Ok) return converter.status();
  return out.flush() ? PhonebookStatus::Ok : PhonebookStatus::DiskError;
}

}  // namespace

PhonebookStatus ConvertOldPhonebook(plat::Wnd owner, std::u16string_view oldPath, std::u16string_view newPath,
                                    PhonebookStatus version) {
  plat::SetFileAttributesNormal(oldPath);
  plat::File in = OpenPhonebookFile(oldPath, PhonebookUse::Read);
  if (!in) return PhonebookStatus::CannotOpen;
  return ReplacePhonebookFile(newPath, nullptr, [&](plat::File& out) { return ConvertInto(owner, in, out, version); });
}

int AskConvertPhonebook(plat::Wnd owner, std::u16string& path, PhonebookStatus version) {
  const std::u16string question =
      path +
      u"\nFilformatet ställdes in i en tidigare version av drivrutinen.\nVill du konvertera det?"
      u"\n\nObs!\nPoster som har samma namn och faxnummer anses vara dubbletter.\n"
      u"Endast den första posten i dubbletten konverteras.";
  if (plat::MessageBox(owner, question, u"Filkonvertering",
                       plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_SYSTEMMODAL) != plat::IDYES) {
    return 0;
  }
  std::u16string name;
  for (;;) {
    name.clear();
    if (!ChoosePhonebookFile(owner, name, ChooseConvert)) return 0;
    if (!EndsWithPhonebookExtension(name)) name += u".TFD";
    if (!plat::FileExists(name)) break;
    if (plat::MessageBox(owner, name + u"\nFilen finns redan. Vill du ersätta den?", SaveConvertedCaption,
                         plat::MB_YESNO | plat::MB_DEFBUTTON2 | plat::MB_ICONQUESTION | plat::MB_SYSTEMMODAL) ==
        plat::IDYES) {
      break;
    }
  }
  plat::SendDlgItemMessage(owner, IDC_SCRATCH_LIST, plat::LB_RESETCONTENT, 0, 0);
  const PhonebookStatus status = ConvertOldPhonebook(owner, path, name, version);
  plat::SendDlgItemMessage(owner, IDC_SCRATCH_LIST, plat::LB_RESETCONTENT, 0, 0);
  const unsigned errorBox = plat::MB_OK | plat::MB_ICONERROR | plat::MB_SYSTEMMODAL;
  switch (status) {
    case PhonebookStatus::Ok: path = name; return 1;
    case PhonebookStatus::NoMemory:
      plat::MessageBox(owner, u"Det finns inte tillräckligt med minne för att utföra funktionen Spara som.",
                       SaveConvertedCaption, errorBox);
      return 0;
    case PhonebookStatus::CannotOpen: ShowPhonebookError(owner, path, u"Filkonvertering", ErrorCannotOpen); return 0;
    default:
      plat::MessageBox(owner, u"Det finns inte tillräckligt med diskutrymme för att utföra funktionen Spara som.",
                       SaveConvertedCaption, errorBox);
      return 0;
  }
}
