// The user. Every dialog, message box and file dialog is answered by a user
// agent, so that the whole system runs headless and can be automated:
// StepUser for tests in C++, ScriptUser for a plain-text script (command
// line and child processes). The journal records what the user saw and heard.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "plat/export.h"
#include "plat/file_dialog.h"
#include "plat/types.h"

namespace plat {

// --- The journal ----------------------------------------------------------------
struct MessageBoxRecord {
  Wnd owner = NoWnd;
  std::u16string text;
  std::u16string caption;
  unsigned type = 0;  // MB_* of plat/shell.h
  int answer = 0;     // the button chosen
};
struct HelpRecord {
  Wnd wnd = NoWnd;
  std::u16string file;
  unsigned command = 0;  // HELP_CONTEXT, HELP_QUIT...
  std::uintptr_t data = 0;
};
struct DrawRecord {
  Wnd wnd = NoWnd;
  int bitmapId = 0;
  Rect source, target;
};
struct FileDialogRecord {
  FileDialogRequest request;
  std::optional<std::u16string> answer;
};

struct PLAT_API Journal {
  std::vector<MessageBoxRecord> messageBoxes;
  std::vector<unsigned> beeps;  // MessageBeep types, in order
  std::vector<HelpRecord> help;
  std::vector<DrawRecord> drawings;
  std::vector<FileDialogRecord> fileDialogs;
  std::vector<int> dialogsOpened;  // template ids, in order
  void clear();
};
PLAT_API Journal& TheJournal();

// --- Agents -------------------------------------------------------------------------
class PLAT_API UserAgent {
 public:
  virtual ~UserAgent() = default;
  // The modal loop of `dialog` has nothing to deliver: perform one user
  // action on it. False when the agent has nothing to do for it.
  virtual bool act(Wnd dialog) = 0;
  // The button chosen for a message box; nullopt when unanswered.
  virtual std::optional<int> answer(const MessageBoxRecord& box) = 0;
  // A file dialog: the chosen path, nullopt for cancel, or unanswered.
  struct FileAnswer {
    bool answered = false;
    std::optional<std::u16string> path;
  };
  virtual FileAnswer chooseFile(const FileDialogRequest& request) = 0;
  // Nothing answered what `what` names; the run ends (the dialog ends with
  // -1, a message box returns IDCANCEL, a file dialog is cancelled).
  virtual void unanswered(const std::string& what) = 0;
  // A top-level window has been destroyed. The process may go on with other
  // work before any dialog waits again: what shows it leaves at once.
  virtual void destroyed(Wnd window) {}
};

// The agent of the process. Without one, the first dialog or box that waits
// for the user ends the process with an error naming it; when the setting
// PLOV_USER_SCRIPT names a script file, a ScriptUser runs it.
PLAT_API void SetUserAgent(UserAgent* agent);
// What the run's last message tells the user to do when nobody can answer a
// dialog (a program names its own way round the screen, one sentence).
PLAT_API void SetNoUserAdvice(std::string advice);
PLAT_API UserAgent* GetUserAgent();

// A user action that cannot be done (a missing, hidden or disabled control).
class PLAT_API UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --- What a user can do, through the controls' own messages ------------------------
namespace user {
PLAT_API void Type(Wnd dialog, int id, std::u16string_view text);           // focus, one WM_CHAR per character
PLAT_API void Paste(Wnd dialog, int id, std::u16string_view text);          // focus, replaces the selection
PLAT_API void ClearText(Wnd dialog, int id);                                // select all, then delete
PLAT_API void Click(Wnd dialog, int id);                                    // button, check box, radio button
PLAT_API void SetCheck(Wnd dialog, int id, bool checked);                   // clicks when the state differs
PLAT_API void Select(Wnd dialog, int id, const std::vector<int>& indices);  // list or drop-down list
PLAT_API void DoubleClick(Wnd dialog, int id, int index);
PLAT_API void PressKey(Wnd dialog, int id, unsigned virtualKey);  // a key in a control
PLAT_API void PressDialogKey(Wnd dialog, unsigned virtualKey);    // Return, Escape, F1
PLAT_API void Close(Wnd dialog);                                  // the close box
}  // namespace user

// --- What a user can see -------------------------------------------------------------
namespace inspect {
PLAT_API std::u16string Text(Wnd dialog, int id);
PLAT_API bool Checked(Wnd dialog, int id);
PLAT_API bool Enabled(Wnd dialog, int id);
PLAT_API bool Visible(Wnd dialog, int id);
PLAT_API bool Exists(Wnd dialog, int id);
PLAT_API int Limit(Wnd dialog, int id);
PLAT_API std::vector<std::u16string> Items(Wnd dialog, int id);
PLAT_API std::vector<int> Selection(Wnd dialog, int id);
PLAT_API std::u16string Caption(Wnd dialog);
PLAT_API int TemplateId(Wnd dialog);
}  // namespace inspect

// --- StepUser: a C++ user for tests ------------------------------------------------------
// Steps run strictly in the order they were queued: each idle dialog takes
// the next step, which must be meant for its template; each message box takes
// the next answer; each file dialog the next file choice. Anything out of
// order, or missing, is recorded as a failure and answered as unanswered.
class PLAT_API StepUser : public UserAgent {
 public:
  using Step = std::function<void(Wnd dialog)>;
  StepUser& onDialog(int templateId, Step step);
  StepUser& answer(int button);
  StepUser& chooseFile(std::optional<std::u16string> path);
  // Taken by whichever dialog waits next: serves the desktop until a
  // message has been posted to this process (another process's command);
  // a failure when none comes within timeoutMs.
  StepUser& waitForMessage(int timeoutMs);

  const std::vector<std::string>& failures() const { return failures_; }
  bool finished() const { return next_ == steps_.size(); }

  bool act(Wnd dialog) override;
  std::optional<int> answer(const MessageBoxRecord& box) override;
  FileAnswer chooseFile(const FileDialogRequest& request) override;
  void unanswered(const std::string& what) override;

 private:
  struct Entry {
    enum class Kind { Dialog, Answer, File, Wait } kind;
    int templateId = 0;
    int timeoutMs = 0;
    Step step;
    int button = 0;
    std::optional<std::u16string> path;
    std::string where;  // for failures: the script line, or the step number
  };
  // The next entry when it is of `kind` (for dialogs: for templateId);
  // otherwise records a failure saying what `waiting` found instead.
  const Entry* nextFor(Entry::Kind kind, int templateId, const std::string& waiting);
  std::string nextStepName() const;
  friend class ScriptUser;
  std::vector<Entry> steps_;
  std::size_t next_ = 0;
  std::vector<std::string> failures_;
};

// --- ScriptUser: a user read from a text script -------------------------------------------
// One action a line; dialogs and controls are named by their resource
// numbers. The syntax is described in docs/user-script.md. An error names
// the script line; unanswered dialogs end the process with exit status 3.
class PLAT_API ScriptUser : public UserAgent {
 public:
  // Throws UserError naming the line when the script does not parse. A
  // script in sections ("program NAME") gives each program the lines of its
  // own sections: fromFile takes the running program's file name.
  static std::unique_ptr<ScriptUser> fromFile(const std::u16string& path);
  static std::unique_ptr<ScriptUser> fromText(std::string_view text, std::string name, std::string_view program = {});

  bool act(Wnd dialog) override;
  std::optional<int> answer(const MessageBoxRecord& box) override;
  FileAnswer chooseFile(const FileDialogRequest& request) override;
  void unanswered(const std::string& what) override;

 private:
  StepUser steps_;
};

}  // namespace plat
