// The user read from a plain-text script (docs/user-script.md): each line
// becomes one entry of a StepUser. A script runs unattended, so any failure
// ends the process at once with status 3 and a message naming the line,
// instead of leaving a dialog waiting.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"
#include "plat/system.h"
#include "plat/dialog.h"
#include "plat/text.h"
#include "plat/window.h"

namespace plat {
namespace {

// What is wrong with a line; the caller adds the script and line number.
struct ParseError {
  std::string message;
};

// The quoted flag keeps "5" in quotation marks apart from a bare 5: Line takes the first as a text
// and refuses it as a number.
struct Token {
  std::string text;
  bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Quoted(std::u16string_view text) { return "\"" + ToUtf8(text) + "\""; }

// Blank-separated words and double-quoted strings with \n \t \\ \" escapes.
std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Reached after trailing blanks too, so they add no empty token.
    if (i == line.size()) return tokens;
    Token token;
    // A quotation mark opens a string only at the start of a token; inside a word, as in ab"c, it
    // is an ordinary character.
    if (line[i] != '"') {
      while (i < line.size() && !IsBlank(line[i])) token.text += line[i++];
      tokens.push_back(std::move(token));
      continue;
    }
    token.quoted = true;
    // Starts behind the opening mark. An empty string still gives a token, with empty text and the
    // quoted flag set.
    for (++i;; ++i) {
      if (i == line.size()) throw ParseError{"unterminated string"};
      char c = line[i];
      if (c == '"') break;
      if (c == '\\') {
        // The backslash takes the next character with it, so an escaped quotation mark does not
        // end the string. A backslash at the end of the line has nothing to escape.
        if (++i == line.size()) throw ParseError{"unterminated string"};
        switch (line[i]) {
          case 'n': c = '\n'; break;
          case 't': c = '\t'; break;
          case '\\':
          case '"': c = line[i]; break;
          default: throw ParseError{"unknown escape '\\" + std::string(1, line[i]) + "'"};
        }
      }
      token.text += c;
    }
    // Steps over the closing mark. Two strings without a blank between them are refused rather
    // than joined.
    if (++i < line.size() && !IsBlank(line[i])) throw ParseError{"no blank after a string"};
    tokens.push_back(std::move(token));
  }
}

// The tokens of one line, taken from the left.
class Line {
 public:
  // Needs at least one token, as front() on an empty vector is undefined. fromText ensures this by
  // skipping blank lines before it tokenizes.
  explicit Line(std::vector<Token> tokens) : tokens_(std::move(tokens)) {
    if (tokens_.front().quoted) throw ParseError{"a line starts with an action, not a string"};
  }
  const std::string& action() const { return tokens_.front().text; }
  bool more() const { return next_ < tokens_.size(); }
  // Looks ahead without taking the token. A quoted word does not match, so a file named "cancel"
  // can still be told from the word cancel.
  bool nextIs(const std::string& word) const { return more() && !tokens_[next_].quoted && tokens_[next_].text == word; }

  // The whole token must be a number that fits an int: 12a, +5 and 99999999999 are refused, while
  // -5 is accepted and left to the caller to judge.
  int number(const std::string& what) {
    if (!more() || tokens_[next_].quoted) throw ParseError{needs(what)};
    const std::string& text = tokens_[next_++].text;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw ParseError{"'" + text + "' is not " + what};
    return value;
  }
  std::u16string text() {
    if (!more() || !tokens_[next_].quoted) throw ParseError{needs("a text in double quotes")};
    return FromUtf8(tokens_[next_++].text);
  }
  std::string word(const std::string& what) {
    if (!more() || tokens_[next_].quoted) throw ParseError{needs(what)};
    return tokens_[next_++].text;
  }
  // Called once a line's arguments are taken, so that a surplus one, as in "close 5", is an error
  // instead of being ignored.
  void end() const {
    if (more()) throw ParseError{"unexpected '" + tokens_[next_].text + "'"};
  }

 private:
  std::string needs(const std::string& what) const { return "'" + action() + "' needs " + what; }

  std::vector<Token> tokens_;
  // Token 0 is the action, so the arguments start at 1.
  std::size_t next_ = 1;
};

// A dialog as a whole takes fewer keys than a control: "key 1004 tab" is accepted, "key dialog
// tab" is refused.
unsigned KeyNamed(const std::string& name, bool forDialog) {
  static const std::map<std::string, unsigned> controlKeys = {
      {"delete", VK_DELETE}, {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"up", VK_UP},
      {"down", VK_DOWN},     {"tab", VK_TAB},       {"f1", VK_F1}};
  static const std::map<std::string, unsigned> dialogKeys = {
      {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"f1", VK_F1}};
  const auto& keys = forDialog ? dialogKeys : controlKeys;
  auto key = keys.find(name);
  if (key == keys.end())
    throw ParseError{std::string(forDialog ? "unknown dialog key '" : "unknown key '") + name + "'"};
  return key->second;
}

int ButtonNamed(const std::string& name) {
  static const std::map<std::string, int> buttons = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
  auto button = buttons.find(name);
  if (button == buttons.end()) throw ParseError{"unknown answer '" + name + "'"};
  return button->second;
}

const std::string ControlNumber = "a control number";
constexpr int DefaultWaitSeconds = 10;

// The step of an action line meant for a dialog; the caller checks the end of the line.
StepUser::Step DialogStep(Line& line) {
  // Arguments are read and checked now, but the step runs later, when the dialog waits. The
  // lambdas therefore capture copies, because the Line is gone by then.
  const std::string& action = line.action();
  StepUser::Step step;
  if (action == "type" || action == "paste") {
    int id = line.number(ControlNumber);
    std::u16string text = line.text();
    if (action == "type")
      step = [id, text](Wnd dialog) { user::Type(dialog, id, text); };
    else
      step = [id, text](Wnd dialog) { user::Paste(dialog, id, text); };
  } else if (action == "clear") {
    int id = line.number(ControlNumber);
    step = [id](Wnd dialog) { user::ClearText(dialog, id); };
  } else if (action == "click") {
    int id = line.number(ControlNumber);
    step = [id](Wnd dialog) { user::Click(dialog, id); };
  } else if (action == "check") {
    int id = line.number(ControlNumber);
    std::string state = line.word("on or off");
    if (state != "on" && state != "off") throw ParseError{"'check' takes on or off, not '" + state + "'"};
    bool checked = state == "on";
    step = [id, checked](Wnd dialog) { user::SetCheck(dialog, id, checked); };
  } else if (action == "select") {
    int id = line.number(ControlNumber);
    // The first index is required, the others are optional: "select 1004 0 2" selects items 0 and
    // 2, and "select 1004" is an error.
    std::vector<int> indices = {line.number("an item index")};
    while (line.more()) indices.push_back(line.number("an item index"));
    step = [id, indices](Wnd dialog) { user::Select(dialog, id, indices); };
  } else if (action == "dblclick") {
    int id = line.number(ControlNumber);
    int index = line.number("an item index");
    step = [id, index](Wnd dialog) { user::DoubleClick(dialog, id, index); };
  } else if (action == "key" && line.nextIs("dialog")) {
    line.word("dialog");
    unsigned key = KeyNamed(line.word("a key"), true);
    step = [key](Wnd dialog) { user::PressDialogKey(dialog, key); };
  } else if (action == "key") {
    int id = line.number(ControlNumber);
    unsigned key = KeyNamed(line.word("a key"), false);
    step = [id, key](Wnd dialog) { user::PressKey(dialog, id, key); };
  } else if (action == "close") {
    step = [](Wnd dialog) { user::Close(dialog); };
  } else if (action == "expect") {
    int id = line.number(ControlNumber);
    std::u16string expected = line.text();
    // The text must match exactly. The UserError is thrown while the step runs; StepUser::act
    // catches it and records it as a failure, which then ends the run.
    step = [id, expected](Wnd dialog) {
      std::u16string shown = inspect::Text(dialog, id);
      if (shown != expected)
        throw UserError("control " + std::to_string(id) + " shows " + Quoted(shown) + ", not " + Quoted(expected));
    };
  } else if (action == "expect-box") {
    std::u16string expected = line.text();
    // Compares with the latest box in the journal, so an earlier box is out of reach once another
    // has been shown. The dialog is not used, but the line still needs one, since steps run when a
    // dialog waits.
    step = [expected](Wnd) {
      const auto& boxes = TheJournal().messageBoxes;
      if (boxes.empty()) throw UserError("no message box was shown, not " + Quoted(expected));
      if (boxes.back().text != expected)
        throw UserError("the last message box said " + Quoted(boxes.back().text) + ", not " + Quoted(expected));
    };
  } else {
    throw ParseError{"unknown action '" + action + "'"};
  }
  return step;
}

// A failure after the last line means that what waits is unanswered.
[[noreturn]] void EndRun(const std::string& failure, bool unanswered) {
  std::fprintf(stderr, "error: %s%s\n", unanswered ? "unanswered: " : "", failure.c_str());
  std::fflush(stderr);
  // Leaves from inside the modal loop without unwinding the stack, so no caller gets a chance to
  // go on with the dialog.
  std::exit(3);
}

// Whether a line of the script starts a program's section.
bool HasSections(std::string_view text) {
  // The bound includes text.size(), so a last line without a line break is seen as well; start
  // then becomes size + 1 and ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    const std::string_view raw = text.substr(start, stop - start);
    start = stop + 1;
    const std::size_t first = raw.find_first_not_of(" \t");
    // The word must end after its 7 letters, so "programs" starts no section. The length is
    // compared first, which keeps the index behind it in range.
    if (first != std::string_view::npos && raw.substr(first).starts_with("program") &&
        (raw.size() == first + 7 || raw[first + 7] == ' ' || raw[first + 7] == '\t')) {
      return true;
    }
  }
  return false;
}

// The running program's file name: the one a section must name.
std::string ProgramName() {
  const std::string path = ToUtf8(GetModuleFileName(nullptr));
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
  // name.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::unique_ptr<ScriptUser> ScriptUser::fromFile(const std::u16string& path) {
  std::string name = ToUtf8(path);
  // Binary mode hands the bytes over unchanged; fromText itself removes the carriage return of a
  // CR LF line end.
  std::ifstream in(name, std::ios::binary);
  if (!in) throw UserError("script " + name + " cannot be read");
  std::ostringstream content;
  content << in.rdbuf();
  return fromText(content.str(), name, ProgramName());
}

// Parses the whole script before any step runs. Lines for other programs are checked like the rest
// and then dropped, so a mistake in their sections stops this program too.
std::unique_ptr<ScriptUser> ScriptUser::fromText(std::string_view text, std::string name, std::string_view program) {
  auto user = std::make_unique<ScriptUser>();
  // Entries are added directly instead of through StepUser's own methods, so that a failure names
  // the script line and not a step number.
  std::vector<StepUser::Entry>& entries = user->steps_.steps_;
  std::optional<int> dialog;
  // With sections, only the lines of this program's sections are its own.
  const bool sections = HasSections(text);
  // Three states: no value before the first program line, where actions are refused; then true or
  // false for whether the section is this program's. Without sections it stays true.
  std::optional<bool> ours = sections ? std::nullopt : std::optional<bool>(true);
  int number = 0;
  // The line number is raised in the loop header, so blank lines, comments and lines that end in
  // continue are counted too.
  for (std::size_t start = 0; start <= text.size(); ++number) {
    std::size_t stop = std::min(text.find('\n', start), text.size());
    std::string_view raw = text.substr(start, stop - start);
    start = stop + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos || raw[first] == '#') continue;

    std::string where = "script " + name + " line " + std::to_string(number + 1);
    try {
      Line line(Tokenize(raw));
      const std::string& action = line.action();
      if (action == "program") {
        // The name must equal the program's file name exactly. A program may have several
        // sections, and their steps are joined in script order.
        ours = line.word("a program's name") == program;
        // A dialog number does not carry over into the next section, which must name its own
        // before its first dialog step.
        dialog.reset();
        line.end();
        continue;
      }
      if (!ours) throw ParseError{"'" + action + "' comes before any program line"};
      if (action == "dialog") {
        // Holds for all following dialog steps until the next dialog or program line; answer, wait
        // and file lines neither need nor change it.
        dialog = line.number("a template number");
        line.end();
        continue;
      }
      StepUser::Entry entry{};
      entry.where = where;
      if (action == "answer") {
        entry.kind = StepUser::Entry::Kind::Answer;
        entry.button = ButtonNamed(line.word("ok, cancel, yes or no"));
      } else if (action == "wait") {
        entry.kind = StepUser::Entry::Kind::Wait;
        int seconds = line.more() ? line.number("a number of seconds") : DefaultWaitSeconds;
        // Tested before the conversion to milliseconds, so the product is at most 3600000 and fits
        // an int.
        if (seconds <= 0 || seconds > 3600) throw ParseError{"'wait' takes 1 to 3600 seconds"};
        entry.timeoutMs = seconds * 1000;
      } else if (action == "file") {
        entry.kind = StepUser::Entry::Kind::File;
        // Cancelling leaves the path without a value, which differs from an empty text in
        // quotation marks.
        if (line.nextIs("cancel"))
          line.word("cancel");
        else
          entry.path = line.text();
      } else {
        entry.kind = StepUser::Entry::Kind::Dialog;
        // Parsed before the dialog test, so a misspelled action is reported as unknown even where
        // no dialog line came before.
        entry.step = DialogStep(line);
        if (!dialog) throw ParseError{"'" + action + "' comes before any dialog line"};
        entry.templateId = *dialog;
      }
      line.end();
      if (*ours) entries.push_back(std::move(entry));
    } catch (const ParseError& error) {
      // Adds the script's name and line, which the parsing helpers do not know.
      throw UserError(where + ": " + error.message);
    }
  }
  return user;
}

bool ScriptUser::act(Wnd dialog) {
  // Read before the step is taken: if the last step fails, the queue is finished afterwards, and
  // the failure would wrongly be called unanswered.
  bool ended = steps_.finished();
  // StepUser records a failure before each false result, so back() has an element. EndRun does not
  // return, so true is the sole result here.
  if (!steps_.act(dialog)) EndRun(steps_.failures().back(), ended);
  return true;
}

std::optional<int> ScriptUser::answer(const MessageBoxRecord& box) {
  bool ended = steps_.finished();
  std::optional<int> button = steps_.answer(box);
  // No value means that the queue had ended or that its next step is not an answer; either way the
  // box cannot be closed by the script.
  if (!button) EndRun(steps_.failures().back(), ended);
  return button;
}

UserAgent::FileAnswer ScriptUser::chooseFile(const FileDialogRequest& request) {
  bool ended = steps_.finished();
  FileAnswer choice = steps_.chooseFile(request);
  // A cancelled choice counts as answered, with no path; an unanswered one means that no file step
  // was next.
  if (!choice.answered) EndRun(steps_.failures().back(), ended);
  return choice;
}

void ScriptUser::unanswered(const std::string& what) { EndRun(what, true); }

}  // namespace plat
