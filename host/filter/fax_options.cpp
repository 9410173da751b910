#include "filter/fax_options.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Blank text ends here, since substr would throw on npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The plovhost option a queue's option stands for, and how messages name it.
struct Taken {
  std::string option, value, label;
};

std::string Label(const char* name, const std::string& value) { return std::string(name) + "=\"" + value + "\""; }

// The number a taken recipient dials, without blanks and in upper case;
// empty for a speed-dial code.
std::string DialledNumber(const Taken& taken) {
  if (taken.option == "--speed-dial") return {};
  const std::size_t open = taken.value.find('<');
  std::string number = WithoutBlanks(open == std::string::npos ? taken.value : taken.value.substr(open + 1));
  if (open != std::string::npos && !number.empty() && number.back() == '>') number.pop_back();
  for (char& c : number) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return number;
}

// The plovhost options the queue's options stand for, in order. The fax
// number of "phone" that the recipient list names again is faxed once.
std::vector<Taken> CommandLineFor(const OptionMap& options) {
  std::vector<Taken> args;
  if (auto list = options.find(RecipientOptionName); list != options.end()) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = list->second.find(';', start);
      const std::string entry = Trimmed(list->second.substr(start, end - start));
      const std::string label = Label(RecipientOptionName, entry);
      if (entry.starts_with("#")) {
        args.push_back({"--speed-dial", entry.substr(1), label});
      } else if (entry.find('<') != std::string::npos) {
        args.push_back({"--to", entry, label});
      } else if (!entry.empty()) {
        args.push_back({"--to-number", entry, label});
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (auto phone = options.find("phone"); phone != options.end() && !phone->second.empty()) {
    const auto prefix = options.find("faxPrefix");
    const Taken taken{"--to-number", (prefix != options.end() ? prefix->second : "") + phone->second,
                      Label("phone", phone->second)};
    const bool named = std::any_of(args.begin(), args.end(),
                                   [&](const Taken& other) { return DialledNumber(other) == DialledNumber(taken); });
    if (!named) args.insert(args.begin(), taken);
  }
  if (auto delay = options.find(DelayOptionName); delay != options.end()) {
    args.push_back({"--delay", delay->second, Label(DelayOptionName, delay->second)});
  }
  return args;
}

}  // namespace

bool FaxRequestFromOptions(const OptionMap& options, FaxRequest& request, std::string& error) {
  for (const Taken& taken : CommandLineFor(options)) {
    const std::vector<std::string> args = {taken.option, taken.value};
    std::size_t i = 0;
    const std::size_t before = request.recipients.size();
    if (TakeRecipientOption(args, i, request, error) != RecipientOption::Taken) {
      // Named as the job named it, not as plovhost's option.
      const std::string asOption = taken.option + " \"" + taken.value + "\": ";
      error = taken.label + ": " + (error.starts_with(asOption) ? error.substr(asOption.size()) : error);
      return false;
    }
    if (request.recipients.size() > before) request.recipients.back().option = taken.label;
  }
  return CheckFaxRequest(request, error);
}
