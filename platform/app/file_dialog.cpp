// File dialog objects over GetOpenFileName and GetSaveFileName.
#include "plat/app/file_dialog.h"

namespace plat {

FileDialog::FileDialog(bool openDialog, std::u16string_view defaultExtension, std::u16string_view fileName,
                       std::uint32_t flags, std::u16string_view filter, Wnd owner) {
  request_.save = !openDialog;
  request_.owner = owner;
  request_.defaultExtension = defaultExtension;
  request_.fileName = fileName;
  request_.flags = flags;
  request_.filters = SplitFilter(filter);
  request_.filterIndex = 1;
}

int FileDialog::DoModal() {
  std::optional<std::u16string> chosen = request_.save ? GetSaveFileName(request_) : GetOpenFileName(request_);
  path_ = chosen.value_or(std::u16string());
  return chosen ? IDOK : IDCANCEL;
}

std::vector<std::pair<std::u16string, std::u16string>> FileDialog::SplitFilter(std::u16string_view filter) {
  if (filter.empty()) return {};
  // The separator is the last character; the parts are the zero-separated
  // list the system dialog takes.
  std::u16string list(filter);
  const char16_t separator = list.back();
  for (char16_t& c : list)
    if (c == separator) c = u'\0';
  list.push_back(u'\0');
  return ParseFilterList(list.c_str());
}

}  // namespace plat
