#pragma once

#include <QString>
#include <QStringList>

// Helpers for the measurements text (kran.abmessungen) and the other "key:value" texts of a crane.

// The text cut at each separator character and at line breaks (CR, LF, CR LF). A break at the very
// end opens no further item, so "" gives no item and "a;" one; empty items inside are kept.
QStringList SplitAsLines(const QString& text, const QString& separators);

// The items of one record of the measurements text, cut at ":" and ",": item 0 the key, then the
// values. Unlike a line, an empty value at the end is a value ("UW:1,," has three), so every item
// is kept and a record handed on as it was read is written back unchanged.
QStringList SplitRecordItems(const QString& record);

// A length or angle item of a record: "" reads as 0, and the value is rounded to three decimals as
// every record reader takes it. Throws EConvertError for a text that is not a number.
double RecordValue(const QString& item);
// A value as the records store it: "." as the decimal point, two or three decimals ("0.00#").
QString RecordText(double value);

// The records a part holds as it was handed them, written back in the same order, so that opening
// and saving a crane loses none of them while the part does not read them itself.
class cKeptRecords {
public:
    void Clear() { Records.clear(); }
    // items: key first, then the values, as the measurements text is split.
    void Keep(const QStringList& items);
    // Every kept record as key ":" values joined by "," ";".
    QString Text() const;

    QStringList Records;
};
