// The hold key of a secure print asked in a window, for the person at the
// screen: a masked field, never shown, stored or logged.
#pragma once
#include <optional>
#include <string>

// The key in the ANSI code page; nothing, with the reason, when the person
// cancels.
std::optional<std::string> AskHoldKeyInWindow(std::string& error);
