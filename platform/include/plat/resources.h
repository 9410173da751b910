// Resources of a module: dialog templates, string tables and bitmaps,
// compiled from the module's resource scripts by the resource compiler
// (platform/rc) and registered under the module's instance when it loads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/types.h"

namespace plat {

// Kinds of controls a dialog template can hold.
enum class ControlKind : std::uint8_t {
  Label,        // LTEXT, CTEXT, RTEXT, static CONTROL
  GroupBox,     // GROUPBOX
  Edit,         // EDITTEXT
  PushButton,   // PUSHBUTTON, DEFPUSHBUTTON (style BS_DEFPUSHBUTTON)
  CheckBox,     // AUTOCHECKBOX, CHECKBOX
  RadioButton,  // AUTORADIOBUTTON, RADIOBUTTON
  ListBox,      // LISTBOX
  ComboBox,     // COMBOBOX (drop-down list)
  Picture       // static control showing a bitmap (SS_BITMAP), text = bitmap id
};

struct ControlTemplate {
  ControlKind kind;
  int id;                // -1 for IDC_STATIC
  const char16_t* text;  // never null
  std::uint32_t style;   // WS_*, ES_*, BS_*, LBS_*, CBS_*, SS_* of plat/window.h and plat/controls.h
  int x, y, cx, cy;      // dialog units
};

struct DialogTemplate {
  int id;
  const char16_t* caption;
  const char16_t* font;
  int pointSize;
  std::uint32_t style;  // WS_*, DS_*
  int x, y, cx, cy;     // dialog units
  const ControlTemplate* controls;
  std::size_t controlCount;
};

struct StringEntry {
  int id;
  const char16_t* text;
};

struct BitmapResource {
  int id;
  const std::uint8_t* data;  // the bytes of the .bmp file
  std::size_t size;
};

struct ResourceTable {
  const DialogTemplate* dialogs;
  std::size_t dialogCount;
  const StringEntry* strings;
  std::size_t stringCount;
  const BitmapResource* bitmaps;
  std::size_t bitmapCount;
};

// Registers a table of the module whose instance is given; lookups search a
// module's tables in the order they were registered. Compiled resources
// register themselves at load time under the instance of the module they
// are linked into.
PLAT_API void RegisterResources(Instance instance, const ResourceTable* table);
PLAT_API void UnregisterResources(Instance instance, const ResourceTable* table);

PLAT_API const DialogTemplate* FindDialogTemplate(Instance instance, int id);
// The ids of every dialog template of the module, ascending.
PLAT_API std::vector<int> DialogTemplateIds(Instance instance);

// Copies string id into buffer (at most bufferChars - 1 characters, always
// terminated when bufferChars > 0). Returns the characters copied; 0 when the
// string does not exist.
PLAT_API int LoadString(Instance instance, int id, char16_t* buffer, int bufferChars);
PLAT_API std::u16string LoadString(Instance instance, int id);

// A decoded bitmap: 32-bit pixels 0xAARRGGBB, rows top to bottom.
struct Bitmap {
  int id = 0;
  int width = 0, height = 0;
  const std::uint32_t* pixels = nullptr;
};
// Null when the module has no such bitmap or its data is not a BMP of an
// uncompressed kind (1, 4, 8, 24 or 32 bits per pixel).
PLAT_API const Bitmap* LoadBitmap(Instance instance, int id);

}  // namespace plat
