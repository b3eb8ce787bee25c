#include "exchange/cranefilewriter.h"

#include "app/myutils.h"
#include "db/sqlite_db.h"
#include "exchange/cranefields.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// XML 1.0 cannot carry control characters other than tab, line feed and carriage return, nor U+FFFE
// and U+FFFF; a file holding one could not be read back, so they are left out. (Texts decoded from the
// database hold no lone surrogates.)
QString XmlSafe(QString text)
{
    auto allowed = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x20 ? u < 0xFFFE : (u == 0x09 || u == 0x0A || u == 0x0D);
    };
    if (std::all_of(text.cbegin(), text.cend(), allowed))
        return text;
    text.removeIf([&](QChar c) { return !allowed(c); });
    return text;
}

// The attributes of one record kind with the statement's columns behind them, looked up once.
template <class Record>
class RowAttributes {
public:
    RowAttributes(std::span<const TExchangeField<Record>> fields, const sqlite_statement& statement)
    {
        for (const auto& field : fields) {
            names_.push_back(QString::fromLatin1(field.attribute));
            columns_.push_back(field.column ? statement.columnIndex(field.column) : -1);
            zero_.push_back((field.flags & efZeroWhenEmpty) != 0);
        }
    }
    void Write(QXmlStreamWriter& xml, const sqlite_statement& row) const
    {
        for (size_t i = 0; i < names_.size(); ++i) {
            QString value = row.text(columns_[i]);
            if (zero_[i] && value.isEmpty())
                value = QStringLiteral("0");
            xml.writeAttribute(names_[i], XmlSafe(value));
        }
    }

private:
    std::vector<QString> names_;
    std::vector<int> columns_;
    std::vector<bool> zero_;
};

} // namespace

cCraneFileWriter::cCraneFileWriter(sqlite_db& db) : db_(db) {}

bool cCraneFileWriter::HasCrane(int id)
{
    sqlite_statement crane(db_, "SELECT id FROM kran WHERE id=?;");
    return crane.bind({id}) && crane.next();
}

bool cCraneFileWriter::Write(int id, int unit, QIODevice& out, QString* error)
{
    // A query that failed would leave part of the crane out of a file that looks whole. Each one is
    // asked after its rows, since binding a statement again forgets its last failure.
    const auto failed = [error](const sqlite_statement& statement) {
        if (!statement.failed())
            return false;
        if (error)
            *error = statement.errorText();
        return true;
    };
    sqlite_statement crane(db_, "SELECT * FROM kran WHERE id=?;");
    if (!crane.bind({id}) || !crane.next()) {
        failed(crane);
        return false;
    }
    sqlite_statement manufacturer(db_, "SELECT name FROM hersteller WHERE id=?;");

    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeComment(QStringLiteral("This is a automate created XML File. Please change nothing!"));
    xml.writeStartElement(QStringLiteral("CraneExportFile"));
    xml.writeTextElement(QStringLiteral("FileVersion"), QStringLiteral("2"));

    xml.writeStartElement(QStringLiteral("Crane"));
    for (const TCraneField& field : CraneFields()) {
        QString value;
        if (field.kind == TCraneField::Unit)
            value = QString::number(unit);
        else if (field.kind == TCraneField::Manufacturer) {
            const int maker = StrToIntDef(crane.text(crane.columnIndex(field.column)), -1);
            if (manufacturer.bind({maker}) && manufacturer.next())
                value = manufacturer.text(0);
            if (failed(manufacturer))
                return false;
        } else
            value = crane.text(crane.columnIndex(field.column));
        xml.writeAttribute(QString::fromLatin1(field.attribute), XmlSafe(value));
    }

    sqlite_statement loads(db_, "SELECT * FROM kranlast WHERE idkran=? ORDER BY id;");
    sqlite_statement telescopes(db_, "SELECT * FROM teleskopzustand WHERE idkranlast=? ORDER BY idteleskopzustand;");
    sqlite_statement loadData(db_, "SELECT * FROM kranlastdaten WHERE idkranlast=? ORDER BY idkranlastdaten;");
    sqlite_statement hooks(db_, "SELECT * FROM kranhaken WHERE idkran=? ORDER BY id;");
    const RowAttributes<cKran::TDBLoad> loadAttributes(LoadFields(), loads);
    const RowAttributes<cKran::TDBTelescope> telescopeAttributes(TelescopeFields(), telescopes);
    const RowAttributes<cKran::TDBCraneLoadData> loadDataAttributes(LoadDataFields(), loadData);
    const RowAttributes<cKran::THookData> hookAttributes(HookFields(), hooks);
    const int loadId = loads.columnIndex("id");

    // One empty element per row of a child query bound to its owner; false when the query failed.
    const auto writeRows = [&](sqlite_statement& rows, qlonglong owner, const QString& element,
                               const auto& attributes) {
        rows.bind({owner});
        while (rows.next()) {
            xml.writeEmptyElement(element);
            attributes.Write(xml, rows);
        }
        return !failed(rows);
    };

    loads.bind({id});
    while (loads.next()) {
        xml.writeStartElement(QStringLiteral("Load"));
        loadAttributes.Write(xml, loads);
        const int chart = StrToIntDef(loads.text(loadId), -1);
        if (!writeRows(telescopes, chart, QStringLiteral("Telescope"), telescopeAttributes)
            || !writeRows(loadData, chart, QStringLiteral("LoadData"), loadDataAttributes))
            return false;
        xml.writeEndElement();
    }
    if (failed(loads) || !writeRows(hooks, id, QStringLiteral("Hook"), hookAttributes))
        return false;
    xml.writeEndElement();
    xml.writeEndDocument();
    return !xml.hasError();
}
