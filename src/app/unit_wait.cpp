#include "app/unit_wait.h"

#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/pelvanopictures.h"
#include "controls/tcolors.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr int kWidth = 444;
constexpr int kHeight = 130;

} // namespace

TFormWait::TFormWait(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("FormWait");
    setModal(false);
    // A progress window: the keyboard stays where the user had it, also when the window is clicked.
    // Had it taken the keyboard, it could not be relied on to come back when the window goes: on X11
    // the window manager and Qt may each leave it with another window, or none.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    FillBackground(this, kSkyBlue);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName("pnlTop");
    pnlTop->setGeometry(0, 0, kWidth, 51);
    FillBackground(pnlTop, Qt::white);
    ImageLogo = new QLabel(pnlTop);
    ImageLogo->setObjectName("ImageLogo");
    ImageLogo->setPixmap(LogoPicture(43));
    ImageLogo->setGeometry(QRect(QPoint(8, 4), ImageLogo->pixmap().size()));
    Image2 = new QLabel(pnlTop);
    Image2->setObjectName("Image2");
    Image2->setPixmap(ProgramIcon(32));
    Image2->setGeometry(kWidth - 8 - 32, 10, 32, 32);

    // Labels are wide enough for their texts; what is being done shares its line with the status.
    lblWas = NewPlainLabel(this, "lblWas", QRect(12, 68, 320, 18), QStringLiteral("..."));
    lblStatus = NewPlainLabel(this, "lblStatus", QRect(kWidth - 12 - 96, 72, 96, 18), QStringLiteral("..."));
    lblStatus->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(12, 90, 421, 16);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Label1 = NewPlainLabel(this, "Label1", QRect(12, 108, 421, 18), QStringLiteral("..."));
    ApplyLanguage();
}

// Hidden here, while the hide event still reaches this class, so the keyboard goes back.
TFormWait::~TFormWait() { hide(); }

void TFormWait::ApplyLanguage() { setWindowTitle(LangText("Wait.Caption")); }

void TFormWait::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
    // Shown before the window under it became active, it gives the keyboard to its owner's window.
    QWidget* active = QApplication::activeWindow();
    if (!active && parentWidget())
        active = parentWidget()->window();
    if (active != this)
        keyboardOwner = active;
}

void TFormWait::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (keyboardOwner && keyboardOwner->isVisible())
        keyboardOwner->activateWindow();
    keyboardOwner = nullptr;
}
