// The document event hook against a recording printer driver, the add-on's
// own dialogs driven by a step user, and the fake job monitor library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "dialog_support/recipient_list_state.h"
#include "document_events/captured_names.h"
#include "document_events/fax_confirmation.h"
#include "fake_monitor.h"
#include "fax_records.h"
#include "host_protocol.h"
#include "frame/addon_entry.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/window.h"
#include "recording_printer.h"
#include "resources/plovui_ids.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

namespace {

constexpr int RecipientDialog = IDD_RECIPIENTS, FaxPrompt = IDD_FAX_PROMPT;
constexpr int PromptOk = IDC_PROMPT_OK, PromptDelayed = IDC_DELAYED_SEND, PromptHour = IDC_DELAY_HOUR;

// Where the test host keeps the records inside its job data.
constexpr int SettingsOffset = sizeof(HostJobData);
// The records lie back to back, each offset being the previous one plus that record's size. A
// record put in between has to be added to this chain, or the later ones overlap it.
constexpr int ControlOffset = SettingsOffset + sizeof(HostPrinterSettings);
constexpr int DocOffset = ControlOffset + sizeof(HostJobControl);
constexpr int SendOffset = DocOffset + sizeof(FaxDocSettings);
constexpr int JobDataSize = SendOffset + sizeof(FaxSendSettings);

FaxRecipient Recipient(const char* name, const char* number) {
  FaxRecipient recipient = DefaultFaxRecipient;
  std::strcpy(recipient.name, name);
  std::strcpy(recipient.faxNumber, number);
  return recipient;
}

// Stands in for the recipient dialog: two recipients, the first without a
// name; OK ends it with 1.
plat::LResult PickTwoRecipients(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  // The choice is left in the global recipientList, which is also where the add-on's own code
  // finds it once the dialog has ended. The first entry has no name on purpose, to bring out the
  // placeholder in the monitor's summary.
  if (msg == plat::WM_INITDIALOG) {
    recipientList = {};
    recipientList.count = 2;
    recipientList.entries[0] = Recipient("", "0701234567");
    recipientList.entries[1] = Recipient("Bo", "0709876543");
    return 1;
  }
  if (msg == plat::WM_COMMAND && (plat::LoWord(wParam) == plat::IDOK || plat::LoWord(wParam) == plat::IDCANCEL)) {
    plat::EndDialog(dialog, plat::LoWord(wParam) == plat::IDOK ? 1 : 0);
    return 1;
  }
  return 0;
}

// The address of a function in this binary is enough to find the module it belongs to.
plat::Instance TestInstance() { return plat::ModuleOf(reinterpret_cast<const void*>(&PickTwoRecipients)); }

// Everything not set here is zero, which matters for two fields: the account stamp is empty, so a
// page start will write one, and leaveJobAlone is off. The offsets of the document and send
// records are not stored in the job data; the fixture puts them in the context's control block.
std::vector<unsigned char> NewJobData(std::int32_t outputMode, std::int32_t jobMonitor) {
  std::vector<unsigned char> data(JobDataSize, 0);
  auto* job = reinterpret_cast<HostJobData*>(data.data());
  job->printerSettingsOffset = SettingsOffset;
  job->jobControlOffset = ControlOffset;
  job->outputMode = outputMode;
  job->jobMonitor = jobMonitor;
  std::memcpy(data.data() + DocOffset, &DefaultFaxDS, sizeof DefaultFaxDS);
  return data;
}

// The destination record as the fake monitor received it.
TvnDataDestination Destination(const FakeMonitorState& fake) {
  // Copied out of the fake's raw bytes, so the result stays valid after the library has been
  // closed.
  TvnDataDestination destination;
  std::memcpy(&destination, fake.destination, sizeof destination);
  return destination;
}

class DocumentEvents : public ::testing::Test {
 protected:
  DocumentEvents() {
    DllInitialize(TestInstance(), ProcessAttach, nullptr);
    plat::SetSetting("PLOV_USER_NAME", "anna");
    plat::SetSetting("PLOV_COMPUTER_NAME", "KONTOR-7");
    // The added ModuleControlBlock gives blocks[0] its room. The memory comes from calloc, hence
    // the deleter std::free on context_.
    context_.reset(static_cast<HostContext*>(std::calloc(1, sizeof(HostContext) + sizeof(ModuleControlBlock))));
    context_->blockCount = 1;
    context_->blocks[0].table = GetFuncTable();
    // These must match where NewJobData places the records, since the tests read the results back
    // at the same offsets.
    context_->blocks[0].recordAOffset = DocOffset;
    context_->blocks[0].recordCOffset = SendOffset;
    recipientDialogProc = PickTwoRecipients;
  }
  ~DocumentEvents() override {
    // This body runs before the members are destroyed, so the library is closed while its scratch
    // directory still exists.
    recipientDialogProc = savedRecipientDialogProc_;
    if (monitorLibrary_) dlclose(monitorLibrary_);
    plat::ClearSetting("PLOV_COMPUTER_NAME");
    plat::ClearSetting("PLOV_USER_NAME");
  }

  // The fake monitor library, registered as installed. The test keeps its
  // own hold on it so that what the fake saw outlives the hook's release.
  FakeMonitorState* installMonitor() {
    // copy_file does not overwrite, so a test that installs the monitor twice has to remove the
    // earlier copy first.
    const std::string api = windowsDir.file("tvnapi.so");
    std::filesystem::copy_file(FAKE_MONITOR_FULL, api);
    // dlopen counts references: opening the same file again gives the same loaded library, so the
    // hook and the test see one state.
    monitorLibrary_ = dlopen(api.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(monitorLibrary_, nullptr) << dlerror();
    windowsDir.write("trovan.exe", "");
    // The hook finds the monitor through this registry file, which names both the program and the
    // API library in the scratch directory.
    windowsDir.write("registry.reg",
                     "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tesk\\Brightloom\\Client\\Trovan]\n@=\"" +
                         windowsDir.file("trovan.exe") + "\"\n\"TvnApi\"=\"" + api + "\"\n");
    auto control = reinterpret_cast<FakeMonitorControlProc>(dlsym(monitorLibrary_, "FakeMonitorControl"));
    return control ? control() : nullptr;
  }

  // The result is 1 when printing may go on and -1 when the job was cancelled.
  std::int32_t event(RecordingPrinter& printer, std::int32_t code, void* in = nullptr) {
    return AddOnDocumentEvent(context_.get(), printer.printer(), printer.dc(), code, 0, in, 0, nullptr);
  }
  std::int32_t startDocument(RecordingPrinter& printer, const char16_t* documentName) {
    plat::DocInfo docInfo{sizeof(plat::DocInfo), documentName};
    // The event takes the address of a pointer to the DocInfo, not the DocInfo itself. Both live
    // only for this call, so a name needed at a later page must have been copied.
    plat::DocInfo* pointer = &docInfo;
    return event(printer, DocumentEventStartDoc, &pointer);
  }

  static const char* stamp(const std::vector<unsigned char>& data) {
    return reinterpret_cast<const HostPrinterSettings*>(data.data() + SettingsOffset)->accountStamp;
  }
  static const FaxSendSettings& send(const std::vector<unsigned char>& data) {
    return *reinterpret_cast<const FaxSendSettings*>(data.data() + SendOffset);
  }
  static const FaxDocSettings& doc(const std::vector<unsigned char>& data) {
    return *reinterpret_cast<const FaxDocSettings*>(data.data() + DocOffset);
  }

  ScratchWindowsDir windowsDir;
  plat::StepUser user;
  UserScope scope{user};
  std::unique_ptr<HostContext, decltype(&std::free)> context_{nullptr, &std::free};
  void* monitorLibrary_ = nullptr;
  // Member initialisers run before the constructor body, so this holds the procedure from before
  // PickTwoRecipients was put in.
  plat::DialogProc savedRecipientDialogProc_ = recipientDialogProc;
};

TEST_F(DocumentEvents, OtherEventsAndHostsWithoutTheFaxAddOnAreLeftAlone) {
  RecordingPrinter printer(NewJobData(OutputModeFax, 1));
  for (std::int32_t code : {1, 2, 4, 7, 13}) EXPECT_EQ(event(printer, code), 1) << code;
  // Without a control block the hook has no add-on data to work with and must step aside even for
  // the events it handles. No recorded escape means that it did not even ask for the job data.
  context_->blockCount = 0;
  EXPECT_EQ(startDocument(printer, u"Brev.doc"), 1);
  EXPECT_EQ(event(printer, DocumentEventStartPage), 1);
  EXPECT_TRUE(printer.escapes.empty());
  EXPECT_TRUE(plat::TheJournal().dialogsOpened.empty());
}

TEST_F(DocumentEvents, AJobTheHostKeepsToItselfIsNeitherNotedNorStampedNorConfirmed) {
  auto data = NewJobData(OutputModeFax, 1);
  reinterpret_cast<HostJobControl*>(data.data() + ControlOffset)->leaveJobAlone = 1;
  RecordingPrinter printer(data);
  printer.names = {u"Skrivare", u"LPT1:"};
  // A marker that would be replaced by "LPT1:" if the start of the document noted the names after
  // all.
  std::strcpy(capturedNames.portName, "before");
  EXPECT_EQ(startDocument(printer, u"Brev.doc"), 1);
  EXPECT_STREQ(capturedNames.portName, "before");
  EXPECT_EQ(event(printer, DocumentEventStartPage), 1);
  // The first two escapes belong to the start of the document, the other three to the page. The
  // flag sits in the job data, so the data has to be read each time before the hook can know to
  // leave the job alone.
  EXPECT_EQ(printer.escapes, (std::vector<int>{EscapeJobDataSize, EscapeReadJobData, EscapeStartPageWorkDue,
                                               EscapeJobDataSize, EscapeReadJobData}));
  EXPECT_TRUE(plat::TheJournal().dialogsOpened.empty());
}

TEST_F(DocumentEvents, StartOfDocumentNotesPrecomposedNamesOnlyWithTheMonitorOn) {
  RecordingPrinter printer(NewJobData(0, 1));
  // The O and the combining diaeresis must be joined before conversion, because windows-1252 has
  // no combining mark but does have the single character 0xD6.
  printer.names = {u"Kontor O\u0308st", u"IP_192.168.1.20"};
  // Longer than the field for the document name, which keeps 259 characters and the terminator.
  const std::u16string longName(300, u'd');
  EXPECT_EQ(startDocument(printer, longName.c_str()), 1);
  EXPECT_STREQ(capturedNames.portName, "IP_192.168.1.20");
  EXPECT_STREQ(capturedNames.printerName, "Kontor \xD6st");
  EXPECT_EQ(std::string(capturedNames.documentName), std::string(259, 'd'));

  // With the monitor off the names of the previous job stay as they were. The escapes show that
  // the driver is not asked for its names either, only for the job data.
  RecordingPrinter monitorOff(NewJobData(0, 0));
  monitorOff.names = {u"Annan", u"LPT2:"};
  EXPECT_EQ(startDocument(monitorOff, u"Annat.doc"), 1);
  EXPECT_STREQ(capturedNames.printerName, "Kontor \xD6st");
  EXPECT_EQ(monitorOff.escapes, (std::vector<int>{EscapeJobDataSize, EscapeReadJobData}));
}

TEST_F(DocumentEvents, NothingHappensAtAPageWhoseWorkIsNotDue) {
  RecordingPrinter printer(NewJobData(OutputModeFax, 1));
  printer.workDue = 0;
  EXPECT_EQ(event(printer, DocumentEventStartPage), 1);
  // The question whether work is due comes first, and a no ends the event before the job data is
  // read.
  EXPECT_EQ(printer.escapes, std::vector<int>{EscapeStartPageWorkDue});
}

TEST_F(DocumentEvents, TheStampIsWrittenOnceAndHandedBackOnlyWhenItWasEmpty) {
  // Neither a fax nor a monitored job, so the stamp is the only reason to hand the data back.
  RecordingPrinter fresh(NewJobData(0, 0));
  EXPECT_EQ(event(fresh, DocumentEventStartPage), 1);
  ASSERT_EQ(fresh.stored.size(), 1u);
  EXPECT_STREQ(stamp(fresh.stored[0]), "anna\\KONTOR-7");

  auto data = NewJobData(0, 0);
  std::strcpy(reinterpret_cast<HostPrinterSettings*>(data.data() + SettingsOffset)->accountStamp, "ek\\ANNAN");
  RecordingPrinter stamped(data);
  EXPECT_EQ(event(stamped, DocumentEventStartPage), 1);
  EXPECT_TRUE(stamped.stored.empty());
  EXPECT_STREQ(stamp(stamped.jobData), "ek\\ANNAN");
}

// Follows a fax through both events: the names are noted at the start of the document, and the
// first page stamps the job, runs the two dialogs, writes the choices into the job data and
// submits the job to the monitor.
TEST_F(DocumentEvents, AConfirmedFaxJobCarriesItsRecipientsToTheHostAndTheMonitor) {
  FakeMonitorState* fake = installMonitor();
  ASSERT_NE(fake, nullptr);
  RecordingPrinter printer(NewJobData(OutputModeFax, 1));
  printer.names = {u"Kontor", u"IP_192.168.1.20"};
  EXPECT_EQ(startDocument(printer, u"Offert.doc"), 1);

  user.onDialog(RecipientDialog, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  user.onDialog(FaxPrompt, [](plat::Wnd d) {
    plat::user::Click(d, PromptDelayed);
    // Typing adds to what the field already shows, so it is emptied first and the hour becomes
    // exactly 7.
    plat::user::ClearText(d, PromptHour);
    plat::user::Type(d, PromptHour, u"7");
    plat::user::Click(d, PromptOk);
  });
  EXPECT_EQ(event(printer, DocumentEventStartPage), 1);

  // The stamp, then the confirmed job with the monitor's client ID.
  ASSERT_EQ(printer.stored.size(), 2u);
  EXPECT_STREQ(stamp(printer.stored[0]), "anna\\KONTOR-7");
  const auto& handedBack = printer.stored[1];
  EXPECT_EQ(send(handedBack).delayedSend, 1);
  EXPECT_EQ(send(handedBack).sendHour, 7);
  EXPECT_EQ(send(handedBack).recipients.count, 2);
  EXPECT_STREQ(send(handedBack).recipients.entries[1].name, "Bo");
  EXPECT_STREQ(doc(handedBack).jobClientId, "CLIENT42.JOB-0001");
  EXPECT_EQ(printer.aborts, 0);

  const TvnDataDestination destination = Destination(*fake);
  EXPECT_EQ(destination.faxFlag, 1);
  EXPECT_EQ(destination.optionFlag, 0);
  // The nameless first recipient is given a placeholder name, and the count covers the rest: two
  // recipients less the one named gives 1. The number summary shows the first number and only
  // hints at more.
  EXPECT_STREQ(destination.nameSummary, "1:a Ok\xE4ntNamn and 1 others");
  EXPECT_STREQ(destination.numberSummary, "0701234567 ...");
  EXPECT_STREQ(destination.binName, "");
  EXPECT_STREQ(destination.documentName, "Offert.doc");
  EXPECT_STREQ(destination.portName, "IP_192.168.1.20");
  EXPECT_STREQ(reinterpret_cast<const char*>(fake->header + offsetof(TvnDataHeader, printerName)), "Kontor");
  // The order matters: the IDs are created before the data is set, the data is set before the job
  // is submitted, and the release comes last.
  EXPECT_STREQ(fake->calls,
               "TvnInitializeTrovan(0) TvnCreateClientId(7) TvnCreateJobId(7) TvnSetTvnDataEx(7) "
               "TvnExecTrovan(7) TvnUnInitializeTrovan(7) ");
}

TEST_F(DocumentEvents, ACancelledFaxJobIsAbortedWithAWarningAndNotHandedBack) {
  FakeMonitorState* fake = installMonitor();
  ASSERT_NE(fake, nullptr);
  auto data = NewJobData(OutputModeFax, 1);
  // A stamp already in place keeps the hook from handing the data back for that reason, so an
  // empty stored list really means that the cancelled job was not returned.
  std::strcpy(reinterpret_cast<HostPrinterSettings*>(data.data() + SettingsOffset)->accountStamp, "ek\\ANNAN");
  RecordingPrinter printer(data);
  // The queued answer closes the warning that follows the cancelled dialog.
  user.onDialog(RecipientDialog, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); }).answer(plat::IDOK);

  EXPECT_EQ(event(printer, DocumentEventStartPage), -1);
  EXPECT_EQ(printer.aborts, 1);
  EXPECT_TRUE(printer.stored.empty());
  EXPECT_EQ(plat::TheJournal().beeps, std::vector<unsigned>{plat::BEEP_SIMPLE});
  ASSERT_EQ(plat::TheJournal().messageBoxes.size(), 1u);
  const plat::MessageBoxRecord& box = plat::TheJournal().messageBoxes[0];
  EXPECT_EQ(box.owner, plat::NoWnd);
  EXPECT_EQ(box.text, u"Faxjobbet har avbrutits!");
  EXPECT_EQ(box.caption, u"Avbryt faxjobb");
  EXPECT_EQ(box.type, plat::MB_OK | plat::MB_ICONWARNING | plat::MB_SYSTEMMODAL);
  // The monitor job is released without being submitted.
  EXPECT_STREQ(fake->calls, "TvnInitializeTrovan(0) TvnCreateClientId(7) TvnCreateJobId(7) TvnUnInitializeTrovan(7) ");
}

TEST_F(DocumentEvents, AnOrdinaryJobTellsTheMonitorItsBinAndOption) {
  const struct {
    std::int32_t bin, optionWord;
    const char* binName;
    // The option value 2 gives flag 1, but -1 gives 0 although all its bits are set, so testing a
    // bit or for non-zero would not do. A bin without a known name, here 7, gives an empty string.
    std::int32_t optionFlag;
  } cases[] = {{1, 2, "Sidoutmatningsfack", 1}, {2, 0, "\xD6vre utm.fack i efterb.", 0}, {7, -1, "", 0}};
  for (const auto& c : cases) {
    // Each case needs a fake with no calls or data from the last one. The test's hold is dropped
    // before installMonitor overwrites the handle, and the destructor closes the last.
    if (monitorLibrary_) dlclose(monitorLibrary_);
    std::filesystem::remove(windowsDir.file("tvnapi.so"));
    FakeMonitorState* fake = installMonitor();
    ASSERT_NE(fake, nullptr);
    auto data = NewJobData(0, 1);
    reinterpret_cast<HostJobData*>(data.data())->outputBin = c.bin;
    reinterpret_cast<HostJobData*>(data.data())->optionWord = c.optionWord;
    RecordingPrinter printer(data);
    EXPECT_EQ(event(printer, DocumentEventStartPage), 1);
    // An ordinary job is also handed back twice, first for the stamp and then for the monitor's
    // client ID.
    ASSERT_EQ(printer.stored.size(), 2u) << c.bin;
    EXPECT_STREQ(doc(printer.stored[1]).jobClientId, "CLIENT42.JOB-0001");
    const TvnDataDestination destination = Destination(*fake);
    EXPECT_EQ(destination.faxFlag, 0);
    EXPECT_EQ(destination.optionFlag, c.optionFlag) << c.bin;
    EXPECT_STREQ(destination.binName, c.binName);
    EXPECT_STREQ(destination.nameSummary, "");
    EXPECT_STREQ(destination.numberSummary, "");
  }
  EXPECT_TRUE(plat::TheJournal().dialogsOpened.empty());
}

}  // namespace
