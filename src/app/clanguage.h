#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The text table of the chosen language: captions and messages by key.
class cLanguage {
public:
    cLanguage();
    ~cLanguage();

    // 1000 German, any other id English. Throws std::runtime_error when the table cannot be loaded;
    // the id is kept all the same.
    void SetLanguage(int id);
    int GetLanguage() const { return LanguageId; }
    // The text of a key (compared without regard to case, first line wins); "" when missing.
    QString GetText(const QString& key) const;

    // Loads a table from its bytes: UTF-16 with a byte-order mark, else UTF-8.
    void LoadFromBytes(const QByteArray& bytes);

    QStringList Texts;
    int LanguageId = -1;

private:
    QHash<QString, int> index_; // lower-case key -> first line
};

// The text of a key in the main window's text table; "" before the main window (or its table) exists.
QString LangText(const QString& key);
