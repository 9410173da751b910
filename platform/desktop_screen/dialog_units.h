// Dialog units to pixels with the template's font: a base unit is the
// font's average character width and its height; a dialog unit is a quarter
// of the width and an eighth of the height.
#pragma once
#include <QFont>
#include <QRect>

#include "plat/resources.h"

namespace screen {

struct DialogUnits {
  QFont font;
  int baseX = 6, baseY = 13;
  QRect toPixels(int x, int y, int cx, int cy) const;
  int x(int units) const;
  int y(int units) const;
};

// The font of a template (its point size at 96 dots per inch, the desktop's
// sans-serif face for the dialog faces of the original system).
DialogUnits UnitsFor(const plat::DialogTemplate& dialogTemplate);

}  // namespace screen
