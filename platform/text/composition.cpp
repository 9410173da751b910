// Composition of base letter + combining mark into the precomposed letter.
// Text from input methods and file names may arrive decomposed, while the
// ANSI code pages only hold precomposed letters.
#include "plat/text.h"

#include <array>

namespace plat {
namespace {

struct MarkRow {
  char16_t mark;
  std::u16string_view bases;     // plain Latin letters taking this mark
  std::u16string_view composed;  // the precomposed letter for each base
};

constexpr std::array<MarkRow, 8>
    Marks{
        {
            {u'\u0300', u"AEINOUaeinou",
             u"\u00C0\u00C8\u00CC\u01F8\u00D2\u00D9\u00E0\u00E8\u00EC\u01F9\u00F2\u00F9"},  // grave
            {u'\u0301', u"ACEGILNORSUYZacegilnorsuyz",
             u"\u00C1\u0106\u00C9\u01F4\u00CD\u0139\u0143\u00D3\u0154\u015A\u00DA\u00DD\u0179"
             u"\u00E1\u0107\u00E9\u01F5\u00ED\u013A\u0144\u00F3\u0155\u015B\u00FA\u00FD\u017A"},  // acute
            {u'\u0302', u"ACEGHIJOSUWYaceghijosuwy",
             u"\u00C2\u0108\u00CA\u011C\u0124\u00CE\u0134\u00D4\u015C\u00DB\u0174\u0176"
             u"\u00E2\u0109\u00EA\u011D\u0125\u00EE\u0135\u00F4\u015D\u00FB\u0175\u0177"},                // circumflex
            {u'\u0303', u"AINOUainou", u"\u00C3\u0128\u00D1\u00D5\u0168\u00E3\u0129\u00F1\u00F5\u0169"},  // tilde
            {u'\u0308', u"AEIOUYaeiouy",
             u"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},  // diaeresis
            {u'\u030A', u"AUau", u"\u00C5\u016E\u00E5\u016F"},                              // ring above
            {u'\u0327', u"CEGKLNRSTcegklnrst",
             u"\u00C7\u0228\u0122\u0136\u013B\u0145\u0156\u015E\u0162"
             u"\u00E7\u0229\u0123\u0137\u013C\u0146\u0157\u015F\u0163"},  // cedilla
            {
                u'\u030C', u"ACDEGHIKLNORSTUZacdeghijklnorstuz",
                u"\u01CD\u010C\u010E\u011A\u01E6\u021E\u01CF\u01E8\u013D\u0147\u01D1\u0158\u0160\u0164\u01D3\u017D"
                u"\u01CE\u010D\u010F\u011B\u01E7\u021F\u01D0\u01F0\u01E9\u013E\u0148\u01D2\u0159\u0161\u0165\u01D4"
                u"\u017E"},  // caron
        }};

// The precomposed letter for base + mark, or 0 when there is none.
char16_t Compose(char16_t base, char16_t mark) {
  for (const MarkRow& row : Marks) {
    if (row.mark != mark) continue;
    std::size_t at = row.bases.find(base);
    return at == std::u16string_view::npos ? 0 : row.composed[at];
  }
  return 0;
}

}  // namespace

std::u16string Precompose(std::u16string_view src) {
  std::u16string out;
  out.reserve(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    char16_t composed = i + 1 < src.size() ? Compose(src[i], src[i + 1]) : 0;
    if (composed != 0) {
      out.push_back(composed);
      ++i;
    } else {
      out.push_back(src[i]);
    }
  }
  return out;
}

}  // namespace plat
