// Picks the class of a control from its template entry.
#include "control_classes.h"
#include "plat/controls.h"

namespace plat::detail {

std::unique_ptr<WindowClass> CreateControlClass(const ControlTemplate& entry) {
  switch (entry.kind) {
    case ControlKind::Edit: return CreateEditClass(entry.style);
    case ControlKind::PushButton: return CreatePushButtonClass();
    case ControlKind::CheckBox:
    // Both kinds share one class, which tells them apart by the button type in the style.
    case ControlKind::RadioButton: return CreateCheckButtonClass(entry.style);
    case ControlKind::ListBox: return CreateListBoxClass(entry.style);
    case ControlKind::ComboBox: return CreateComboBoxClass(entry.style);
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Picture: break;
  }
  // Placed after the switch so that a kind matching no case still gets a class: the result is
  // never null. Labels, group boxes and pictures need only their text.
  return CreateLabelClass();
}

}  // namespace plat::detail
