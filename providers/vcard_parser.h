// vCard files as address books write them (2.1, 3.0 and 4.0): cards of
// properties, lines ended by LF, CR LF, CR or CR CR LF, groups dropped from
// the names (BEGIN and END too), with folded lines joined, quoted-printable and CHARSET values
// decoded to UTF-8. Escapes stay in the values; the helpers below take them
// out where a property's meaning is known.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct VcardParam {
  std::string name;                 // upper case; a bare 2.1 parameter is a TYPE
  std::vector<std::string> values;  // quotes removed, split at commas
};

struct VcardProperty {
  std::string name;  // upper case, without its group
  std::vector<VcardParam> params;
  std::string value;  // UTF-8, escapes kept

  // The values of the parameter, empty when it is missing.
  std::vector<std::string> Param(std::string_view paramName) const;
  // TYPE values in lower case (3.0 and 4.0 lists, 2.1 bare parameters).
  bool HasType(std::string_view type) const;
};

struct Vcard {
  std::vector<VcardProperty> properties;
  std::string text;  // the card's unfolded lines, for a digest

  // The first property of that name, or nullptr.
  const VcardProperty* Find(std::string_view name) const;
};

// Every card of the bytes, in file order; text outside cards and cards
// nested in a card are passed over.
std::vector<Vcard> ParseVcards(std::string_view bytes);

// A text value with \n, \N, \, \; and \\ taken out.
std::string UnescapeText(std::string_view value);
// A structured value (N): its components split at unescaped semicolons,
// each unescaped; a list (CATEGORIES) split at unescaped commas.
std::vector<std::string> SplitComponents(std::string_view value, char separator = ';');
