/*
 * Loads a language's text table from a resource, decodes it by its byte-order mark, and indexes
 * each "key=value" line by its lower-case key. GetText looks the key up in that index and returns
 * the part after the first '=', and LangText reaches the table through the main window.
 */
#include "app/clanguage.h"

#include "app/unit_main.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

cLanguage::cLanguage() = default;
cLanguage::~cLanguage() = default;

void cLanguage::SetLanguage(int id)
{
    LanguageId = id;
    const QString name = id == 1000 ? QStringLiteral(":/lang/de.txt") : QStringLiteral(":/lang/en.txt");
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("text table missing");
    LoadFromBytes(file.readAll());
}

void cLanguage::LoadFromBytes(const QByteArray& bytes)
{
    QString text;
    // Two leading BOM bytes choose UTF-16 in that byte order and are dropped; otherwise UTF-8 is
    // used, with its three-byte BOM stripped.
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    }
    // Windows line ends are folded first so no line keeps a trailing carriage return.
    text.replace("\r\n", "\n");
    Texts = text.split('\n');
    // A final newline would leave one empty line after split; it is removed.
    if (!Texts.isEmpty() && Texts.last().isEmpty())
        Texts.removeLast();
    index_.clear();
    for (int i = 0; i < Texts.size(); ++i) {
        const qsizetype eq = Texts.at(i).indexOf('=');
        // Lines without '=' and lines beginning with '=' (an empty key) stay in Texts but get no
        // index entry.
        if (eq <= 0)
            continue;
        const QString key = Texts.at(i).left(eq).toLower();
        if (!index_.contains(key))
            index_.insert(key, i);
    }
}

QString cLanguage::GetText(const QString& key) const
{
    const auto it = index_.constFind(key.toLower());
    if (it == index_.constEnd())
        return QString();
    const QString& line = Texts.at(*it);
    // Everything after the first '=' is the value, so "Caption=A=B" under key "caption" yields
    // "A=B".
    return line.mid(line.indexOf('=') + 1);
}

QString LangText(const QString& key)
{
    return QelMain && QelMain->Language ? QelMain->Language->GetText(key) : QString();
}
