// The input is a phonebook file. Every operation of the store and of
// plovbook runs on it in turn: check, list, look up the listed entries,
// expand the listed groups, convert (for the older versions), delete the
// first record and add an entry.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "fuzz_support.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_file.h"
#include "store/phonebook_store.h"

namespace {

// The phonebook dialog's template holds the lists the store fills.
constexpr int SortedList = IDC_PHONEBOOK_LIST;
constexpr int OrderedList = IDC_SELECTED_LIST;
// Caps the work one input can cause, however many entries its phonebook lists.
constexpr int MostLinesTried = 8;

// Handles no message; its address also tells ModuleOf which module to pass to DllInitialize.
plat::LResult QuietProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }

// The lambda runs once per process, at the first input. Later inputs share the window, so what one
// leaves in the lists is still there for the next.
plat::Wnd StoreWindow() {
  static const plat::Wnd window = [] {
    ScratchDirectory();
    DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&QuietProc)), ProcessAttach, nullptr);
    return plat::CreateDialogParam(moduleInstance, IDD_PHONEBOOK_SELECTION, plat::NoWnd, QuietProc, 0);
  }();
  return window;
}

// Copies the texts out, so the caller can go on changing the lists while it walks the result.
std::vector<std::u16string> Lines(plat::Wnd window, int listId) {
  std::vector<std::u16string> lines;
  const auto count = plat::SendDlgItemMessage(window, listId, plat::LB_GETCOUNT, 0, 0);
  for (plat::LResult i = 0; i < count && i < MostLinesTried; ++i) {
    const auto length = plat::SendDlgItemMessage(window, listId, plat::LB_GETTEXTLEN, static_cast<plat::WParam>(i), 0);
    // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the 1 more: a
    // line of 5 characters needs 6.
    std::vector<char16_t> buffer(static_cast<std::size_t>(length) + 1);
    plat::SendDlgItemMessage(window, listId, plat::LB_GETTEXT, static_cast<plat::WParam>(i),
                             reinterpret_cast<plat::LParam>(buffer.data()));
    lines.emplace_back(buffer.data());
  }
  return lines;
}

void Empty(plat::Wnd window, int listId) { plat::SendDlgItemMessage(window, listId, plat::LB_RESETCONTENT, 0, 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const plat::Wnd window = StoreWindow();
  UseQuietUser();
  const std::u16string path = ScratchPath("FUZZ.TFD");
  // Written anew for each input, since the steps below change the file.
  WriteInput(path, data, size);
  UsePhonebookPath(path);

  const PhonebookStatus version = CheckPhonebookFile(path);
  if (version == PhonebookStatus::Version1000 || version == PhonebookStatus::Version0000) {
    Empty(window, IDC_SCRATCH_LIST);
    ConvertOldPhonebook(window, path, ScratchPath("CONVERTED.TFD"), version);
  }

  // Clears what an earlier input or the conversion left, so that the lines read below come from
  // this phonebook only.
  for (int list : {SortedList, OrderedList, IDC_SCRATCH_LIST}) Empty(window, list);
  ValidateCurrentPhonebook(window);
  LoadPhonebookList(window, SortedList);
  const std::vector<std::u16string> lines = Lines(window, SortedList);
  for (const std::u16string& line : lines) {
    if (!line.empty() && line.front() == u'[') {
      // Emptied before each group, so the members of one do not pile up on those of the group
      // before.
      Empty(window, OrderedList);
      ExpandGroup(window, OrderedList, SplitGroupLine(line), ExpandToMemberList);
    } else {
      // Fresh for each line, so nothing from the last lookup carries over.
      FaxRecipient recipient = DefaultFaxRecipient;
      PhonebookInfo info{};
      LookupEntry(line, recipient, info);
    }
  }
  if (!lines.empty()) DeleteRecord(lines.front(), lines.front().front() == u'[' ? GroupItem : IndividualItem);

  // The same entry, Ny with the number 123, is given in both forms StoreEntry takes.
  FaxRecipient added = DefaultFaxRecipient;
  PhonebookInfo info{};
  plat::WStrCopy(info.name, u"Ny", 31);
  plat::WStrCopy(info.faxNumber, u"123", 31);
  added.name[0] = 'N', added.name[1] = 'y';
  added.faxNumber[0] = '1', added.faxNumber[1] = '2', added.faxNumber[2] = '3';
  StoreEntry(u"", added, info, StoreMode::AppendNew);
  return 0;
}
