// The hold key of a secure print: a secret, read from standard input or a
// file, never from the command line, and never stored, logged or shown.
#pragma once
#include <optional>
#include <string>

#include "secrets/secret_line.h"

// The device takes a key of exactly this many decimal digits.
constexpr std::size_t HoldKeyDigits = 4;

// The first line of the file ("-": of standard input, typed at the terminal
// with the echo off), four decimal digits. Messages never hold the key.
std::optional<std::string> ReadHoldKey(const std::string& file, const StandardInput& input, std::string& error);

// A key given as text, checked as a read one is; the key, or nothing with
// the reason in `error`.
std::optional<std::string> CheckHoldKey(const std::string& key, std::string& error);
