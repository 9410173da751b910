#include "driver/addon_library.h"

#include "plat/text.h"

std::optional<AddOnLibrary> LoadAddOnLibrary(const std::string& path, std::string& error) {
  AddOnLibrary addOn;
  addOn.path = path;
  addOn.library = plat::LibraryHandle(plat::LoadLibrary(plat::FromUtf8(path)));
  if (!addOn.library) {
    error = path + ": the add-on library cannot be loaded";
    return std::nullopt;
  }
  auto getFuncTable = reinterpret_cast<GetFuncTableEntry>(plat::GetProcAddress(addOn.library.get(), "GetFuncTable"));
  if (!getFuncTable) {
    error = path + ": the library exports no GetFuncTable";
  } else if (!(addOn.table = getFuncTable())) {
    error = path + ": GetFuncTable returned no table";
  } else if (addOn.table->magic != AddOnTableMagic) {
    error = path + ": the add-on table has magic " + std::to_string(addOn.table->magic) +
            ", not " + std::to_string(AddOnTableMagic);
  } else if (addOn.table->tableSize != static_cast<std::int32_t>(sizeof(AddOnTable))) {
    error = path + ": the add-on table is " + std::to_string(addOn.table->tableSize) +
            " bytes, not " + std::to_string(sizeof(AddOnTable));
  } else {
    return addOn;
  }
  return std::nullopt;
}
