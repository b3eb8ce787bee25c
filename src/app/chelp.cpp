#include "app/chelp.h"

#include "app/clanguage.h"
#include "app/unit_messagebox.h"
#include "app/urlopener.h"

#include <QDir>

#include <QFileInfo>
#include <QUrl>

cHelp::cHelp() { LoadHtmlHelp(); }

cHelp::~cHelp() = default;

bool cHelp::LoadHtmlHelp()
{
    Loaded = true;
    return Loaded;
}

void cHelp::SetPath(const QString& folder) { Folder = folder; }

QString cHelp::TopicFile(const QString& topic) const
{
    if (FileName.isEmpty())
        return QString();
    const QString page = Folder + FileName + (topic.isEmpty() ? QStringLiteral("index") : topic) + ".htm";
    const QFileInfo info(page);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

void cHelp::ShowTopic(const QString& topic)
{
    try {
        if (!Loaded)
            return;
        const QString page = TopicFile(topic);
        // Without a program that shows web pages the request would come to nothing without a word.
        if (!page.isEmpty() && !OpenUrl(QUrl::fromLocalFile(page)))
            ShowErrorMessageArg(LangText("msg.HelpNotOpened"), QDir::toNativeSeparators(page));
    } catch (...) {
        // A help request never disturbs the dialog that made it.
    }
}
