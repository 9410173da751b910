#include "dialog_units.h"

#include <QFontMetrics>

#include <map>

namespace screen {
namespace {

// The average character width as the original system measures it: the 52
// letters, halved and rounded.
int AverageCharWidth(const QFontMetrics& metrics) {
  int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return (width / 26 + 1) / 2;
}

}  // namespace

int DialogUnits::x(int units) const { return units * baseX / 4; }
int DialogUnits::y(int units) const { return units * baseY / 8; }

QRect DialogUnits::toPixels(int ux, int uy, int cx, int cy) const {
  return QRect(QPoint(x(ux), y(uy)), QPoint(x(ux + cx) - 1, y(uy + cy) - 1));
}

DialogUnits UnitsFor(const plat::DialogTemplate& dialogTemplate) {
  // Measured once a point size: every dialog asks again.
  static std::map<int, DialogUnits> measured;
  int points = dialogTemplate.pointSize > 0 ? dialogTemplate.pointSize : 8;
  auto [it, added] = measured.try_emplace(points);
  DialogUnits& units = it->second;
  if (added) {
    units.font = QFont(QStringLiteral("Sans Serif"));
    units.font.setStyleHint(QFont::SansSerif);
    units.font.setPixelSize((points * 96 + 36) / 72);
    // Set letter by letter, without kerning, as the original system sets a
    // dialog's texts; the templates' Latin texts need no shaping either, the
    // costliest step of laying out every text a dialog paints.
    units.font.setKerning(false);
    units.font.setStyleStrategy(QFont::PreferNoShaping);
    QFontMetrics metrics(units.font);
    units.baseX = AverageCharWidth(metrics);
    units.baseY = metrics.height();
  }
  return units;
}

}  // namespace screen
