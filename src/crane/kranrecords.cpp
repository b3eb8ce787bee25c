#include "crane/kranrecords.h"

#include "app/myutils.h"

QStringList SplitAsLines(const QString& text, const QString& separators)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QChar('\r'), QChar('\n'));
    for (const QChar separator : separators)
        lines.replace(separator, QChar('\n'));
    QStringList items = lines.split(QChar('\n'));
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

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
