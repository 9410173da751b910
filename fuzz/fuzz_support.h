// What every fuzz target shares: a scratch Windows directory that lives for
// the whole run, the input written as a file there, and a user who answers
// every message box with its safe button and cancels every file dialog.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Creates the scratch directory on the first call (in TMPDIR, else /tmp),
// makes it the Windows directory and sets the ANSI code page 1252.
const std::string& ScratchDirectory();
std::u16string ScratchPath(const std::string& name);
// Writes the bytes to the file, replacing it.
void WriteInput(const std::u16string& path, const std::uint8_t* data, std::size_t size);
// Installs the quiet user and empties the journal, which would otherwise
// grow with every input.
void UseQuietUser();
