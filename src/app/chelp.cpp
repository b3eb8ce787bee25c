#include "app/chelp.h"

#include "app/urlopener.h"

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
        if (!page.isEmpty())
            OpenUrl(QUrl::fromLocalFile(page));
    } catch (...) {
        // A help request never disturbs the dialog that made it.
    }
}
