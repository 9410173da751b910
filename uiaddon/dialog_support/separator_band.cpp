/*
 * Stretches the separator bitmap over the full client width at a height given as a fraction, and
 * draws nothing if the bitmap cannot be loaded.
 */
#include "dialog_support/separator_band.h"

#include "frame/module_instance.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"

namespace {
constexpr int BandHeight = 5;
}  // namespace

void DrawSeparatorBand(plat::Wnd dialog, int numerator, int denominator) {
  const plat::Bitmap* bitmap = plat::LoadBitmap(moduleInstance, IDB_SEPARATOR);
  if (!bitmap) return;
  const plat::Rect client = plat::GetClientRect(dialog);
  // Multiplying first keeps the fraction: 300 * 2 / 3 gives 200, whereas 2 / 3 alone would be 0 in
  // integers.
  const int top = client.height() * numerator / denominator;
  plat::DrawBitmap(dialog, bitmap, plat::Rect{0, 0, bitmap->width, bitmap->height},
                   plat::Rect{client.left, top, client.right, top + BandHeight});
}
