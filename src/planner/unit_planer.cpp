#include "planner/unit_planer.h"

#include "app/clanguage.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tcolors.h"
#include "crane/ckran.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

TKranView* NewView(QWidget* parent, const char* name)
{
    auto* view = new TKranView(parent);
    view->setObjectName(name);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

} // namespace

TFormPlaner::TFormPlaner(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormPlaner");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto* row = new QHBoxLayout(this);
    pnlPlaner = new QWidget(this);
    pnlPlaner->setObjectName("pnlPlaner");
    FillBackground(pnlPlaner, Qt::white);
    auto* views = new QGridLayout(pnlPlaner);
    views->setContentsMargins(0, 0, 0, 0);
    views->setSpacing(0);
    KranView3DFront = NewView(pnlPlaner, "KranView3DFront");
    KranView3DFromLeft = NewView(pnlPlaner, "KranView3DFromLeft");
    KranView3DTop = NewView(pnlPlaner, "KranView3DTop");
    views->addWidget(KranView3DFront, 0, 0);
    views->addWidget(KranView3DFromLeft, 0, 1);
    views->addWidget(KranView3DTop, 1, 0);
    row->addWidget(pnlPlaner, 1);

    cpCranedata = new QWidget(this);
    cpCranedata->setObjectName("cpCranedata");
    cpCranedata->setMinimumWidth(220);
    auto* data = new QVBoxLayout(cpCranedata);
    lblManufacturer = NewLabel(cpCranedata, "lblManufacturer", false);
    lblCraneManufacturer = NewLabel(cpCranedata, "lblCraneManufacturer", true);
    lblTitle = NewLabel(cpCranedata, "lblTitle", false);
    lblCraneTitle = NewLabel(cpCranedata, "lblCraneTitle", true);
    for (QLabel* label : {lblManufacturer, lblCraneManufacturer, lblTitle, lblCraneTitle})
        data->addWidget(label);
    data->addStretch(1);
    row->addWidget(cpCranedata);

    Kran = new cKran;
    ApplyLanguage();
    // The whole screen also where no window manager maximizes.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

TFormPlaner::~TFormPlaner() { delete Kran; }

void TFormPlaner::ApplyLanguage()
{
    setWindowTitle(LangText("View"));
    lblManufacturer->setText(LangText("manufacturer") + ":");
    lblTitle->setText(LangText("title") + ":");
}

void TFormPlaner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormPlaner::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    RedrawViews();
}

void TFormPlaner::FormShow()
{
    // The planner's own copy: what it does to the record never reaches the working database.
    Kran->LoadCrane(1);
    lblCraneManufacturer->setText(Kran->Hersteller);
    lblCraneTitle->setText(Kran->Bezeichnung);
    RedrawViews();
}

void TFormPlaner::RedrawViews()
{
    for (TKranView* view : {KranView3DFront, KranView3DFromLeft, KranView3DTop}) {
        TCanvas* canvas = view->Bitmap->Canvas();
        const int width = view->Bitmap->Width();
        const int height = view->Bitmap->Height();
        canvas->Brush.SetColor(0xFFFFFF);
        canvas->FillRect(0, 0, width, height);
        if (Kran->Id != -1) {
            // The crane stands at the view's centre, on a ground line near its bottom.
            const double scale = width / (2.0 * VisibleRange);
            const double ox = width / 2;
            if (view == KranView3DTop)
                Kran->DrawTop(canvas, scale, ox, height / 2, -1, 0.0);
            else
                Kran->DrawSide(canvas, scale, ox, height - 40, -1, view == KranView3DFront ? 0.0 : 90.0);
        }
        view->Refresh();
    }
}
