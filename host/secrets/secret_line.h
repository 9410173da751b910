// A secret (the hold key, a password) is never taken from the command line:
// it is the first line of a file or of standard input, and at a terminal it
// is typed after a prompt with the echo off. It is never echoed or logged.
#pragma once
#include <istream>
#include <optional>
#include <ostream>
#include <string>

struct StandardInput {
  std::istream& stream;
  int terminal = -1;                // its descriptor when it is a terminal
  std::ostream* prompts = nullptr;  // standard error
};

// file "-": standard input. Nothing, with a message in `error` that never
// holds the secret, when there is no line to read, or when a file holds
// more than that one line (with or without its line end).
std::optional<std::string> ReadSecretLine(const std::string& file, const StandardInput& input,
                                          const std::string& prompt, std::string& error);

// Writes the prompt, reads one line from the terminal `fd` with its echo off
// and puts the terminal back as it was (also when the user interrupts).
std::optional<std::string> ReadFromTerminal(int fd, std::ostream& prompts, const std::string& prompt);
