// The user of tests: a queue of steps, each taken by the dialog, message box
// or file dialog it is meant for, strictly in order. Whatever comes out of
// order is recorded as a failure rather than thrown, because it happens deep
// inside a modal loop; the window core then ends the wait as unanswered.
#include <string>
#include <utility>

#include "plat/agent.h"
#include "plat/desktop.h"
#include "plat/text.h"

namespace plat {

// Counts from 1 and must be called before the entry is queued: with two entries present it gives
// "step 3".
std::string StepUser::nextStepName() const { return "step " + std::to_string(steps_.size() + 1); }

StepUser& StepUser::onDialog(int templateId, Step step) {
  Entry entry{};
  entry.kind = Entry::Kind::Dialog;
  entry.templateId = templateId;
  entry.step = std::move(step);
  entry.where = nextStepName();
  steps_.push_back(std::move(entry));
  return *this;
}

StepUser& StepUser::answer(int button) {
  Entry entry{};
  entry.kind = Entry::Kind::Answer;
  entry.button = button;
  entry.where = nextStepName();
  steps_.push_back(std::move(entry));
  return *this;
}

StepUser& StepUser::chooseFile(std::optional<std::u16string> path) {
  Entry entry{};
  entry.kind = Entry::Kind::File;
  entry.path = std::move(path);
  entry.where = nextStepName();
  steps_.push_back(std::move(entry));
  return *this;
}

StepUser& StepUser::waitForMessage(int timeoutMs) {
  Entry entry{};
  entry.kind = Entry::Kind::Wait;
  entry.timeoutMs = timeoutMs;
  entry.where = nextStepName();
  steps_.push_back(std::move(entry));
  return *this;
}

const StepUser::Entry* StepUser::nextFor(Entry::Kind kind, int templateId, const std::string& waiting) {
  if (finished()) {
    failures_.push_back(waiting + " waits, but no steps are left");
    return nullptr;
  }
  const Entry& entry = steps_[next_];
  if (entry.kind == kind && (kind != Entry::Kind::Dialog || entry.templateId == templateId)) return &entry;
  std::string meant;
  switch (entry.kind) {
    case Entry::Kind::Dialog: meant = "for dialog " + std::to_string(entry.templateId); break;
    case Entry::Kind::Answer: meant = "an answer to a message box"; break;
    case Entry::Kind::File: meant = "a file choice"; break;
    case Entry::Kind::Wait: meant = "a wait for a posted message"; break;
  }
  failures_.push_back(waiting + " waits, but the next step is " + meant + " (" + entry.where + ")");
  return nullptr;
}

bool StepUser::act(Wnd dialog) {
  int templateId = inspect::TemplateId(dialog);
  std::string waiting = "dialog " + std::to_string(templateId);
  // Handled before nextFor because a wait names no template and suits whichever dialog is asking.
  if (!finished() && steps_[next_].kind == Entry::Kind::Wait) {
    const Entry& wait = steps_[next_++];
    // Success uses up the wait alone; the step after it is left for the next call.
    if (WaitForPostedMessage(wait.timeoutMs)) return true;
    failures_.push_back(wait.where + " (" + waiting + "): no message was posted within " +
                        std::to_string(wait.timeoutMs) + " ms");
    return false;
  }
  const Entry* entry = nextFor(Entry::Kind::Dialog, templateId, waiting);
  if (!entry) return false;
  // Copies: the step may queue further steps and so move the entries.
  Step step = entry->step;
  std::string where = entry->where;
  // Moved on before the step runs: a step that opens a message box or another dialog comes back
  // into this object, which must then find the following entry. A step that throws is therefore
  // used up as well.
  ++next_;
  try {
    step(dialog);
  } catch (const std::exception& error) {
    // The exception stops here and turns into a failure such as "step 2 (dialog 102): ...", since
    // it would otherwise pass through the modal loop.
    failures_.push_back(where + " (" + waiting + "): " + error.what());
    return false;
  }
  return true;
}

std::optional<int> StepUser::answer(const MessageBoxRecord& box) {
  // The text of the box goes into the failure message only; it isn't compared with anything. A
  // script checks it with expect-box.
  const Entry* entry = nextFor(Entry::Kind::Answer, 0, "message box \"" + ToUtf8(box.text) + "\"");
  if (!entry) return std::nullopt;
  ++next_;
  return entry->button;
}

UserAgent::FileAnswer StepUser::chooseFile(const FileDialogRequest& request) {
  std::string waiting = std::string(request.save ? "save" : "open") + " file dialog \"" + ToUtf8(request.title) + "\"";
  const Entry* entry = nextFor(Entry::Kind::File, 0, waiting);
  if (!entry) return {};
  ++next_;
  return {true, entry->path};
}

void StepUser::unanswered(const std::string& what) { failures_.push_back("unanswered: " + what); }

}  // namespace plat
