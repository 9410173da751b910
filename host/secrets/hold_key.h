// The hold key of a secure print: a secret, read from standard input or a
// file, never from the command line, and never stored, logged or shown.
#pragma once
#include <optional>
#include <string>

#include "secrets/secret_line.h"

constexpr std::size_t HoldKeyMaxChars = 4;

// The first line of the file ("-": of standard input, typed at the terminal
// with the echo off). 1 to 4 characters, none of them a control character or
// a double quote. Messages never hold the key.
std::optional<std::string> ReadHoldKey(const std::string& file, const StandardInput& input, std::string& error);

// A key given in UTF-8, checked as a read one is; the key in the ANSI code
// page, or nothing with the reason in `error`.
std::optional<std::string> CheckHoldKey(const std::string& key, std::string& error);
