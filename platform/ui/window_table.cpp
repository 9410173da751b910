// The window table: handles are increasing numbers, never reused.
#include <map>

#include "window_system.h"

namespace plat::detail {
namespace {

struct Table {
  std::map<Wnd, std::unique_ptr<Window>> windows;
  // Add increments before use, so NoWnd itself is not handed out.
  Wnd lastHandle = NoWnd;
  // Removed while a message was being handled; freed when none is.
  std::vector<std::unique_ptr<Window>> retired;
  int deliveries = 0;
};

Table& WindowTable() {
  static Table instance;
  return instance;
}

}  // namespace

Window* Find(Wnd wnd) {
  auto& windows = WindowTable().windows;
  auto it = windows.find(wnd);
  return it == windows.end() ? nullptr : it->second.get();
}

Wnd Add(std::unique_ptr<Window> window) {
  Table& t = WindowTable();
  Wnd handle = ++t.lastHandle;
  window->handle = handle;
  t.windows.emplace(handle, std::move(window));
  return handle;
}

// The window leaves the table at once, so Find returns nullptr for it even while a running handler
// still uses the object. With no delivery active, the local owner frees it on return. An unknown
// handle is ignored.
void Remove(Wnd wnd) {
  Table& t = WindowTable();
  auto it = t.windows.find(wnd);
  if (it == t.windows.end()) return;
  std::unique_ptr<Window> window = std::move(it->second);
  t.windows.erase(it);
  if (t.deliveries > 0) t.retired.push_back(std::move(window));
}

std::vector<Wnd> AllWindows() {
  std::vector<Wnd> handles;
  // The map iterates by ascending handle, which is creation order because handles only grow.
  for (const auto& entry : WindowTable().windows) handles.push_back(entry.first);
  return handles;
}

DeliveryScope::DeliveryScope() { ++WindowTable().deliveries; }

DeliveryScope::~DeliveryScope() {
  // Only the outermost scope frees: an inner one ending at depth 2 leaves 1 and keeps the retired
  // windows.
  Table& t = WindowTable();
  if (--t.deliveries == 0) t.retired.clear();
}

}  // namespace plat::detail
