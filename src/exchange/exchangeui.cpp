/*
 * Fills the numbered placeholders of language texts, and keeps the wait window painted during long
 * imports.
 */
#include "exchange/exchangeui.h"


#include <QApplication>
#include <QElapsedTimer>

QString WithArgs(const QString& text, const QStringList& args)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'%' || i + 1 >= text.size() || text.at(i + 1) != u'%') {
            result += text.at(i);
            continue;
        }
        qsizetype index = 0;
        qsizetype length = 2;
        // "%%1" has no digit form: "%%" takes the first argument and the "1" stays. A placeholder
        // with no argument, such as "%%3" with two arguments, is copied unchanged.
        if (i + 2 < text.size() && text.at(i + 2) >= u'2' && text.at(i + 2) <= u'9') {
            index = text.at(i + 2).unicode() - u'1';
            length = 3;
        }
        result += index < args.size() ? args.at(index) : text.mid(i, length);
        i += length - 1;
    }
    return result;
}

void PumpEvents()
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < 40)
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    last.start();
}
