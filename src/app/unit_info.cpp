#include "app/unit_info.h"

#include "app/clanguage.h"
#include "app/cversioninfo.h"
#include "app/dialogframe.h"
#include "app/folders.h"
#include "app/formplacement.h"
#include "app/pelvanopictures.h"
#include "app/urlopener.h"
#include "controls/tcolors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kWidth = 461;
constexpr int kHeight = 231;
constexpr int kColumn = 176; // left edge of the text column beside the logo
const QString kEMail = QStringLiteral("info@pelvano.example");
const QString kHomepage = QStringLiteral("https://www.pelvano.example");

// Looks like a link only: blue text through the palette's WindowText role and a pointing-hand
// cursor; clicks are handled in TFormInfo::eventFilter.
QLabel* NewLink(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    QLabel* label = NewPlainLabel(parent, name, geometry, text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A null label is ignored; the font is copied, changed and set back, as the widget's font cannot
// be changed in place.
void SetUnderline(QLabel* label, bool underline)
{
    if (!label)
        return;
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

void Open(const QUrl& url)
{
    // The desktop may have no browser or mail program; that is not the user's concern here.
    try {
        OpenUrl(url);
    } catch (...) {
    }
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the frame's default
// buttons, leaving bOK as the dialog's own button to close it.
TFormInfo::TFormInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("FormInfo");
    setFixedSize(kWidth, kHeight);
    FillBackground(this, Qt::white);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName("ImageLogo");
    ImageLogo->setPixmap(AboutCranePicture(80));
    ImageLogo->setGeometry(QRect(QPoint(12, 40), ImageLogo->pixmap().size()));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(ProgramIcon(32));
    Image1->setGeometry(kColumn, 18, 32, 32);
    lblProgVersion =
        NewPlainLabel(this, "lblProgVersion", QRect(kColumn + 42, 18, 240, 32), QStringLiteral("Pelvano"));
    QFont title = lblProgVersion->font();
    title.setPixelSize(19);
    title.setBold(true);
    lblProgVersion->setFont(title);
    QPalette navy = lblProgVersion->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblProgVersion->setPalette(navy);

    // With a 461 px dialog and the column at 176 this is 269 px, leaving 16 px on the right; the
    // link labels start 86 px into it and are 183 px wide.
    const int columnWidth = kWidth - kColumn - 16;
    lblVersion = NewPlainLabel(this, "lblVersion", QRect(kColumn, 62, columnWidth, 18));
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Version = NewPlainLabel(this, "Version", QRect(kColumn, 80, columnWidth, 18), QStringLiteral("00.00.0000"));
    Version->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblEMail = NewPlainLabel(this, "lblEMail", QRect(kColumn, 112, 84, 18));
    Label_EMail = NewLink(this, "Label_EMail", kEMail, QRect(kColumn + 86, 112, columnWidth - 86, 18));
    lblHomepage = NewPlainLabel(this, "lblHomepage", QRect(kColumn, 132, 84, 18));
    Label_Homepage = NewLink(this, "Label_Homepage", kHomepage, QRect(kColumn + 86, 132, columnWidth - 86, 18));
    Label1 = NewPlainLabel(this, "Label1", QRect(16, 162, kWidth - 32, 18),
                           QStringLiteral("Crane data editor. Copyright \u00A9 2026 Pelvano developers."));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    bOK = new QPushButton(this);
    bOK->setObjectName("bOK");
    // (461 - 75) / 2 = 193 centres the 75 px button; as the default button it also answers Enter.
    bOK->setGeometry((kWidth - 75) / 2, 194, 75, 25);
    bOK->setDefault(true);
    connect(bOK, &QPushButton::clicked, this, &TFormInfo::bOKClick);
    Label_EMail->installEventFilter(this);
    Label_Homepage->installEventFilter(this);

    // Runs after every label exists, as ApplyLanguage sets their texts; it leaves Version alone,
    // so only the next line replaces the placeholder.
    ApplyLanguage();
    Version->setText(TVerInfo(QCoreApplication::applicationFilePath()).FileVersion);
}

void TFormInfo::ApplyLanguage()
{
    setWindowTitle(LangText("Info.Caption") + "  " + ApplicationTitle());
    lblVersion->setText(LangText("Info.lblVersion.Caption"));
    lblEMail->setText(LangText("Info.lblEMail.Caption"));
    lblHomepage->setText(LangText("Info.lblHomepage.Caption"));
    bOK->setText(LangText("Info.bOK.Caption"));
}

// The homepage label's text is the URL itself, so the shown text and the target stay the same; the
// e-mail label gets a mailto: prefix below.
void TFormInfo::Label_HomepageClick() { Open(QUrl(Label_Homepage->text())); }

void TFormInfo::Label_EMailClick() { Open(QUrl("mailto:" + Label_EMail->text())); }

void TFormInfo::lblApplicationFolderMouseEnter(QLabel* sender) { SetUnderline(sender, true); }

void TFormInfo::lblApplicationFolderMouseLeave(QLabel* sender) { SetUnderline(sender, false); }

void TFormInfo::bOKClick() { accept(); }

bool TFormInfo::eventFilter(QObject* watched, QEvent* event)
{
    auto* link = qobject_cast<QLabel*>(watched);
    if (link && (link == Label_EMail || link == Label_Homepage)) {
        switch (event->type()) {
        case QEvent::Enter:
            lblApplicationFolderMouseEnter(link);
            break;
        case QEvent::Leave:
            lblApplicationFolderMouseLeave(link);
            break;
        case QEvent::MouseButtonRelease:
            // A click counts only as a left-button release inside the label, so pressing and
            // dragging off it cancels; a counted click is consumed, and all other events go on to
            // the base class.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                link->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                if (link == Label_EMail)
                    Label_EMailClick();
                else
                    Label_HomepageClick();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormInfo::showEvent(QShowEvent* event)
{
    // The base class handles the show first; the centring then runs on every show, not only the
    // first.
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
}
