// The statements of a resource script: #define, STRINGTABLE, DIALOG(EX) with
// its controls, and BITMAP.
#include "parser.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "lexer.h"
#include "plat/controls.h"
#include "style_names.h"

namespace plovrc {
namespace {

using plat::ControlKind;

// Parses a script by recursive descent over a window of two tokens, the current one and the one
// after it. parse() takes the statements in order: defines, including those from headers, go into
// a symbol table, while string tables, dialogs and bitmaps are added to the Script that is
// returned. A symbol must therefore be defined above its first use. Keywords match in either case,
// but symbols match exactly as written. The first fault throws a CompileError with a line of the
// script, and no partial result comes back.
bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The control statements that name their kind, with their default styles
// (the style a script gives is OR-ed with these).
struct ControlStatement {
  std::string_view keyword;
  ControlKind kind;
  // Tells control() whether a string and a comma come before the id. `LTEXT "Name", 101, ...` has
  // them, `EDITTEXT 101, ...` does not.
  bool hasText;
  std::uint32_t style;
};
constexpr std::uint32_t ChildStyle = plat::WS_CHILD | plat::WS_VISIBLE;
// Keywords are compared whole, so the order of the rows has no effect.
constexpr ControlStatement ControlStatements[] = {
    {"LTEXT", ControlKind::Label, true, ChildStyle | plat::WS_GROUP | plat::SS_LEFT},
    {"CTEXT", ControlKind::Label, true, ChildStyle | plat::WS_GROUP | plat::SS_CENTER},
    {"RTEXT", ControlKind::Label, true, ChildStyle | plat::WS_GROUP | plat::SS_RIGHT},
    {"GROUPBOX", ControlKind::GroupBox, true, ChildStyle | plat::BS_GROUPBOX},
    {"EDITTEXT", ControlKind::Edit, false, ChildStyle | plat::WS_TABSTOP | plat::WS_BORDER | plat::ES_LEFT},
    {"PUSHBUTTON", ControlKind::PushButton, true, ChildStyle | plat::WS_TABSTOP | plat::BS_PUSHBUTTON},
    {"DEFPUSHBUTTON", ControlKind::PushButton, true, ChildStyle | plat::WS_TABSTOP | plat::BS_DEFPUSHBUTTON},
    {"CHECKBOX", ControlKind::CheckBox, true, ChildStyle | plat::WS_TABSTOP | plat::BS_CHECKBOX},
    {"AUTOCHECKBOX", ControlKind::CheckBox, true, ChildStyle | plat::WS_TABSTOP | plat::BS_AUTOCHECKBOX},
    {"RADIOBUTTON", ControlKind::RadioButton, true, ChildStyle | plat::WS_TABSTOP | plat::BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", ControlKind::RadioButton, true, ChildStyle | plat::WS_TABSTOP | plat::BS_AUTORADIOBUTTON},
    {"LISTBOX", ControlKind::ListBox, false, ChildStyle | plat::WS_TABSTOP | plat::WS_BORDER | plat::LBS_NOTIFY},
    {"COMBOBOX", ControlKind::ComboBox, false, ChildStyle | plat::WS_TABSTOP},
};

// Load and memory options of old scripts; they mean nothing here.
constexpr std::string_view MemoryOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",     "PURE",
                                              "IMPURE",      "PRELOAD",  "LOADONCALL"};

// The kind of a CONTROL statement, from its class and the type bits of its style.
ControlKind KindOfClass(std::string_view className, std::uint32_t style, int line) {
  if (SameWord(className, "Static")) {
    // The low five bits hold the static control's type. The mask drops the flags above them, which
    // may be combined with any type.
    return (style & 0x1F) == plat::SS_BITMAP ? ControlKind::Picture : ControlKind::Label;
  }
  if (SameWord(className, "Button")) {
    // Here the type is in the low four bits. Types without a case, BS_DEFPUSHBUTTON among them,
    // become push buttons.
    switch (style & 0x0F) {
      case plat::BS_GROUPBOX: return ControlKind::GroupBox;
      case plat::BS_CHECKBOX:
      case plat::BS_AUTOCHECKBOX: return ControlKind::CheckBox;
      case plat::BS_RADIOBUTTON:
      case plat::BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
      default: return ControlKind::PushButton;
    }
  }
  if (SameWord(className, "Edit")) return ControlKind::Edit;
  if (SameWord(className, "ListBox")) return ControlKind::ListBox;
  if (SameWord(className, "ComboBox")) return ControlKind::ComboBox;
  throw CompileError(line, "unknown control class '" + std::string(className) + "'");
}

std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::Name: return "'" + token.name + "'";
    case TokenKind::Number: return "number " + std::to_string(token.number);
    case TokenKind::String: return "a string";
    case TokenKind::Comma: return "','";
    case TokenKind::Bar: return "'|'";
    case TokenKind::Minus: return "'-'";
    case TokenKind::OpenBrace: return "'{'";
    case TokenKind::CloseBrace: return "'}'";
    case TokenKind::Define: return "#define";
    case TokenKind::Include: return "#include";
    case TokenKind::End: return "the end of the file";
  }
  return {};
}

// The numbers every script may name without defining them.
const std::map<std::string_view, std::int64_t> KnownIds = {{"IDC_STATIC", -1}, {"IDOK", 1}, {"IDCANCEL", 2}};

class Parser {
 public:
  // The first two tokens are read here, so even constructing the parser can throw. The lexer only
  // views the source, which must outlive the parser.
  Parser(std::string_view source, const std::filesystem::path& folder)
      : lexer_(source), folder_(folder), current_(lexer_.next()), following_(lexer_.next()) {}

  Script parse() {
    while (current_.kind != TokenKind::End) {
      if (current_.kind == TokenKind::Define) {
        // A later #define of the same name replaces the earlier value for the statements that
        // follow. Defines are accepted only between statements; inside a block the token is a
        // syntax error.
        symbols_[current_.name] = current_.number;
        advance();
      } else if (current_.kind == TokenKind::Include) {
        includeDefines(folder_, current_.name, current_.line);
        advance();
      } else if (isWord("STRINGTABLE")) {
        advance();
        stringTable();
      } else {
        resource();
      }
    }
    // Moves the result out of the member, so a parser is good for one run.
    return std::move(script_);
  }

 private:
  void advance() {
    // The lexer works one token ahead, so a malformed token is reported when it becomes
    // following_, before the current one has been used.
    current_ = std::move(following_);
    following_ = lexer_.next();
  }

  // An included header shared with the C++ code: only its #define lines
  // count, and it may hold nothing else that the script would take as
  // resources. Names resolve against the including file's folder; headers
  // may include headers, a few levels deep.
  static constexpr int MaxIncludeDepth = 8;
  void includeDefines(const std::filesystem::path& folder, const std::string& name, int line, int depth = 0) {
    const std::filesystem::path path = folder / name;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path))
      throw CompileError(line, "cannot read included file '" + name + "'");
    const std::string source{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
      Lexer header(source);
      for (Token token = header.next(); token.kind != TokenKind::End; token = header.next()) {
        if (token.kind == TokenKind::Define) {
          symbols_[token.name] = token.number;
        } else if (token.kind == TokenKind::Include && depth < MaxIncludeDepth) {
          includeDefines(path.parent_path(), token.name, token.line, depth + 1);
        } else {
          throw CompileError(token.line, "only #define lines are read, found " + Describe(token));
        }
      }
    } catch (const CompileError& error) {
      throw CompileError(line,
                         "in included file '" + name + "', line " + std::to_string(error.line) + ": " + error.what());
    }
  }

  [[noreturn]] void fail(const std::string& message) const { throw CompileError(current_.line, message); }

  bool isWord(std::string_view word) const { return current_.kind == TokenKind::Name && SameWord(current_.name, word); }
  // BEGIN and '{' are interchangeable, as are END and '}', and a block may mix the two styles.
  bool isOpen() const { return current_.kind == TokenKind::OpenBrace || isWord("BEGIN"); }
  bool isClose() const { return current_.kind == TokenKind::CloseBrace || isWord("END"); }

  void expect(TokenKind kind, std::string_view what) {
    // The wanted token is consumed. Its value, if needed, must be taken from current_ before the
    // call.
    if (current_.kind != kind) fail("expected " + std::string(what) + " but found " + Describe(current_));
    advance();
  }
  void expectComma() { expect(TokenKind::Comma, "','"); }
  bool skipComma() {
    // Statements use the result to see whether an optional trailing part follows.
    if (current_.kind != TokenKind::Comma) return false;
    advance();
    return true;
  }
  void open() {
    if (!isOpen()) fail("expected BEGIN but found " + Describe(current_));
    advance();
  }
  // True at the END of a block; a block left open is a fault.
  bool atClose() {
    // Tested first, so that a file ending inside a block is reported as a missing END and not as a
    // bad entry.
    if (current_.kind == TokenKind::End) fail("missing END");
    if (!isClose()) return false;
    advance();
    return true;
  }
  std::u16string string() {
    if (current_.kind != TokenKind::String) fail("expected a string but found " + Describe(current_));
    // Moved out before advance(), which overwrites current_.
    std::u16string text = std::move(current_.text);
    advance();
    return text;
  }
  void skipMemoryOptions() {
    while (std::any_of(std::begin(MemoryOptions), std::end(MemoryOptions),
                       [this](std::string_view option) { return isWord(option); })) {
      advance();
    }
  }

  // One term of a number or style: [-] number | #define name | IDC_STATIC, IDOK,
  // IDCANCEL | style name.
  std::int64_t term(std::string_view what) {
    // The parameter only words the error messages. Names are looked up in the script's symbols,
    // then in KnownIds, then among the styles, so a #define can shadow both others.
    bool negative = current_.kind == TokenKind::Minus;
    if (negative) advance();
    std::int64_t value;
    if (current_.kind == TokenKind::Number) {
      value = current_.number;
    } else if (current_.kind == TokenKind::Name) {
      if (auto symbol = symbols_.find(current_.name); symbol != symbols_.end()) {
        value = symbol->second;
      } else if (auto known = KnownIds.find(current_.name); known != KnownIds.end()) {
        value = known->second;
      } else if (auto style = FindStyle(current_.name)) {
        value = *style;
      } else {
        // fail() does not return, so value is set on every path that reaches the end.
        fail("unknown " + std::string(what) + " '" + current_.name + "'");
      }
    } else {
      fail("expected a " + std::string(what) + " but found " + Describe(current_));
    }
    advance();
    return negative ? -value : value;
  }

  // Terms joined by '|'.
  int number() {
    std::int64_t value = term("symbol");
    while (current_.kind == TokenKind::Bar) {
      advance();
      value |= term("symbol");
    }
    // Keeps the low 32 bits and reads them as signed: IDC_STATIC stays -1, and 0xFFFFFFFF becomes
    // -1 too.
    return static_cast<int>(static_cast<std::uint32_t>(value));
  }

  // Style names and numbers joined by '|', OR-ed into the given default;
  // `NOT X` clears X instead.
  std::uint32_t style(std::uint32_t value) {
    // Terms take effect from left to right, and NOT covers just the one after it. Starting from
    // 0x6, `NOT 0x2 | 0x1` first gives 0x4 and then 0x5.
    for (;;) {
      bool clear = isWord("NOT");
      if (clear) advance();
      auto bits = static_cast<std::uint32_t>(term("style"));
      value = clear ? value & ~bits : value | bits;
      if (current_.kind != TokenKind::Bar) return value;
      advance();
    }
  }

  void stringTable() {
    skipMemoryOptions();
    open();
    while (!atClose()) {
      // Taken before the id is consumed, so that a duplicate is reported at the entry's own line.
      int line = current_.line;
      int id = number();
      // The comma between id and text is optional.
      skipComma();
      std::u16string text = string();
      // All STRINGTABLE blocks add to one list, so an id must be unique across the whole script
      // and not just within its block.
      if (std::any_of(script_.strings.begin(), script_.strings.end(), [id](const String& s) { return s.id == id; })) {
        throw CompileError(line, "duplicate string id " + std::to_string(id));
      }
      script_.strings.push_back({id, std::move(text)});
    }
  }

  void resource() {
    // A name that starts a statement is a keyword unless a resource type
    // follows it: then it is an id, and an undefined one is named as such.
    bool typeFollows = following_.kind == TokenKind::Name &&
                       (SameWord(following_.name, "DIALOG") || SameWord(following_.name, "DIALOGEX") ||
                        SameWord(following_.name, "BITMAP"));
    // With FOO undefined, `FOO 1` stops here as an unknown keyword, while `FOO DIALOG` goes on to
    // number(), which reports an unknown symbol. IDOK before a type also gets past this test and
    // is resolved there.
    if (current_.kind == TokenKind::Name && !symbols_.count(current_.name) && !typeFollows) {
      fail("unknown keyword '" + current_.name + "'");
    }
    int line = current_.line;
    int id = number();
    if (current_.kind != TokenKind::Name) fail("expected DIALOG or BITMAP but found " + Describe(current_));
    // Looks only in the list it is given, so a dialog and a bitmap may share an id. It runs before
    // the body is parsed, and reports the line where the statement began.
    auto duplicate = [&](const auto& list, std::string_view what) {
      if (std::any_of(list.begin(), list.end(), [id](const auto& item) { return item.id == id; })) {
        throw CompileError(line, "duplicate " + std::string(what) + " id " + std::to_string(id));
      }
    };
    if (isWord("DIALOG") || isWord("DIALOGEX")) {
      duplicate(script_.dialogs, "dialog");
      advance();
      dialog(id);
    } else if (isWord("BITMAP")) {
      duplicate(script_.bitmaps, "bitmap");
      advance();
      bitmap(id);
    } else {
      fail("unknown keyword '" + current_.name + "'");
    }
  }

  void bitmap(int id) {
    skipMemoryOptions();
    // Saved first, because string() moves on to the next token, which may be on a later line.
    int line = current_.line;
    const std::filesystem::path name(string());
    script_.bitmaps.push_back({id, readBitmap(name, line)});
  }

  // Bitmaps lie in the script's folder or below it, so that a script can
  // embed nothing else of the machine it is compiled on.
  std::vector<std::uint8_t> readBitmap(const std::filesystem::path& name, int line) const {
    const std::string shown = "'" + name.string() + "'";
    if (name.empty()) throw CompileError(line, "the bitmap file name is empty");
    // An absolute name has to be refused here, since joining it to the folder with '/' would
    // discard the folder.
    bool outside = name.has_root_path();
    // A ".." in any position is refused, even in a name such as "a/../b.bmp" that leads back into
    // the folder.
    for (const std::filesystem::path& part : name) outside = outside || part == "..";
    if (outside) throw CompileError(line, "bitmap file " + shown + " is outside the script's folder");
    const std::filesystem::path path = folder_ / name;
    std::error_code error;
    // The overload with an error code does not throw. A path that cannot be examined goes on to
    // the open below and fails there.
    if (std::filesystem::is_directory(path, error))
      throw CompileError(line, "cannot read bitmap file " + shown + ": it is a folder");
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    try {
      bytes.assign(std::istreambuf_iterator<char>(file), {});
    } catch (const std::ios_base::failure&) {
      // A read error may surface as an exception from the stream buffer. Setting badbit sends it
      // to the same message as a file that did not open.
      file.setstate(std::ios::badbit);
    }
    if (!file.is_open() || file.bad()) throw CompileError(line, "cannot read bitmap file " + shown);
    return bytes;
  }

  void dialog(int id) {
    skipMemoryOptions();
    Dialog dialog{};
    dialog.id = id;
    dialog.x = number();
    expectComma();
    dialog.y = number();
    expectComma();
    dialog.cx = number();
    expectComma();
    dialog.cy = number();
    // Parsed to get past it; the value is not kept.
    if (skipComma()) number();  // help id
    // Without a STYLE statement a dialog is a bordered popup with a close box.
    dialog.style = plat::WS_POPUP | plat::WS_BORDER | plat::WS_SYSMENU;
    bool hasCaption = false, hasFont = false;
    // The statements before BEGIN may come in any order, and a repeated one replaces the earlier
    // value.
    while (!isOpen()) {
      if (isWord("STYLE")) {
        advance();
        // Starts from 0, so an explicit STYLE replaces the default style instead of adding to it.
        dialog.style = style(0);
      } else if (isWord("EXSTYLE")) {
        advance();
        // The extended style is read for its syntax only and then dropped.
        style(0);
      } else if (isWord("CAPTION")) {
        advance();
        dialog.caption = string();
        hasCaption = true;
      } else if (isWord("FONT")) {
        advance();
        dialog.pointSize = number();
        expectComma();
        dialog.font = string();
        // Each of the three values is optional, but one can be given only if those before it are.
        for (int extra = 0; extra < 3 && skipComma(); ++extra) number();  // weight, italic, charset
        hasFont = true;
      } else if (current_.kind == TokenKind::Name) {
        fail("unknown keyword '" + current_.name + "'");
      } else {
        fail("expected BEGIN but found " + Describe(current_));
      }
    }
    // Added after the loop, because a STYLE that follows CAPTION or FONT would otherwise wipe
    // these bits out.
    if (hasCaption) dialog.style |= plat::WS_CAPTION;
    if (hasFont) dialog.style |= plat::DS_SETFONT;
    open();
    while (!atClose()) dialog.controls.push_back(control());
    // Added once the block is closed, so an unfinished dialog never enters the script.
    script_.dialogs.push_back(std::move(dialog));
  }

  void rectangle(Control& control) {
    // No comma is consumed after the last number. The callers test for one to see whether optional
    // parts follow.
    control.x = number();
    expectComma();
    control.y = number();
    expectComma();
    control.cx = number();
    expectComma();
    control.cy = number();
  }

  Control control() {
    if (current_.kind != TokenKind::Name) fail("expected a control but found " + Describe(current_));
    if (isWord("CONTROL")) {
      advance();
      return genericControl();
    }
    // isWord compares the whole keyword, so PUSHBUTTON does not match DEFPUSHBUTTON.
    auto statement = std::find_if(std::begin(ControlStatements), std::end(ControlStatements),
                                  [this](const ControlStatement& s) { return isWord(s.keyword); });
    if (statement == std::end(ControlStatements)) fail("unknown keyword '" + current_.name + "'");
    advance();
    Control control{};
    control.kind = statement->kind;
    if (statement->hasText) {
      control.text = string();
      expectComma();
    }
    control.id = number();
    expectComma();
    rectangle(control);
    control.style = statement->style;
    if (skipComma()) {
      // Begins with the statement's default, so the script can add bits or remove a default one
      // with NOT. Without this part the default stands.
      control.style = style(control.style);
      if (skipComma()) style(0);  // extended style
    }
    return control;
  }

  // CONTROL text, id, class, style, x, y, cx, cy [, exstyle]. The text of a
  // picture is the id of its bitmap, which may be written as a number.
  Control genericControl() {
    Control control{};
    // An unknown class is reported only after the whole statement has been read, so the line is
    // kept from its start.
    int line = current_.line;
    if (current_.kind == TokenKind::String) {
      control.text = string();
    } else {
      // A numeric text is stored as decimal digits, so a bitmap id of 101 becomes the string
      // "101".
      for (char c : std::to_string(number())) control.text += static_cast<char16_t>(c);
    }
    expectComma();
    control.id = number();
    expectComma();
    std::u16string className = string();
    expectComma();
    // Unlike the named statements, CONTROL has its style before the rectangle, and it is required.
    control.style = style(plat::WS_CHILD | plat::WS_VISIBLE);
    expectComma();
    rectangle(control);
    if (skipComma()) style(0);  // extended style
    std::string narrowClass;
    // A character outside ASCII becomes '?', which occurs in no class name, so such a class is
    // reported as unknown.
    for (char16_t c : className) narrowClass += c < 0x80 ? static_cast<char>(c) : '?';
    // Comes last because the kind depends on both the class and the finished style.
    control.kind = KindOfClass(narrowClass, control.style, line);
    return control;
  }

  // Members are initialised in the order declared here: lexer_ must precede the two tokens, and
  // current_ must precede following_ to receive the first one.
  Lexer lexer_;
  std::filesystem::path folder_;
  Token current_;
  Token following_;
  // Owns its keys, because the token a name came from is overwritten by advance().
  std::map<std::string, std::int64_t> symbols_;
  Script script_;
};

}  // namespace

// The folder is the base for #include and bitmap names. The source has to stay valid only for the
// duration of the call, as the parser is a temporary.
Script Parse(std::string_view source, const std::filesystem::path& scriptFolder) {
  return Parser(source, scriptFolder).parse();
}

}  // namespace plovrc
