#pragma once

#include <QHash>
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

// The records of one measurements text that their items do not give back: a ":" among the values
// reads as a ",". Parts keep a record as its items; while these forms are in use, a kept record is
// written back as it was read. Records of equal items take the form of the first one read.
class cRecordForms {
public:
    void Clear() { Texts.clear(); }
    // record: as read, without its ";"; items: as SplitRecordItems gives them.
    void Note(const QString& record, const QStringList& items);

    QHash<QString, QString> Texts; // the record as read, by its items written as a record
};

// The forms given to every record kept (cKeptRecords::Keep) for the life of a scope.
class cRecordFormsInUse {
public:
    explicit cRecordFormsInUse(const cRecordForms& forms);
    ~cRecordFormsInUse();
    cRecordFormsInUse(const cRecordFormsInUse&) = delete;
    cRecordFormsInUse& operator=(const cRecordFormsInUse&) = delete;

private:
    const cRecordForms* previous_;
};

// The records a part holds as it was handed them, written back in the same order, so that opening
// and saving a crane loses none of them while the part does not read them itself.
class cKeptRecords {
public:
    void Clear() { Records.clear(); }
    // items: key first, then the values, as the measurements text is split.
    void Keep(const QStringList& items);
    // Every kept record as key ":" values joined by "," ";", or in its form in use.
    QString Text() const;

    QStringList Records;
};
