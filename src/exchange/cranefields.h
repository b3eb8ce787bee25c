#pragma once

#include "crane/ckran.h"

#include <QString>

#include <span>
#include <vector>

// The crane's own values as a reader hands them to the store step, at the readers' defaults.
struct TCraneValues {
    QString uuid;
    int version = -1;
    QString hersteller;
    QString seriennr;
    QString quelltyp = QStringLiteral("-1");
    QString quelle;
    QString krantyp = QStringLiteral("0");
    QString bezeichnung;
    QString tragfaehigkeit;
    QString auslegerlaenge;
    QString farben;
    QString abmessungen;
    QString sonstiges;
};

// What a reader gathers from one crane file.
struct TCraneImport {
    TCraneValues values;
    std::vector<cKran::TDBLoad> loads;
    std::vector<cKran::THookData> hooks;
};

// One value of the exchange file, so that the writer, both readers and the store step share a
// single list per record: its attribute in FileVersion 2, its element in FileVersion 1, its column,
// the record's member, the readers' value when it is absent, and whether it reaches SQL as a number.
enum TExchangeFlag {
    efNumber = 1,        // reaches SQL as a number, so it must be a finite one
    efZeroWhenEmpty = 2, // an empty column is written as "0"
    efNotStored = 4,     // read, but the store step puts the empty text into its column
};

template <class Record>
struct TExchangeField {
    enum Kind { Text, Unit, Version, Manufacturer };
    const char* attribute;
    const char* element;
    const char* column;      // nullptr: not a column (Unit)
    QString Record::*member; // nullptr for Unit and Version
    const char* absent;
    int flags = 0;
    Kind kind = Text;
};

using TCraneField = TExchangeField<TCraneValues>;
using TLoadField = TExchangeField<cKran::TDBLoad>;
using TTelescopeField = TExchangeField<cKran::TDBTelescope>;
using TLoadDataField = TExchangeField<cKran::TDBCraneLoadData>;
using THookField = TExchangeField<cKran::THookData>;

// In the order of the file (FileVersion 2 attributes), which is also the order of the columns.
std::span<const TCraneField> CraneFields();
std::span<const TLoadField> LoadFields();
std::span<const TTelescopeField> TelescopeFields();
std::span<const TLoadDataField> LoadDataFields();
std::span<const THookField> HookFields();

// A record with every field at its readers' default (a new load chart holds more than "").
template <class Record>
Record DefaultRecord(std::span<const TExchangeField<Record>> fields)
{
    Record record;
    for (const auto& field : fields)
        if (field.member && field.absent)
            record.*field.member = QString::fromLatin1(field.absent);
    return record;
}

// One of the crane's values as a file gives it (not Unit): the data version as a whole number, -1 when
// it is none; any other value as its text.
void SetCraneValue(TCraneValues& values, const TCraneField& field, const QString& text);
