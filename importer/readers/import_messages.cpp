/*
 * Shows the import's message boxes in Swedish, each modal to the window passed in. Reader errors
 * carry their own caption and the error icon, the outcomes of the main flow another caption and
 * the warning icon.
 */
#include "readers/import_messages.h"

#include <string>

#include "plat/shell.h"
#include "plat/text.h"
#include "records/reader_results.h"

namespace {

constexpr std::u16string_view ReaderCaption = u"CSV-importfel";
constexpr std::u16string_view FlowCaption = u"Importera data om faxmottagare";

// Each text must hold exactly one %s, because ShowReaderError passes the path and nothing else.
// Codes without a case of their own get the text for a file that could not be opened.
const char16_t* ReaderErrorFormat(int error) {
  switch (error) {
    case ReaderNoMemory: return u"Otillräckligt med minne för att importera data från %s.";
    case ReaderNoFaxColumn: return u"Det gick inte att hitta faxnummer i %s.\nIngen post importeras.";
    case ReaderInvalidCsv: return u"Ogiltigt dataformat för CSV!\nDet går inte att importera data från %s.";
    case ReaderInvalidSpeedDial:
      return u"Ogiltigt EWS CSV-dataformat för kortnummer!\nDet går inte att importera data från %s.";
    default: return u"Det gick inte att öppna %s.\nDet finns ingen data att importera.";
  }
}

}  // namespace

void ShowReaderError(plat::Wnd owner, int error, std::u16string_view path) {
  // A view need not end in a zero, which %s relies on, hence the copy.
  const std::u16string file(path);
  plat::MessageBox(owner, plat::FormatW(ReaderErrorFormat(error), file.c_str()), ReaderCaption,
                   plat::MB_OK | plat::MB_ICONERROR);
}

void ShowNothingImported(plat::Wnd owner) {
  plat::MessageBox(owner, u"Ingen post importeras.", FlowCaption, plat::MB_OK | plat::MB_ICONWARNING);
}

void ShowNoFaxNumbers(plat::Wnd owner) {
  plat::MessageBox(owner, u"Det gick inte att hitta faxnummer i de markerade posterna.\nIngen post importeras.",
                   FlowCaption, plat::MB_OK | plat::MB_ICONWARNING);
}
