/*
 * Reads the table once at construction and answers lookups from memory; without the table the hash
 * stays empty.
 */
#include "toolkit_texts.h"

#include <QFile>
#include <QStringList>

namespace screen {

ToolkitTexts::ToolkitTexts(QObject* parent) : QTranslator(parent) {
  QFile table(QStringLiteral(":/toolkit_sv.txt"));
  if (!table.open(QIODevice::ReadOnly)) return;
  for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
    const QStringList fields = line.split(u'\t');
    // Blank lines fail the field count too.
    if (line.startsWith(u'#') || fields.size() != 3) continue;
    texts_.insert(fields[0] + u'\t' + fields[1], fields[2]);
  }
}

QString ToolkitTexts::translate(const char* context, const char* sourceText, const char*, int) const {
  // An unknown key gives a null string, which Qt takes as no translation.
  return texts_.value(QString::fromUtf8(context) + u'\t' + QString::fromUtf8(sourceText));
}

}  // namespace screen
