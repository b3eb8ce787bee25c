#include "crane/ckran.h"

#include "app/clanguage.h"
#include "app/folders.h"
#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/prompt.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "app/unit_wait.h"
#include "db/sqlite_db.h"
#include "exchange/cranefields.h"
#include "exchange/cranestore.h"
#include "exchange/exchangeui.h"

#include <QLabel>
#include <QLocale>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// A value written as a number that no double holds (1e999, inf, nan): the file is refused with the
// value's name and text, rather than as data that could not be stored.
struct ENotFinite : std::runtime_error {
    ENotFinite(const char* attribute, const char* element, const QString& value)
        : std::runtime_error("value is not a finite number"), attribute(attribute), element(element), value(value)
    {
    }
    const char* attribute;
    const char* element;
    QString value;
};

// Of the numbers out of the doubles' range, those too large (not those too near zero).
bool Overflows(const QString& digits)
{
    bool ok = false;
    return std::isinf(QLocale::c().toDouble(digits, &ok));
}

enum class TBind { Bound, Failed, NotFinite };

// Binds a value that the statement takes as a number: a finite decimal number, as an integer when it
// is a whole one that fits, as SQL reads such a literal. A number that is not finite is reported as
// such; anything else is logged and refused.
TBind BindNumber(sqlite_statement& statement, int index, const char* column, const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    char digits[64];
    qsizetype length = 0;
    for (const QChar c : trimmed) {
        if (c.unicode() > 0x7F || length == qsizetype(sizeof digits))
            break;
        digits[length++] = char(c.unicode());
    }
    const auto bound = [](bool ok) { return ok ? TBind::Bound : TBind::Failed; };
    if (length == trimmed.size() && length > 0) {
        const char* begin = digits + (digits[0] == '+' && length > 1 && digits[1] != '-' ? 1 : 0);
        const char* end = digits + length;
        long long whole = 0;
        if (const auto [ptr, ec] = std::from_chars(begin, end, whole); ec == std::errc() && ptr == end)
            return bound(statement.bindValue(index, qlonglong(whole)));
        double real = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, real);
        if (ec == std::errc() && ptr == end && std::isfinite(real))
            return bound(statement.bindValue(index, real));
        if (ptr == end && ((ec == std::errc() && !std::isfinite(real)) ||
                           (ec == std::errc::result_out_of_range && Overflows(QString::fromLatin1(begin, end - begin)))))
            return TBind::NotFinite;
    }
    WriteErrorLog(QStringLiteral("Import: %1 '%2' is not a number").arg(QLatin1String(column), text));
    return TBind::Failed;
}

// The first column with its value ("?" or a literal), then the record's columns (those that are one).
template <class Record>
QString InsertSql(const char* table, const char* first, const char* firstValue,
                  std::span<const TExchangeField<Record>> fields)
{
    QString columns = QString::fromLatin1(first);
    QString marks = QString::fromLatin1(firstValue);
    for (const auto& field : fields) {
        if (field.column) {
            columns += u',' + QString::fromLatin1(field.column);
            marks += QStringLiteral(",?");
        }
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES(%3);").arg(QString::fromLatin1(table), columns, marks);
}

// Binds one text value of a record as its column takes it; false for a value that must be a number
// and is none. Throws ENotFinite for a number that is not finite.
template <class Record>
bool BindField(sqlite_statement& insert, int index, const TExchangeField<Record>& field, const Record& record)
{
    static const QString nothing = QStringLiteral("");
    const QString& text = record.*field.member;
    if (field.flags & efNotStored)
        return insert.bindValue(index, nothing);
    if (!(field.flags & efNumber))
        return insert.bindValue(index, text);
    const TBind bind = BindNumber(insert, index, field.column, text);
    if (bind == TBind::NotFinite)
        throw ENotFinite(field.attribute, field.element, text);
    return bind == TBind::Bound;
}

// Binds the link and the record's values and runs the insert; false for a value that must be a number
// and is none, or a failed statement.
template <class Record>
bool InsertRecord(sqlite_statement& insert, qlonglong link, const Record& record,
                  std::span<const TExchangeField<Record>> fields)
{
    insert.reset();
    if (!insert.bindValue(1, link))
        return false;
    int index = 2;
    for (const auto& field : fields)
        if (!BindField(insert, index++, field, record))
            return false;
    return insert.run();
}

// The crane's own row; its new id, or -1.
qlonglong InsertCrane(sqlite_db& db, const TCraneValues& crane, int manufacturerId)
{
    sqlite_statement insert(db, InsertSql("kran", "id", "NULL", CraneFields()));
    int index = 1;
    for (const TCraneField& field : CraneFields()) {
        if (!field.column)
            continue;
        bool bound = false;
        if (field.kind == TCraneField::Version)
            bound = insert.bindValue(index, qlonglong(crane.version));
        else if (field.kind == TCraneField::Manufacturer)
            bound = insert.bindValue(index, qlonglong(manufacturerId));
        else
            bound = BindField(insert, index, field, crane);
        if (!bound)
            return -1;
        ++index;
    }
    return insert.run() ? db.lastInsertRowId() : -1;
}

// Stops the store step with a message; the transaction, not yet committed, takes every row back.
bool Refuse(const QString& text)
{
    ShowErrorMessage(text);
    return false;
}

bool Store(sqlite_db& db, TFormWait* wait, const TCraneValues& crane, const std::vector<cKran::TDBLoad>& loads,
           const std::vector<cKran::THookData>& hookRecords)
{
    sqlite_transaction transaction(db);
    if (!transaction.active())
        return Refuse(db.lastError());

    int manufacturerId = ManufacturerIdByName(crane.hersteller);
    if (manufacturerId < 0) {
        if (crane.hersteller.isEmpty())
            return Refuse(LangText("msg.noManufacturer"));
        if (!db.exec("INSERT INTO hersteller VALUES (NULL,?,'');", {crane.hersteller}))
            return Refuse(WithArgs(LangText("msg.ManufacturerFail"), {crane.hersteller}));
        manufacturerId = int(db.lastInsertRowId());
    }

    bool ok = false;
    const sqlite_result duplicates =
        db.query("SELECT id FROM kran WHERE uuid=? AND seriennr=? ORDER BY id;", {crane.uuid, crane.seriennr}, &ok);
    if (!ok)
        return Refuse(db.lastError());
    for (const sqlite_fields& row : duplicates) {
        if (AskQuestion(WithArgs(LangText("msg.KranExists"), {crane.bezeichnung}), false) != mrYes)
            return false;
        int id = -1;
        if (!TryStrToInt(FieldText(row, "id"), id) || !DeleteCraneRows(db, id))
            return Refuse(db.lastError());
    }

    const qlonglong craneId = InsertCrane(db, crane, manufacturerId);
    if (craneId < 0)
        return Refuse(WithArgs(LangText("msg.KranCreateFail"), {crane.bezeichnung}));

    // Every refusal below returns through the transaction, which takes back all that was stored.
    sqlite_statement insertHook(db, InsertSql("kranhaken", "idkran", "?", HookFields()));
    for (const cKran::THookData& hook : hookRecords)
        if (!InsertRecord(insertHook, craneId, hook, HookFields()))
            return Refuse(LangText("msg.KranHookCreateFail"));

    sqlite_statement insertLoad(db, InsertSql("kranlast", "idkran", "?", LoadFields()));
    sqlite_statement insertTelescope(db, InsertSql("teleskopzustand", "idkranlast", "?", TelescopeFields()));
    sqlite_statement insertLoadData(db, InsertSql("kranlastdaten", "idkranlast", "?", LoadDataFields()));
    const QString loadFail = LangText("msg.KranLoadCreateFail");
    const size_t count = loads.size();
    for (size_t j = 0; j < count; ++j) {
        if (wait) {
            wait->lblStatus->setText(QStringLiteral("%1/%2").arg(j + 1).arg(count));
            PumpEvents();
        }
        const cKran::TDBLoad& load = loads[j];
        if (!InsertRecord(insertLoad, craneId, load, LoadFields()))
            return Refuse(loadFail);
        const qlonglong chartId = db.lastInsertRowId();
        for (const cKran::TDBTelescope& telescope : load.Telescopes)
            if (!InsertRecord(insertTelescope, chartId, telescope, TelescopeFields()))
                return Refuse(loadFail);
        for (const cKran::TDBCraneLoadData& data : load.LoadData)
            if (!InsertRecord(insertLoadData, chartId, data, LoadDataFields()))
                return Refuse(loadFail);
    }
    if (!transaction.commit())
        return Refuse(db.lastError());
    return true;
}

} // namespace

bool DeleteCraneRows(sqlite_db& db, int id)
{
    sqlite_savepoint bracket(db);
    const bool ok =
        bracket.active() &&
        db.exec("DELETE FROM teleskopzustand WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran=?);", {id}) &&
        db.exec("DELETE FROM kranlastdaten WHERE idkranlast IN (SELECT id FROM kranlast WHERE idkran=?);", {id}) &&
        db.exec("DELETE FROM kranlast WHERE idkran=?;", {id}) && db.exec("DELETE FROM kranhaken WHERE idkran=?;", {id}) &&
        db.exec("DELETE FROM kran WHERE id=?;", {id});
    return ok && bracket.commit();
}

void cKran::DeleteCrane(int id)
{
    sqlite_db* db = WorkingDatabase();
    if (!db)
        return;
    try {
        const HourglassCursor busy;
        DeleteCraneRows(*db, id);
    } catch (...) {
        // Nothing is half deleted: the bracket takes it back.
    }
}

bool cKran::StoreImportedCrane(TFormWait* wait, const QString& uuid, int version, const QString& hersteller,
                               const QString& seriennr, const QString& quelltyp, const QString& quelle,
                               const QString& krantyp, const QString& bezeichnung, const QString& tragfaehigkeit,
                               const QString& auslegerlaenge, const QString& farben, const QString& abmessungen,
                               const QString& sonstiges, const std::vector<TDBLoad>& loads,
                               const std::vector<THookData>& hooks)
{
    return StoreCrane(wait,
                      {uuid, version, hersteller, seriennr, quelltyp, quelle, krantyp, bezeichnung, tragfaehigkeit,
                       auslegerlaenge, farben, abmessungen, sonstiges},
                      loads, hooks);
}

bool StoreCrane(TFormWait* wait, const TCraneValues& values, const std::vector<cKran::TDBLoad>& loads,
                const std::vector<cKran::THookData>& hooks, TFileLayout layout)
{
    sqlite_db* db = WorkingDatabase();
    if (!db)
        return false;
    try {
        return Store(*db, wait, values, loads, hooks);
    } catch (const ENotFinite& e) {
        const QString value = layout == TFileLayout::Attributes
                                  ? QStringLiteral("%1=\"%2\"").arg(QLatin1String(e.attribute), e.value)
                                  : QStringLiteral("<%1>%2</%1>").arg(QLatin1String(e.element), e.value);
        return Refuse(WithArgs(LangText("msg.ImportNotFinite"), {value}));
    } catch (const std::exception& e) {
        return Refuse(QString::fromLocal8Bit(e.what()));
    }
}
