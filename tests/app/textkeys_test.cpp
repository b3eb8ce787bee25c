// Every key that the program looks up in the text tables, gathered from the sources themselves, so
// that a new caption or message cannot go without its texts.
#include "app/clanguage.h"
#include "support/loaded_language.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct SourceFile {
    QString name; // relative to the source folder
    QString code; // comments blanked out, line breaks kept
};

// Blanks comments out so that a key named in one is not taken for a lookup; literals stay.
QString WithoutComments(const QString& text)
{
    QString code = text;
    enum { Code, Line, Block, String, Char } state = Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"')
                state = String;
            else if (c == u'\'')
                state = Char;
            break;
        case String:
        case Char:
            if (c == u'\\')
                ++i;
            else if (c == (state == String ? u'"' : u'\''))
                state = Code;
            continue;
        case Line:
            if (c == u'\n')
                state = Code;
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                code[i] = code[i + 1] = u' ';
                ++i;
                state = Code;
                continue;
            }
            break;
        }
        if ((state == Line || state == Block) && c != u'\n')
            code[i] = u' ';
    }
    return code;
}

const QList<SourceFile>& Sources()
{
    static const QList<SourceFile> files = [] {
        QList<SourceFile> result;
        const QString root = QStringLiteral(PELVANO_SOURCE_DIR "/src");
        QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                result.append({QDir(root).relativeFilePath(file.fileName()),
                               WithoutComments(QString::fromUtf8(file.readAll()))});
        }
        return result;
    }();
    return files;
}

int LineOf(const QString& code, qsizetype at) { return int(code.left(at).count(u'\n')) + 1; }

// The text between the bracket at `open` and its partner; empty when it has none.
QString Enclosed(const QString& code, qsizetype open)
{
    const QChar opening = code.at(open);
    const QChar closing = opening == u'(' ? u')' : u'}';
    int depth = 0;
    bool inString = false;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == opening) {
            ++depth;
        } else if (c == closing && --depth == 0) {
            return code.mid(open + 1, i - open - 1);
        }
    }
    return {};
}

// The string literals of a piece of code, in order.
QStringList Literals(const QString& code)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList result;
    for (const QRegularExpressionMatch& m : literal.globalMatch(code))
        result << m.captured(1);
    return result;
}

// The arguments (or initialiser items) of a bracketed list, split at its own commas.
QStringList Items(const QString& list)
{
    QStringList items;
    int depth = 0;
    bool inString = false;
    QString current;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (inString) {
            current += c;
            if (c == u'\\' && i + 1 < list.size())
                current += list.at(++i);
            else if (c == u'"')
                inString = false;
            continue;
        }
        if (c == u'"')
            inString = true;
        else if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if (c == u')' || c == u'}' || c == u']')
            --depth;
        if (c == u',' && depth == 0) {
            items << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        items << current.trimmed();
    return items;
}

// The one literal that an argument or initialiser item consists of; "" when it is anything else.
QString SoleLiteral(const QString& item)
{
    const QStringList literals = Literals(item);
    return literals.size() == 1 && item.trimmed() == u'"' + literals.first() + u'"' ? literals.first() : QString();
}

QString Compact(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s+"))); }

// A key that the program looks up, with the place of the lookup.
using KeyPlaces = std::map<QString, QString>;

void AddKey(KeyPlaces& keys, const QString& key, const SourceFile& file, qsizetype at)
{
    keys.emplace(key, file.name + ":" + QString::number(LineOf(file.code, at)));
}

// Where a lookup whose argument holds no literal takes its keys from.
struct KeySource {
    enum Kind {
        CallArgument, // the literal at `index` of every call of `name` (in the same file, or anywhere)
        Assigned,     // every literal assigned to the variable `name` in the same file
        ArrayItems,   // every literal of the initialiser of the array `name`
        TableColumn,  // the literal at `index` of each innermost row of the table `name`
        Forwarder,    // the lookup function's own body: its callers are scanned themselves
    };
    const char* file;
    const char* argument; // the lookup's argument, blanks removed
    Kind kind;
    const char* name = nullptr;
    int index = 0;
    bool anyFile = false;
};

const KeySource kKeySources[] = {
    {"app/clanguage.cpp", "key", KeySource::Forwarder},
    {"app/unit_main.cpp", "key", KeySource::CallArgument, "text", 0},
    {"app/unit_messagebox.cpp", "key", KeySource::CallArgument, "NewButton", 3},
    {"app/unit_messagebox.cpp", "caption", KeySource::Assigned, "caption"},
    {"app/dialogframe.cpp", "captionKey", KeySource::CallArgument, "SetButtonTexts", 1, true},
    {"app/dialogframe.cpp", "hintKey", KeySource::CallArgument, "SetButtonTexts", 2, true},
    {"crane/unit_crane.cpp", "question", KeySource::CallArgument, "DeleteItemCommand", 1},
    {"crane/cranetypepickers.cpp", "kCraneTypeKeys[item.Index]", KeySource::ArrayItems, "kCraneTypeKeys"},
    {"crane/unit_crane_texts.cpp", "QString::fromLatin1(column.Key)", KeySource::TableColumn, "kListTitles", 0},
    {"crane/unit_crane_texts.cpp", "QString::fromLatin1(entry.Key)", KeySource::TableColumn, "kTexts", 1},
    {"loadchart/loadchartvocabulary.cpp", "QLatin1String(entry.key)", KeySource::TableColumn, "kBoomTypes", 1},
    {"loadchart/loadchartvocabulary.cpp", "QLatin1String(kOperatingModeKeys[i])", KeySource::ArrayItems,
     "kOperatingModeKeys"},
    {"loadchart/unit_craneloaddata.cpp", "QLatin1String(key)", KeySource::TableColumn, "captions", 1},
    {"loadchart/unit_craneloaddata.cpp", "caption", KeySource::TableColumn, "buttons", 1},
    {"loadchart/unit_craneloaddata.cpp", "hint", KeySource::TableColumn, "buttons", 2},
    {"loadchart/unit_craneloaddata.cpp", "hintKey", KeySource::TableColumn, "hints", 1},
    {"loadchart/unit_craneloaddata.cpp", "key", KeySource::TableColumn, "titles", 1},
};

// The initialiser of an array defined in the file; empty when there is none.
QString Initialiser(const SourceFile& file, const QString& array, qsizetype& at)
{
    const QRegularExpression definition("\\b" + array + "\\s*\\[\\s*\\]\\s*=\\s*\\{");
    const QRegularExpressionMatch m = definition.match(file.code);
    if (!m.hasMatch())
        return {};
    at = m.capturedEnd() - 1;
    return Enclosed(file.code, at);
}

// Rows that hold no further rows: the entries of a table.
QStringList InnermostRows(const QString& initialiser)
{
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("\\{([^{}]*)\\}"));
    for (const QRegularExpressionMatch& m : row.globalMatch(initialiser))
        rows << m.captured(1);
    return rows;
}

// The keys a source gives, counted whether or not another lookup has found them too.
int Resolve(const KeySource& source, const SourceFile& site, KeyPlaces& keys)
{
    KeyPlaces found;
    switch (source.kind) {
    case KeySource::Forwarder:
        return 1;
    case KeySource::CallArgument: {
        const QRegularExpression call(QStringLiteral("(?<![\\w.>])%1\\s*\\(").arg(source.name));
        for (const SourceFile& file : Sources()) {
            if (!source.anyFile && file.name != site.name)
                continue;
            for (const QRegularExpressionMatch& m : call.globalMatch(file.code)) {
                const QStringList args = Items(Enclosed(file.code, m.capturedEnd() - 1));
                const QString key = args.size() > source.index ? SoleLiteral(args.at(source.index)) : QString();
                if (!key.isEmpty())
                    AddKey(found, key, file, m.capturedStart());
            }
        }
        break;
    }
    case KeySource::Assigned: {
        const QRegularExpression assigned(QStringLiteral("\\b%1\\s*=\\s*\"((?:[^\"\\\\]|\\\\.)*)\"").arg(source.name));
        for (const QRegularExpressionMatch& m : assigned.globalMatch(site.code))
            AddKey(found, m.captured(1), site, m.capturedStart());
        break;
    }
    case KeySource::ArrayItems:
    case KeySource::TableColumn: {
        qsizetype at = 0;
        const QString initialiser = Initialiser(site, source.name, at);
        const QStringList rows = source.kind == KeySource::ArrayItems ? QStringList{initialiser}
                                                                      : InnermostRows(initialiser);
        for (const QString& row : rows) {
            const QStringList items = Items(row);
            if (source.kind == KeySource::ArrayItems) {
                for (const QString& item : items)
                    if (const QString key = SoleLiteral(item); !key.isEmpty())
                        AddKey(found, key, site, at);
            } else if (items.size() > source.index) {
                if (const QString key = SoleLiteral(items.at(source.index)); !key.isEmpty())
                    AddKey(found, key, site, at);
            }
        }
        break;
    }
    }
    keys.insert(found.begin(), found.end());
    return int(found.size());
}

// A lookup's parentheses that declare the function rather than call it.
bool IsDeclaration(const QString& argument)
{
    static const QRegularExpression parameter(QStringLiteral("^(const\\s+)?[\\w:]+\\s*[&*]*\\s+[&*]*\\w+$"));
    return parameter.match(argument.trimmed()).hasMatch();
}

// Every key the sources look up, each with one place that looks it up.
KeyPlaces LookedUpKeys()
{
    KeyPlaces keys;
    std::map<const KeySource*, int> used;
    static const QRegularExpression lookup(QStringLiteral("\\b(LangText|GetText)\\s*\\("));
    for (const SourceFile& file : Sources()) {
        for (const QRegularExpressionMatch& m : lookup.globalMatch(file.code)) {
            const QString argument = Enclosed(file.code, m.capturedEnd() - 1);
            if (IsDeclaration(argument))
                continue;
            const QStringList literals = Literals(argument);
            for (const QString& key : literals)
                AddKey(keys, key, file, m.capturedStart());
            if (!literals.isEmpty())
                continue;
            const KeySource* source = nullptr;
            for (const KeySource& candidate : kKeySources)
                if (file.name == QLatin1String(candidate.file) && Compact(argument) == QLatin1String(candidate.argument))
                    source = &candidate;
            if (!source) {
                ADD_FAILURE() << file.name.toStdString() << ":" << LineOf(file.code, m.capturedStart()) << ": "
                              << m.captured(1).toStdString() << "(" << argument.toStdString()
                              << ") takes its key from elsewhere: tell kKeySources where";
                continue;
            }
            ++used[source];
            EXPECT_GT(Resolve(*source, file, keys), 0)
                << source->file << ": no key found for " << source->argument;
        }
    }
    // A source that no lookup needs any more, or two lookups that one entry explains, hide keys.
    for (const KeySource& source : kKeySources)
        EXPECT_EQ(used[&source], 1) << source.file << ": " << source.argument;
    return keys;
}

} // namespace

TEST(TextKeys, ScanFindsLookupsOfEveryForm)
{
    const KeyPlaces keys = LookedUpKeys();
    // One key of each form: direct, a choice between two, a lambda, a forwarding helper, a
    // variable, an array of keys, and both columns of the editor's tables.
    for (const char* key : {"loadcharts", "msg.FileNotFound", "_t_us", "_kN", "btnSaveAs.Caption",
                            "msg.button.cancel.Caption", "msg.Warning.Caption", "Outriggerbase.sbOK.Hint",
                            "btnHelp.Caption", "selferectingmobilecranes", "tippingload",
                            "Crane.tbCounterweightDelete.Hint", "Crane.stRotationCenterChassis2.Caption"})
        EXPECT_EQ(keys.count(key), 1u) << key;
    // Control names, SQL and other literals of the same files are not taken for keys.
    for (const char* notKey : {"btnOK", "StaticText1", "lvLoad", "Label2", "EDITOR"})
        EXPECT_EQ(keys.count(notKey), 0u) << notKey;
    EXPECT_GT(keys.size(), 150u);
}

TEST(TextKeys, EveryLookedUpKeyHasTextsInBothTables)
{
    const cLanguage german = LoadedLanguage(1000);
    const cLanguage english = LoadedLanguage(1001);
    for (const auto& [key, place] : LookedUpKeys()) {
        EXPECT_FALSE(german.GetText(key).isEmpty()) << key.toStdString() << " (" << place.toStdString()
                                                    << ") has no German text";
        EXPECT_FALSE(english.GetText(key).isEmpty()) << key.toStdString() << " (" << place.toStdString()
                                                     << ") has no English text";
    }
}

// Messages that name the program name this one.
TEST(TextKeys, NoTextNamesAnotherProgram)
{
    for (const int language : {1000, 1001}) {
        const cLanguage table = LoadedLanguage(language);
        for (const QString& line : table.Texts)
            EXPECT_FALSE(line.contains("Varnolt", Qt::CaseInsensitive)) << language << ": " << line.toStdString();
        for (const char* key : {"msg.NeedNewerVersion", "msg.wrong.unit.craneimport"})
            EXPECT_TRUE(table.GetText(key).contains("Pelvano")) << language << " " << key;
    }
}

TEST(TextKeys, LoadChartEditorTitleHasItsTexts)
{
    EXPECT_EQ(LoadedLanguage(1000).GetText("loadcharts"), "Traglasttabellen");
    EXPECT_EQ(LoadedLanguage(1001).GetText("loadcharts"), "Load charts");
}
