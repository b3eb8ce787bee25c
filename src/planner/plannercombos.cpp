/*
 * Fills and reads the planner's combos, whose items show display text and keep the database's raw
 * text under Qt::UserRole, and builds kranlast chart queries from those kept values.
 * FillPlannerCombo stores the raw value that ComboStoredValue, and through it cChartFilter::Add,
 * later reads back, so a filter built after a fill binds the value exactly as stored. Control tags
 * live in a dynamic "Tag" property, and telescope captions turn a semicolon list into dash-joined
 * text.
 */
#include "planner/plannercombos.h"

#include "app/myutils.h"
#include "app/qeltools.h"
#include "db/sqlite_db.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {
constexpr int kStoredRole = Qt::UserRole;
constexpr const char* kTag = "Tag";
} // namespace

void FillPlannerCombo(QComboBox* combo, const QString& sql, const QVariantList& params, const char* column,
                      const QString& format)
{
    if (!combo)
        return;
    // Blocked for the whole refill, so clear() and setCurrentIndex() never run change handlers on
    // a half-filled list.
    const QSignalBlocker blocker(combo);
    const bool hadChoice = combo->currentIndex() != -1;
    // Read before clear(), which drops the items these come from.
    const QVariant rememberedValue = hadChoice ? combo->currentData(kStoredRole) : QVariant();
    const QString rememberedText = hadChoice ? combo->currentText() : QString();
    combo->clear();
    sqlite_db* db = WorkingDatabase();
    if (!db || sql.isEmpty())
        return;
    try {
        for (const sqlite_fields& row : db->query(sql, params)) {
            const QString raw = FieldText(row, column);
            combo->addItem(format.isEmpty() ? raw : StorageToDisplay(raw, format), raw);
        }
        // Different stored values can share one display text, so the kept value is tried first;
        // the shown text is the fallback.
        int found = rememberedValue.isValid() ? combo->findData(rememberedValue, kStoredRole, Qt::MatchExactly) : -1;
        if (found < 0 && hadChoice)
            found = combo->findText(rememberedText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Without a match item 0 is chosen, or nothing when the query gave no rows.
        combo->setCurrentIndex(found >= 0 ? found : (combo->count() > 0 ? 0 : -1));
    } catch (...) {
        // The items added so far stay, without a choice.
        combo->setCurrentIndex(-1);
    }
}

QString ComboStoredValue(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0)
        return {};
    const QVariant kept = combo->currentData(kStoredRole);
    // An item added without data has an invalid UserRole, so its text is turned back into stored
    // form.
    return kept.isValid() ? kept.toString() : DisplayToStorage(combo->currentText());
}

void SelectComboText(QComboBox* combo, const QString& text)
{
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

int ComboTag(const QComboBox* combo)
{
    if (!combo)
        return -1;
    const QVariant tag = combo->property(kTag);
    return tag.isValid() ? tag.toInt() : -1;
}

void SetComboTag(QComboBox* combo, int tag)
{
    if (combo)
        combo->setProperty(kTag, tag);
}

cChartFilter::cChartFilter(int craneId) : params_{craneId} {}

void cChartFilter::Add(const char* column, const QString& storedValue)
{
    // Only the value is bound; params_ must follow the placeholders in order, with idkran first
    // from the constructor.
    where_ += QStringLiteral(" AND %1=?").arg(QLatin1String(column));
    params_ << storedValue;
}

void cChartFilter::Add(const char* column, const QComboBox* choice)
{
    // The condition is still added, so later placeholders and values stay aligned.
    if (!choice || choice->currentIndex() < 0)
        empty_ = true;
    Add(column, ComboStoredValue(choice));
}

sqlite_result cChartFilter::Rows(const QString& select, const QString& tail) const
{
    sqlite_db* db = WorkingDatabase();
    const QString sql = Sql(select, tail);
    if (!db || sql.isEmpty())
        return {};
    return db->query(sql, params_);
}

QString cChartFilter::Sql(const QString& select, const QString& tail) const
{
    if (empty_)
        return {};
    return QStringLiteral("SELECT %1 FROM kranlast WHERE idkran=?%2%3").arg(select, where_, tail);
}

QString TelescopeStateCaption(const QString& state)
{
    QString text = state;
    // "100;100;50;0;;" becomes "100\n100\n50\n0\n\n", trimmed to "100\n100\n50\n0", then
    // "100-100-50-0"; only trailing empty entries vanish, inner ones stay as "--".
    text.replace(QChar(';'), QChar('\n'));
    text = text.trimmed();
    text.replace(QChar('\n'), QChar('-'));
    return text + QStringLiteral(" %");
}

QString TelescopeStateCaption(const QComboBox* combo)
{
    return TelescopeStateCaption(combo && combo->currentIndex() >= 0 ? combo->currentText() : QString());
}
