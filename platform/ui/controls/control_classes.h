// Internal: the classes of the standard controls, made by the factory, and
// what they share.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plat/text.h"
#include "window_system.h"

namespace plat::detail {

std::unique_ptr<WindowClass> CreateLabelClass();
std::unique_ptr<WindowClass> CreateEditClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreatePushButtonClass();
// Check boxes and radio buttons.
std::unique_ptr<WindowClass> CreateCheckButtonClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreateListBoxClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreateComboBoxClass(std::uint32_t style);

// The BS_* kind of a button in its style.
constexpr std::uint32_t ButtonTypeMask = 0x0Fu;

// Notifies the dialog of a control that may have been destroyed by an earlier
// notification; a control must not touch its own state after notifying.
inline void NotifyIfAlive(Wnd control, unsigned code) {
  if (const Window* window = Find(control)) NotifyParent(*window, code);
}

// Text passed in lParam; a null pointer is the empty text.
inline std::u16string_view TextArg(LParam lParam) {
  const auto* text = reinterpret_cast<const char16_t*>(lParam);
  return text ? std::u16string_view(text) : std::u16string_view();
}

// An index passed in wParam, where -1 has a meaning of its own.
inline int IndexArg(WParam wParam) { return static_cast<int>(static_cast<LParam>(wParam)); }

}  // namespace plat::detail
