/*
 * Tests the about box TFormInfo under the main window fixture: its captions in each language, the
 * file version it shows, its size, title bar and font, how both link labels pass their URLs to the
 * opener installed by ScopedUrlOpener, that an opener which throws goes no further than the click,
 * underlining on hover, and that OK accepts the dialog. Each test builds its own box, so a
 * language set before construction decides its captions.
 */
#include "app/unit_info.h"

#include "app/clanguage.h"
#include "app/cversioninfo.h"
#include "app/urlopener.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <stdexcept>

namespace {

using AboutBox = MainWindowTest;

TEST_F(AboutBox, CaptionsInBothLanguages)
{
    TFormInfo english;
    EXPECT_EQ(english.windowTitle(), "Info  Pelvano");
    EXPECT_EQ(english.lblVersion->text(), "Version:");
    EXPECT_EQ(english.lblEMail->text(), "EMail:");
    EXPECT_EQ(english.lblHomepage->text(), "Homepage:");
    EXPECT_EQ(english.bOK->text(), "OK");
    EXPECT_EQ(english.lblProgVersion->text(), "Pelvano");

    // The language is set before the second box is built, because the box reads its captions when
    // it is created.
    main->Language->SetLanguage(1000);
    TFormInfo german;
    EXPECT_EQ(german.windowTitle(), "Info  Pelvano");
    EXPECT_EQ(german.lblVersion->text(), "Version:");
}

TEST_F(AboutBox, ShowsTheProgramsFileVersion)
{
    TFormInfo info;
    EXPECT_EQ(info.Version->text(), TVerInfo(QCoreApplication::applicationFilePath()).FileVersion);
    EXPECT_FALSE(info.Version->text().isEmpty());
    EXPECT_EQ(info.size(), QSize(461, 231));
    EXPECT_FALSE(info.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(info.lblProgVersion->font().pixelSize(), 19);
    EXPECT_TRUE(info.lblProgVersion->font().bold());
}

TEST_F(AboutBox, LinksOpenThroughTheOpener)
{
    QList<QUrl> opened;
    ScopedUrlOpener opener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    TFormInfo info;
    info.show();
    QTest::mouseClick(info.Label_Homepage, Qt::LeftButton);
    QTest::mouseClick(info.Label_EMail, Qt::LeftButton);
    // The slot called directly also goes through the opener, so three URLs are recorded: two from
    // the clicks and one from the call.
    info.Label_HomepageClick();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0], QUrl(info.Label_Homepage->text()));
    EXPECT_EQ(opened[0].scheme(), "https");
    // The e-mail label holds a bare address, which reaches the opener with mailto: in front.
    EXPECT_EQ(opened[1], QUrl("mailto:" + info.Label_EMail->text()));
    EXPECT_TRUE(info.Label_EMail->text().endsWith("pelvano.example"));
}

TEST_F(AboutBox, FailingOpenerIsSwallowed)
{
    // This opener throws instead of returning, and neither click slot may let that through.
    ScopedUrlOpener opener([](const QUrl&) -> bool { throw std::runtime_error("no browser"); });
    TFormInfo info;
    EXPECT_NO_THROW(info.Label_HomepageClick());
    EXPECT_NO_THROW(info.Label_EMailClick());
}

TEST_F(AboutBox, MouseOverALinkUnderlinesIt)
{
    TFormInfo info;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(info.Label_EMail, &enter);
    EXPECT_TRUE(info.Label_EMail->font().underline());
    EXPECT_FALSE(info.Label_Homepage->font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(info.Label_EMail, &leave);
    EXPECT_FALSE(info.Label_EMail->font().underline());
    EXPECT_EQ(info.Label_Homepage->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AboutBox, OkClosesTheBox)
{
    TFormInfo info;
    info.show();
    info.bOK->click();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(info.result(), QDialog::Accepted);
}

} // namespace
