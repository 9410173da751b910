/*
 * Plays the start and first page of a fax job against the UI add-on with no document behind them,
 * then reads the answers from the add-on's record in the job data. AskFaxRecipients builds the
 * settings, job data and device, puts a TitledUser in front of the process's user while the two
 * events run, and copies the record out. RequestOf then turns the fixed-size record into a
 * request, with CommOf supplying the communication part of each recipient.
 */
#include "agent/recipient_questions.h"

#include <cstring>
#include <memory>

#include "addon_lookup.h"
#include "driver/host_context.h"
#include "driver/host_settings.h"
#include "driver/job_data.h"
#include "driver/job_device.h"
#include "driver/page_service.h"
#include "host_protocol.h"
#include "plat/agent.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"

namespace {

// The process's user, with the job's title put into the prompt's caption
// the first time the prompt waits for them.
class TitledUser : public plat::UserAgent {
 public:
  // `person` may be null; the forwarding methods then give an empty or false answer instead of
  // calling it.
  TitledUser(plat::UserAgent* person, std::u16string title) : person_(person), title_(std::move(title)) {}
  bool act(plat::Wnd dialog) override {
    // `titled_` remembers the window already captioned, so further calls for the same prompt do
    // not append the title again.
    if (plat::inspect::TemplateId(dialog) == IDD_FAX_PROMPT && titled_ != dialog) {
      titled_ = dialog;
      plat::SetWindowText(dialog, plat::inspect::Caption(dialog) + u": " + title_);
    }
    return person_ && person_->act(dialog);
  }
  std::optional<int> answer(const plat::MessageBoxRecord& box) override {
    return person_ ? person_->answer(box) : std::nullopt;
  }
  FileAnswer chooseFile(const plat::FileDialogRequest& request) override {
    return person_ ? person_->chooseFile(request) : FileAnswer{};
  }
  void unanswered(const std::string& what) override {
    if (person_) person_->unanswered(what);
  }
  void destroyed(plat::Wnd window) override {
    if (person_) person_->destroyed(window);
  }

 private:
  plat::UserAgent* person_;
  std::u16string title_;
  plat::Wnd titled_ = plat::NoWnd;
};

std::string Field(const char* text, int size) { return plat::ToUtf8(plat::AnsiFieldToWide(text, size)); }

// Keeps the leading zero: 7 gives "07" and 23 gives "23".
std::string TwoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// The names of the mode lists, in the order of their positions.
constexpr const char* ModeNames[] = {"G3 auto", "F4800", "G4 auto"};

// Gives nothing when the entry asks for nothing special, so a plain recipient carries no
// communication part. The G3 auto mode counts as nothing special, and a mode outside the name list
// is left out as well.
std::optional<CommRequest> CommOf(const FaxRecipient& entry) {
  CommRequest comm;
  bool any = false;
  if (entry.commMode != CommModeG3Auto && entry.commMode >= 0 &&
      entry.commMode < static_cast<int>(std::size(ModeNames))) {
    comm.mode = ModeNames[entry.commMode];
    any = true;
  }
  // The comma keeps both assignments under the `if`, here and on the next line.
  if (entry.fCode[0]) comm.fCode = Field(entry.fCode, sizeof entry.fCode), any = true;
  if (entry.fCodePassword[0]) comm.fCodePassword = Field(entry.fCodePassword, sizeof entry.fCodePassword), any = true;
  if (entry.sendMode == SendModeSecure) {
    comm.mailboxId = Field(entry.mailboxId, sizeof entry.mailboxId);
    comm.mailboxPassword = Field(entry.mailboxPassword, sizeof entry.mailboxPassword);
    any = true;
  }
  if (entry.sendMode == SendModeRelay) {
    comm.relayStationId = Field(entry.relayStationId, sizeof entry.relayStationId);
    comm.printAtRelay = entry.printAtRelay == '1';
    constexpr int CodeChars = 3;
    // The codes lie end to end without separators, three characters each, so code 2 starts at
    // offset 6. The second bound keeps the loop within MaxDestinations whatever count the record
    // holds. "1#5" becomes group "5", while "012" stays station "012".
    for (int i = 0; i < entry.destinationCount && i < MaxDestinations; ++i) {
      const std::string code = Field(entry.destinations + CodeChars * i, CodeChars);
      // A group's code carries '#' in its middle, its number last.
      comm.destinations.push_back(code.size() == 3 && code[1] == '#' ? RelayDestination{code.substr(2), true}
                                                                     : RelayDestination{code, false});
    }
    any = true;
  }
  if (!any) return std::nullopt;
  return comm;
}

}  // namespace

std::optional<FaxSendSettings> AskFaxRecipients(const AddOnTable* ui, const std::string& title, std::string& error) {
  std::optional<HostSettings> settings = LoadHostSettings(error);
  if (!settings) return std::nullopt;
  // Must come before `data.apply`, which fills the job data from these settings.
  settings->job.outputMode = OutputModeFax;
  HostAddOnList list(HostServices());
  list.add(ui);
  JobData data(list);
  data.apply(*settings, "");
  JobDevice device(data, {plat::FromUtf8(settings->printer.name), plat::FromUtf8(settings->printer.port)});

  // Named so that it outlives `docInfo`, which only points at its characters.
  const std::u16string name = plat::FromUtf8(title);
  TitledUser user(plat::GetUserAgent(), name);
  plat::UserAgent* previous = plat::GetUserAgent();
  plat::SetUserAgent(&user);
  plat::DocInfo docInfo{sizeof(plat::DocInfo), name.c_str()};
  plat::DocInfo* docInfoPointer = &docInfo;
  HostContext* context = list.context();
  const DocumentEventCallback event = ui->documentEventCallback;
  // The start event takes a pointer to the DocInfo pointer, hence the size of a pointer. A
  // negative result or an aborted device counts as cancelled, and the page event is then not sent.
  bool confirmed = event(context, device.printer(), device.dc(), DocumentEventStartDoc, sizeof docInfoPointer,
                         &docInfoPointer, 0, nullptr) >= 0 &&
                   !device.aborted();
  if (confirmed) {
    device.startPage();
    confirmed = event(context, device.printer(), device.dc(), DocumentEventStartPage, 0, nullptr, 0, nullptr) >= 0 &&
                !device.aborted();
  }
  // Comes before the first return after the events: `user` lives in this call only and must not
  // stay registered.
  plat::SetUserAgent(previous);
  const ModuleControlBlock* fax = GetFaxAddonMCB(context);
  if (!confirmed || !fax) {
    error = "faxjobbet avbröts i dialogrutan";
    return std::nullopt;
  }
  FaxSendSettings send;
  // The record sits at a byte offset in the raw job data. Copying it bytewise needs no alignment,
  // and the result outlives `data`.
  std::memcpy(&send, data.bytes().data() + fax->recordCOffset, sizeof send);
  // Dialogs can be confirmed with an empty list; that is reported separately from a cancel.
  if (send.recipients.count <= 0) {
    error = "faxjobbet fick inga mottagare";
    return std::nullopt;
  }
  return send;
}

FaxRequest RequestOf(const FaxSendSettings& send) {
  FaxRequest request;
  for (int i = 0; i < send.recipients.count && i < MaxRecipients; ++i) {
    const FaxRecipient& entry = send.recipients.entries[i];
    RecipientRequest recipient;
    recipient.kind = entry.isSpeedDial ? RecipientRequest::Kind::SpeedDial : RecipientRequest::Kind::Number;
    // A speed dial goes on without its name; its number field identifies it.
    if (!entry.isSpeedDial) recipient.name = Field(entry.name, sizeof entry.name);
    recipient.number = Field(entry.faxNumber, sizeof entry.faxNumber);
    recipient.comm = CommOf(entry);
    request.recipients.push_back(std::move(recipient));
  }
  if (send.delayedSend) request.delay = DelayRequest{TwoDigits(send.sendHour), TwoDigits(send.sendMinute)};
  return request;
}
