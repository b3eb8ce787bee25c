#include "crane/kranrecords.h"

#include "app/myutils.h"

namespace {

// Every piece between the separators and line breaks, the empty ones included.
QStringList CutAt(const QString& text, const QString& separators)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QChar('\r'), QChar('\n'));
    for (const QChar separator : separators)
        lines.replace(separator, QChar('\n'));
    return lines.split(QChar('\n'));
}

} // namespace

QStringList SplitAsLines(const QString& text, const QString& separators)
{
    QStringList items = CutAt(text, separators);
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

QStringList SplitRecordItems(const QString& record) { return CutAt(record, QStringLiteral(":,")); }

double RecordValue(const QString& item)
{
    // The display text that StorageToDisplay gives is always a number of the locale.
    return StrToFloatDef(StorageToDisplay(item, QStringLiteral("0.00#")), 0);
}

void cKeptRecords::Keep(const QStringList& items)
{
    if (items.isEmpty())
        return;
    QString record = items.first();
    if (items.size() > 1)
        record += ':' + items.mid(1).join(QChar(','));
    Records.append(record + ';');
}

QString cKeptRecords::Text() const { return Records.join(QString()); }
