#include "crane/kranrecords.h"

#include "app/myutils.h"

#include <QHash>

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

// The items as a record, key ":" values joined by ",", without ";".
QString ItemsRecord(const QStringList& items)
{
    QString record = items.first();
    if (items.size() > 1)
        record += ':' + items.mid(1).join(QChar(','));
    return record;
}

thread_local const cRecordForms* formsInUse = nullptr;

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
    // The editor reads its whole measurements text back on every keystroke, up to three times, and
    // all but the edited value are the texts of the time before: each text's value is worked out
    // once per decimal separator. A text that is not a number is not kept, so it throws each time.
    static QHash<QString, double> values;
    static QChar separator;
    if (LocaleDecimalSeparator() != separator) {
        values.clear();
        separator = LocaleDecimalSeparator();
    }
    if (const auto found = values.constFind(item); found != values.constEnd())
        return *found;
    // The display text that StorageToDisplay gives is always a number of the locale.
    const double value = StrToFloatDef(StorageToDisplay(item, QStringLiteral("0.00#")), 0);
    if (values.size() >= 4096)
        values.clear();
    values.insert(item, value);
    return value;
}

QString RecordText(double value) { return DisplayToStorage(FormatFloat(QStringLiteral("0.00#"), value)); }

void cRecordForms::Note(const QString& record, const QStringList& items)
{
    if (items.isEmpty())
        return;
    const QString written = ItemsRecord(items);
    if (written != record && !Texts.contains(written))
        Texts.insert(written, record);
}

cRecordFormsInUse::cRecordFormsInUse(const cRecordForms& forms) : previous_(formsInUse) { formsInUse = &forms; }

cRecordFormsInUse::~cRecordFormsInUse() { formsInUse = previous_; }

void cKeptRecords::Keep(const QStringList& items)
{
    if (items.isEmpty())
        return;
    const QString record = ItemsRecord(items);
    Records.append((formsInUse ? formsInUse->Texts.value(record, record) : record) + ';');
}

QString cKeptRecords::Text() const { return Records.join(QString()); }
