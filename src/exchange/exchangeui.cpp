#include "exchange/exchangeui.h"

#include "app/unit_messagebox.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

// The arrow for the time a box is up, when a command has set the hourglass.
class ArrowWhileAsking {
public:
    ArrowWhileAsking() : pushed_(QApplication::overrideCursor() != nullptr)
    {
        if (pushed_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (pushed_)
            QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool pushed_;
};

} // namespace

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
        if (i + 2 < text.size() && text.at(i + 2) >= u'2' && text.at(i + 2) <= u'9') {
            index = text.at(i + 2).unicode() - u'1';
            length = 3;
        }
        result += index < args.size() ? args.at(index) : text.mid(i, length);
        i += length - 1;
    }
    return result;
}

void ShowExchangeError(const QString& text)
{
    const ArrowWhileAsking arrow;
    ShowErrorMessage(text);
}

int AskExchangeQuestion(const QString& text)
{
    const ArrowWhileAsking arrow;
    return AskQuestion(text, false);
}

void PumpEvents()
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < 40)
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    last.start();
}
