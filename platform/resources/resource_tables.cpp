// The registered resource tables by module instance. A module may carry
// several (a test program links the add-on's resources beside its own).
#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "plat/resources.h"
#include "resource_tables.h"

namespace plat {
namespace {

// Keeps the resource tables registered for each module instance and finds dialogs, strings and
// bitmaps in them by id. Lookups hand out pointers into the registered tables, not copies, so a
// table must outlive its registration and the use of such pointers. One mutex guards the map; the
// bitmap cache has its own and is cleared only after this one is released, so the two are never
// held together.
struct ModuleTables {
  std::mutex mutex;
  std::unordered_map<Instance, std::vector<const ResourceTable*>> tables;
};

// Never destroyed: modules unregister from their static destructors, which
// may run after this file's statics are gone.
ModuleTables& AllTables() {
  static ModuleTables& instance = *new ModuleTables;
  return instance;
}

// A linear search, so the items need no order; with a count of 0 the range is empty and the result
// null.
template <typename Item>
const Item* FindById(const Item* items, std::size_t count, int id) {
  const Item* end = items + count;
  const Item* found = std::find_if(items, end, [id](const Item& item) { return item.id == id; });
  return found == end ? nullptr : found;
}

// The first resource of that id among the module's tables.
template <typename Item>
const Item* FindInTables(Instance instance, int id, const Item* ResourceTable::*items,
                         std::size_t ResourceTable::*count) {
  ModuleTables& r = AllTables();
  std::lock_guard lock(r.mutex);
  auto tables = r.tables.find(instance);
  if (tables == r.tables.end()) return nullptr;
  for (const ResourceTable* table : tables->second)
    if (const Item* item = FindById(table->*items, table->*count, id)) return item;
  return nullptr;
}

const StringEntry* FindStringEntry(Instance instance, int id) {
  return FindInTables(instance, id, &ResourceTable::strings, &ResourceTable::stringCount);
}

}  // namespace

void RegisterResources(Instance instance, const ResourceTable* table) {
  {
    ModuleTables& r = AllTables();
    std::lock_guard lock(r.mutex);
    auto& tables = r.tables[instance];
    // A table registered twice is listed once, so a single unregistering removes it.
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
  }
  ForgetBitmaps(instance);
}

void UnregisterResources(Instance instance, const ResourceTable* table) {
  {
    ModuleTables& r = AllTables();
    std::lock_guard lock(r.mutex);
    auto tables = r.tables.find(instance);
    if (tables != r.tables.end()) {
      std::erase(tables->second, table);
      // The entry goes with its last table, so an instance stays in the map only while it has one.
      if (tables->second.empty()) r.tables.erase(tables);
    }
  }
  ForgetBitmaps(instance);
}

const DialogTemplate* FindDialogTemplate(Instance instance, int id) {
  return FindInTables(instance, id, &ResourceTable::dialogs, &ResourceTable::dialogCount);
}

std::vector<int> DialogTemplateIds(Instance instance) {
  ModuleTables& r = AllTables();
  std::lock_guard lock(r.mutex);
  std::vector<int> ids;
  auto tables = r.tables.find(instance);
  if (tables == r.tables.end()) return ids;
  for (const ResourceTable* table : tables->second)
    for (std::size_t i = 0; i < table->dialogCount; ++i) ids.push_back(table->dialogs[i].id);
  // unique drops only neighbouring duplicates, hence the sort first: ids 7, 3 from one table and
  // 3, 9 from another give 3, 7, 9.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

const BitmapResource* FindBitmapResource(Instance instance, int id) {
  return FindInTables(instance, id, &ResourceTable::bitmaps, &ResourceTable::bitmapCount);
}

int LoadString(Instance instance, int id, char16_t* buffer, int bufferChars) {
  // Without room for even the terminator the buffer is left untouched.
  if (!buffer || bufferChars <= 0) return 0;
  const StringEntry* entry = FindStringEntry(instance, id);
  std::u16string_view text = entry ? std::u16string_view(entry->text) : std::u16string_view();
  // One place is kept for the terminator: a text of 10 units in a buffer of 5 is cut to 4, and 4
  // is returned. A missing id gives an empty string and 0.
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(bufferChars - 1));
  std::copy_n(text.data(), length, buffer);
  buffer[length] = u'\0';
  return static_cast<int>(length);
}

std::u16string LoadString(Instance instance, int id) {
  const StringEntry* entry = FindStringEntry(instance, id);
  return entry ? std::u16string(entry->text) : std::u16string();
}

}  // namespace plat
