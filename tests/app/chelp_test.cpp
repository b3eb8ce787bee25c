#include "app/chelp.h"
#include "app/folders.h"
#include "app/urlopener.h"

#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct RecordingHelp : cHelp {
    RecordingHelp()
    {
        SetPath(GetProgramFolder());
    }
    QList<QUrl> opened;
    ScopedUrlOpener opener{[this](const QUrl& url) {
        opened << url;
        return true;
    }};
};

} // namespace

TEST(Help, EveryDialogTopicHasAPageBesideTheProgram)
{
    RecordingHelp help;
    for (const char* topic : {"outriggerbase", "craneloaddata", "craneloaddatanew", "hookedit",
                              "kranherstellerbearbeiten", "manufacturer"}) {
        const QString page = help.TopicFile(topic);
        ASSERT_FALSE(page.isEmpty()) << topic;
        EXPECT_EQ(page, QFileInfo(GetProgramFolder() + "help/" + topic + ".htm").absoluteFilePath());
        EXPECT_GT(QFileInfo(page).size(), 300) << topic;
        help.ShowTopic(topic);
        ASSERT_FALSE(help.opened.isEmpty());
        EXPECT_EQ(help.opened.last(), QUrl::fromLocalFile(page));
    }
    EXPECT_EQ(help.opened.size(), 6);
}

TEST(Help, MissingPageOrNoHelpFolderDoesNothing)
{
    RecordingHelp help;
    help.ShowTopic("no-such-topic");
    EXPECT_TRUE(help.TopicFile("no-such-topic").isEmpty());
    help.FileName.clear();
    help.ShowTopic("hookedit");
    help.FileName = "help/";
    help.SetPath("/nonexistent/");
    help.ShowTopic("hookedit");
    EXPECT_TRUE(help.opened.isEmpty());
}

TEST(Help, EmptyTopicShowsTheContents)
{
    RecordingHelp help;
    help.ShowTopic("");
    ASSERT_EQ(help.opened.size(), 1);
    EXPECT_TRUE(help.opened[0].toLocalFile().endsWith("help/index.htm"));
}
