// Painting: what a window draws is recorded in the journal.
#include "plat/agent.h"
#include "plat/shell.h"
#include "plat/window.h"

namespace plat {

void DrawBitmap(Wnd wnd, const Bitmap* bitmap, Rect source, Rect target) {
  if (!bitmap) return;
  TheJournal().drawings.push_back({wnd, bitmap->id, source, target});
}

void UpdateWindow(Wnd wnd) { SendMessage(wnd, WM_PAINT, 0, 0); }

}  // namespace plat
