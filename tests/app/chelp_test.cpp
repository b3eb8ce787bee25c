/*
 * Tests how cHelp turns a topic into a help page in the help folder beside the program, and how it
 * passes that page to the URL opener. RecordingHelp replaces the opener with one that records each
 * URL and reports success, so no browser is started. The last test makes the opener fail instead
 * and checks the main window's error prompt.
 */
#include "app/chelp.h"
#include "app/folders.h"
#include "app/unit_main.h"
#include "app/urlopener.h"
#include "support/main_window_fixture.h"

#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The constructor points the help path at the program folder. The opener member is held for the
// helper's lifetime, so each ShowTopic in a test adds to opened.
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
        // Each topic maps to the absolute path of help/<topic>.htm beside the program. The file
        // must be larger than 300 bytes, and ShowTopic opens it as a local-file URL.
        const QString page = help.TopicFile(topic);
        ASSERT_FALSE(page.isEmpty()) << topic;
        EXPECT_EQ(page, QFileInfo(GetProgramFolder() + "help/" + topic + ".htm").absoluteFilePath());
        EXPECT_GT(QFileInfo(page).size(), 300) << topic;
        help.ShowTopic(topic);
        ASSERT_FALSE(help.opened.isEmpty());
        EXPECT_EQ(help.opened.last(), QUrl::fromLocalFile(page));
    }
    // Six topics give six opens, one URL each.
    EXPECT_EQ(help.opened.size(), 6);
}

TEST(Help, MissingPageOrNoHelpFolderDoesNothing)
{
    RecordingHelp help;
    // An unknown topic, an empty FileName and a help path that does not exist each open nothing.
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
    // An empty topic falls back to the contents page, index.htm.
    help.ShowTopic("");
    ASSERT_EQ(help.opened.size(), 1);
    EXPECT_TRUE(help.opened[0].toLocalFile().endsWith("help/index.htm"));
}

namespace {

using HelpWithoutBrowser = MainWindowTest;

} // namespace

// A machine without a program that shows web pages: the user is told, not left waiting.
TEST_F(HelpWithoutBrowser, APageThatCannotBeShownIsReported)
{
    main->Help->SetPath(GetProgramFolder());
    ScopedUrlOpener none([](const QUrl&) { return false; });
    main->Help->ShowTopic("hookedit");
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown.front().kind, MessageKind::Error);
    EXPECT_EQ(prompt.shown.front().text,
              "The help page '" + QFileInfo(GetProgramFolder() + "help/hookedit.htm").absoluteFilePath() +
                  "' could not be opened: no program to show web pages was found.");
    // A page that is not there still does nothing.
    main->Help->ShowTopic("no-such-topic");
    // There is still only one prompt, because an unknown topic reaches neither the opener nor the
    // prompt.
    EXPECT_EQ(prompt.shown.size(), 1);
}
