#include "app/settings.h"

#include "app/myutils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

QLocale::Language languageOverride = QLocale::AnyLanguage;

const QString kSection = QStringLiteral("Main");

// The settings file as lines, each with its own line break, so that a write gives back every line it
// does not change as it was.
struct IniFile {
    enum Codec { Bytes, Utf16LE, Utf16BE };
    Codec codec = Bytes;
    QByteArray bom;
    struct Line {
        QString text;
        QString end; // "\r\n", "\n", or "" for a last line without a break
    };
    std::vector<Line> lines;
};

IniFile Parse(const QByteArray& bytes)
{
    IniFile ini;
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        ini.codec = bytes.at(0) == '\xFF' ? IniFile::Utf16LE : IniFile::Utf16BE;
        ini.bom = bytes.left(2);
        QStringDecoder decode(ini.codec == IniFile::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decode(bytes.mid(2));
    } else {
        // Section and key names are plain ASCII; Latin-1 gives back any other byte unchanged.
        ini.bom = bytes.startsWith("\xEF\xBB\xBF") ? bytes.left(3) : QByteArray();
        text = QString::fromLatin1(bytes.mid(ini.bom.size()));
    }
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype lf = text.indexOf(u'\n', start);
        if (lf < 0) {
            ini.lines.push_back({text.mid(start), QString()});
            break;
        }
        const bool crlf = lf > start && text.at(lf - 1) == u'\r';
        ini.lines.push_back({text.mid(start, lf - start - (crlf ? 1 : 0)), crlf ? "\r\n" : "\n"});
        start = lf + 1;
    }
    return ini;
}

QByteArray Encode(const IniFile& ini)
{
    QString text;
    for (const IniFile::Line& line : ini.lines)
        text += line.text + line.end;
    if (ini.codec == IniFile::Bytes)
        return ini.bom + text.toLatin1();
    QStringEncoder encode(ini.codec == IniFile::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return ini.bom + QByteArray(encode(text));
}

// A section header's name; nullopt for any other line (a "[" without "]" is no header).
std::optional<QString> SectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The name of a key line; "" for a line that is none (blank, comment, malformed).
QString KeyName(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

QString Value(const QString& line)
{
    QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// Where the key is, or would go, in the first section of that name: its header, its key line and
// its last line that is not blank (-1 each when missing).
struct Place {
    int header = -1;
    int key = -1;
    int last = -1;
};

Place Find(const IniFile& ini, const QString& key)
{
    Place place;
    for (int i = 0; i < int(ini.lines.size()); ++i) {
        const QString& text = ini.lines[size_t(i)].text;
        if (const std::optional<QString> section = SectionName(text)) {
            // Only the first section of the name counts.
            if (place.header >= 0)
                break;
            if (section->compare(kSection, Qt::CaseInsensitive) == 0)
                place.header = place.last = i;
            continue;
        }
        if (place.header < 0)
            continue;
        if (!text.trimmed().isEmpty())
            place.last = i;
        const QString name = KeyName(text);
        if (place.key < 0 && !name.isEmpty() && name.compare(key, Qt::CaseInsensitive) == 0)
            place.key = i;
    }
    return place;
}

// The file's bytes; empty for a missing file. Throws when it exists but cannot be read.
QByteArray ReadBytes(const QString& iniFile)
{
    const QFileInfo info(iniFile);
    if (!info.exists())
        return {};
    QFile file(iniFile);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("settings file cannot be read");
    return file.readAll();
}

} // namespace

QLocale::Language UserDefaultLanguage()
{
    return languageOverride != QLocale::AnyLanguage ? languageOverride : QLocale::system().language();
}

void SetUserDefaultLanguage(QLocale::Language language) { languageOverride = language; }

int DefaultLanguageId() { return UserDefaultLanguage() == QLocale::German ? LanguageGerman : LanguageEnglish; }

int ReadMainSetting(const QString& iniFile, const QString& key, int defaultValue)
{
    const IniFile ini = Parse(ReadBytes(iniFile));
    const Place place = Find(ini, key);
    int value = defaultValue;
    return place.key >= 0 && TryStrToInt(Value(ini.lines[size_t(place.key)].text), value) ? value : defaultValue;
}

bool WriteMainSetting(const QString& iniFile, const QString& key, int value)
{
    IniFile ini;
    try {
        ini = Parse(ReadBytes(iniFile));
    } catch (const std::runtime_error&) {
        return false;
    }
    // Replacing the file would get round its write protection.
    const QFileInfo info(iniFile);
    if (info.exists() && !info.isWritable())
        return false;

    const QString number = QString::number(value);
    const Place place = Find(ini, key);
    QString end = QStringLiteral("\n");
    for (const IniFile::Line& line : ini.lines)
        if (!line.end.isEmpty()) {
            end = line.end;
            break;
        }
    const auto insert = [&](int at, const QString& text) {
        if (at > 0 && ini.lines[size_t(at - 1)].end.isEmpty())
            ini.lines[size_t(at - 1)].end = end;
        ini.lines.insert(ini.lines.begin() + at, {text, end});
    };
    if (place.key >= 0) {
        // The key keeps its own spelling and indent.
        QString& text = ini.lines[size_t(place.key)].text;
        text = text.left(text.indexOf(u'=') + 1) + number;
    } else if (place.header >= 0) {
        insert(place.last + 1, key + u'=' + number);
    } else {
        insert(int(ini.lines.size()), u'[' + kSection + u']');
        insert(int(ini.lines.size()), key + u'=' + number);
    }

    QSaveFile file(iniFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Encode(ini));
    return file.commit();
}
