// The common file dialog for a phonebook file.
#include "frame/module_instance.h"
#include "plat/file_dialog.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

// String 1040 ends with its separator; every occurrence of it becomes a
// terminator, giving the dialog's double-terminated list of pairs.
std::vector<std::pair<std::u16string, std::u16string>> PhonebookFilters() {
  std::u16string list = plat::LoadString(moduleInstance, IDS_PHONEBOOK_FILE_TYPES);
  // Without this check back() would be called on an empty string.
  if (list.empty()) return {};
  const char16_t separator = list.back();
  for (char16_t& c : list)
    if (c == separator) c = 0;
  // The last separator is already a 0, so this one closes the list: with "|" as separator,
  // "Fax|*.TFD|" ends in two zeros.
  list.push_back(0);
  return plat::ParseFilterList(list.c_str());
}

std::u16string InitialDirectory() {
  // The slash is kept, so "/a/B.TFD" gives "/a/"; a bare file name falls back to the Windows
  // directory.
  const std::size_t slash = currentPhonebookPath.rfind(u'/');
  if (slash == std::u16string::npos) return plat::GetWindowsDirectory();
  return currentPhonebookPath.substr(0, slash + 1);
}

}  // namespace

int ChoosePhonebookFile(plat::Wnd owner, std::u16string& name, int purpose) {
  static constexpr const char16_t* titles[] = {u"Nytt", u"Öppna", u"Spara som", u"Spara konvertering som"};
  plat::FileDialogRequest request;
  request.owner = owner;
  request.title = titles[purpose >= ChooseNew && purpose <= ChooseConvert ? purpose : ChooseNew];
  request.filters = PhonebookFilters();
  request.initialDirectory = InitialDirectory();
  request.fileName = name;
  request.defaultExtension = u"TFD";
  request.flags = plat::OFN_HIDEREADONLY | plat::OFN_LONGNAMES;
  request.maxPathChars = 360;
  std::optional<std::u16string> chosen;
  if (purpose == ChooseOpen) {
    // A shared book the user may only read is opened all the same.
    request.flags |= plat::OFN_PATHMUSTEXIST | plat::OFN_FILEMUSTEXIST;
    chosen = plat::GetOpenFileName(request);
  } else {
    request.flags |= plat::OFN_NOREADONLYRETURN;
    chosen = plat::GetSaveFileName(request);
  }
  if (!chosen) return 0;
  name = *chosen;
  return 1;
}
