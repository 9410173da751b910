// The toolkit's texts that its own Swedish catalogue leaves in English, from
// a table kept as data (toolkit_sv.txt).
#pragma once
#include <QHash>
#include <QString>
#include <QTranslator>

namespace screen {

class ToolkitTexts : public QTranslator {
 public:
  explicit ToolkitTexts(QObject* parent);
  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
  bool isEmpty() const override { return texts_.isEmpty(); }

 private:
  QHash<QString, QString> texts_;  // context and source text, joined by a tab
};

}  // namespace screen
