// An add-on library loaded by path, with the table its GetFuncTable returned.
#pragma once
#include <optional>
#include <string>

#include "addon_table.h"
#include "plat/system.h"

struct AddOnLibrary {
  std::string path;
  plat::Library library = nullptr;
  const AddOnTable* table = nullptr;
};

// Loads the library, calls GetFuncTable and checks the table's magic and
// size. On failure returns nothing and says why in `error`.
std::optional<AddOnLibrary> LoadAddOnLibrary(const std::string& path, std::string& error);
void UnloadAddOnLibrary(AddOnLibrary& addOn);
