/*
 * Opens a library, asks its GetFuncTable for the add-on table and accepts it only if magic and
 * size match the host's own definition. The checks form one chain, so the table is read only once
 * it is known not to be null. A failed check falls through to the last return, where the local
 * object goes and the library with it.
 */
#include "driver/addon_library.h"

#include "plat/text.h"

std::optional<AddOnLibrary> LoadAddOnLibrary(const std::string& path, std::string& error) {
  AddOnLibrary addOn;
  addOn.path = path;
  addOn.library = plat::LibraryHandle(plat::LoadLibrary(plat::FromUtf8(path)));
  if (!addOn.library) {
    error = path + ": tilläggsbiblioteket kan inte läsas in";
    return std::nullopt;
  }
  auto getFuncTable = reinterpret_cast<GetFuncTableEntry>(plat::GetProcAddress(addOn.library.get(), "GetFuncTable"));
  if (!getFuncTable) {
    error = path + ": biblioteket exporterar ingen GetFuncTable";
  } else if (!(addOn.table = getFuncTable())) {
    error = path + ": GetFuncTable gav ingen tabell";
  } else if (addOn.table->magic != AddOnTableMagic) {
    error = path + ": tilläggstabellen har det magiska talet " + std::to_string(addOn.table->magic) + ", inte " +
            std::to_string(AddOnTableMagic);
  } else if (addOn.table->tableSize != static_cast<std::int32_t>(sizeof(AddOnTable))) {
    error = path + ": tilläggstabellen är på " + std::to_string(addOn.table->tableSize) + " byte, inte " +
            std::to_string(sizeof(AddOnTable));
  } else {
    // The handle leaves with the object, so the library stays loaded and `table` stays valid.
    return addOn;
  }
  return std::nullopt;
}
