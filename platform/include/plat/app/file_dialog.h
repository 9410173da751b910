// The common open and save dialogs as an object.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plat/export.h"
#include "plat/dialog.h"
#include "plat/file_dialog.h"
#include "plat/types.h"

namespace plat {

class PLAT_API FileDialog {
 public:
  // filter: pairs of description and pattern, each followed by the
  // separator, which is the filter's last character:
  //   u"Semikolonavgränsade värden (*.CSV)|*.csv|Alla filer (*.*)|*.*|"
  // The first filter is preselected.
  FileDialog(bool openDialog, std::u16string_view defaultExtension, std::u16string_view fileName, std::uint32_t flags,
             std::u16string_view filter, Wnd owner);

  // The request as the dialog will show it; change title, limits and so on.
  FileDialogRequest& Request() { return request_; }
  void SetTitle(std::u16string_view title) { request_.title = title; }

  // IDOK with a chosen path, IDCANCEL otherwise.
  int DoModal();
  // The path chosen in the last DoModal; empty after a cancel.
  const std::u16string& GetPathName() const { return path_; }

  // The filter rule on its own: split at every occurrence of the last
  // character; an empty filter gives no pairs.
  static std::vector<std::pair<std::u16string, std::u16string>> SplitFilter(std::u16string_view filter);

 private:
  FileDialogRequest request_;
  std::u16string path_;
};

}  // namespace plat
