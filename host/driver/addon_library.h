// An add-on library loaded by path, with the table its GetFuncTable returned.
#pragma once
#include <optional>
#include <string>

#include "addon_table.h"
#include "plat/system.h"

// The library is unloaded when the object goes; the table lives in it.
struct AddOnLibrary {
  std::string path;
  plat::LibraryHandle library;
  const AddOnTable* table = nullptr;
};

// Loads the library, calls GetFuncTable and checks the table's magic and
// size. On failure returns nothing (the library is unloaded again) and says
// why in `error`.
std::optional<AddOnLibrary> LoadAddOnLibrary(const std::string& path, std::string& error);
