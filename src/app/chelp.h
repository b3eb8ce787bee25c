#pragma once

#include <QString>

// Help access: pages "<topic>.htm" in the help folder beside the program, shown in the user's browser.
class cHelp {
public:
    cHelp();
    ~cHelp();

    // The desktop can show pages; there is nothing to load on this platform.
    bool LoadHtmlHelp();
    // The folder that holds the help folder (the program's folder), ending in "/".
    void SetPath(const QString& folder);
    // Shows the page of a topic (the index page for ""); a missing page does nothing.
    void ShowTopic(const QString& topic);
    // The page ShowTopic would open; "" when it does not exist.
    QString TopicFile(const QString& topic) const;

    QString FileName = QStringLiteral("help/"); // the help folder, relative to Folder
    QString Folder;
    bool Loaded = false;
};
