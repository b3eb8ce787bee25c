/*
 * Builds and runs the main window: a sky-blue top panel with the command tool bar, the unit radio
 * buttons and the language buttons, a line for the crane file's name, and an MDI area whose
 * viewport carries a large title and a crane picture under any child window. The constructor sets
 * QelMain, builds the controls, then creates help, text table and working database, reads the
 * settings and sets the captions, each step relying on the earlier ones. An event filter recentres
 * the background and handles focus and closing of the crane editor's frame.
 */
#include "app/unit_main.h"

#include "app/chelp.h"
#include "app/clanguage.h"
#include "app/folders.h"
#include "app/hourglass.h"
#include "app/mainpictures.h"
#include "app/qttranslations.h"
#include "app/settings.h"
#include "controls/tcolors.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "loadchart/unit_craneloaddata.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor only if it still points to that window.
TQelMain* QelMain = nullptr;

namespace {


// A null image gives a text-only button, as for the two language buttons; each button is at least
// 56 px wide.
QToolButton* addToolButton(QToolBar* bar, const char* name, const QPixmap& image)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(QIcon(image));
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(image.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(56);
    bar->addWidget(button);
    return button;
}

} // namespace

TQelMain::TQelMain(QWidget* owner) : QMainWindow(owner)
{
    QelMain = this;
    CreateControls();

    CraneForm = nullptr;
    Help = new cHelp;
    UserDataFolder = GetUserDataFolder();
    CommonDataFolder = GetCommonDataFolder();
    IniFileName = UserDataFolder + ApplicationTitle() + ".ini";
    Language = new cLanguage;
    // ReadSettings needs the text table from the line above and the unit buttons from
    // CreateControls, since it sets both.
    ReadSettings();
    Database = new sqlite_db;
    ResetDatabase();
    Help->SetPath(GetProgramFolder());
    setWindowTitle(ApplicationTitle());
    lblFileName->setText(QString());
    // Captions are set last, once ReadSettings has chosen the language.
    ApplyLanguage();
}

TQelMain::~TQelMain()
{
    // An exception skips the remaining teardown steps but not the reset of QelMain below.
    try {
        // The crane editor still reaches the working database and the text table while it closes.
        CraneForm = nullptr;
        if (MdiArea)
            qDeleteAll(MdiArea->subWindowList());
        delete Language;
        Language = nullptr;
        // Qt's own texts go back to English with the window that chose their language.
        ApplyQtTranslations(LanguageEnglish);
        delete Help;
        Help = nullptr;
        if (Database)
            Database->close();
        delete Database;
        Database = nullptr;
    } catch (...) {
    }
    if (QelMain == this)
        QelMain = nullptr;
}

void TQelMain::CreateControls()
{
    setObjectName("QelMain");
    resize(1024, 720);
    const auto standard = [this](QStyle::StandardPixmap which) {
        return style()->standardIcon(which).pixmap(QSize(16, 16));
    };
    // The order is the index used below: 0 New, 1 Open, 2 Close, 3 Save, 4 Save as, 5 View, 6
    // Info.
    ImageList16x16 = {standard(QStyle::SP_FileIcon),          standard(QStyle::SP_DialogOpenButton),
                      standard(QStyle::SP_DialogCloseButton), standard(QStyle::SP_DialogSaveButton),
                      SaveAsPicture(standard(QStyle::SP_DialogSaveButton)),
                      CraneTypePicture(0, QSize(16, 16)),     standard(QStyle::SP_MessageBoxInformation)};
    // Crane types 0 to 2, each in two sizes, so the list index is the crane type.
    for (int type = 0; type < 3; ++type) {
        ImgListCraneTypes32x16.append(CraneTypePicture(type, QSize(32, 16)));
        ImgListCraneTypes60x30.append(CraneTypePicture(type, QSize(60, 30)));
    }
    ImageListSource = {SourceTypePicture(0), SourceTypePicture(1)};

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel2 = new QWidget(central);
    Panel2->setObjectName("Panel2");
    Panel2->setMinimumHeight(71);
    FillBackground(Panel2, kSkyBlue);
    // Sets the Button role to the panel's colour as well; the style sheet makes the tool bars
    // transparent over the fill.
    QPalette sky = Panel2->palette();
    sky.setColor(QPalette::Button, kSkyBlue);
    Panel2->setPalette(sky);
    Panel2->setStyleSheet("QToolBar { background: transparent; border: none; }");
    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(4, 2, 8, 2);

    ToolBar2 = new QToolBar(Panel2);
    ToolBar2->setObjectName("ToolBar2");
    tbNew = addToolButton(ToolBar2, "tbNew", ImageList16x16[0]);
    ToolBar2->addSeparator();
    tbOpen = addToolButton(ToolBar2, "tbOpen", ImageList16x16[1]);
    ToolBar2->addSeparator();
    tbClose = addToolButton(ToolBar2, "tbClose", ImageList16x16[2]);
    ToolBar2->addSeparator();
    btnSave = addToolButton(ToolBar2, "btnSave", ImageList16x16[3]);
    tbSaveAs = addToolButton(ToolBar2, "tbSaveAs", ImageList16x16[4]);
    ToolBar2->addSeparator();
    tbView = addToolButton(ToolBar2, "tbView", ImageList16x16[5]);
    ToolBar2->addSeparator();
    btnInfo = addToolButton(ToolBar2, "btnInfo", ImageList16x16[6]);
    connect(tbNew, &QToolButton::clicked, this, &TQelMain::tbNewClick);
    connect(tbOpen, &QToolButton::clicked, this, &TQelMain::tbOpenClick);
    connect(tbClose, &QToolButton::clicked, this, &TQelMain::tbCloseClick);
    connect(btnSave, &QToolButton::clicked, this, &TQelMain::btnSaveClick);
    connect(tbSaveAs, &QToolButton::clicked, this, &TQelMain::tbSaveAsClick);
    connect(tbView, &QToolButton::clicked, this, &TQelMain::tbViewClick);
    connect(btnInfo, &QToolButton::clicked, this, &TQelMain::btnInfoClick);
    // Called once all seven command buttons exist, since it sets each of them; with no crane yet,
    // only New, Open and Info are enabled.
    UpdateCommandStates();
    bar->addWidget(ToolBar2);
    bar->addStretch(1);

    Panel1 = new QWidget(Panel2);
    Panel1->setObjectName("Panel1");
    auto* units = new QVBoxLayout(Panel1);
    units->setContentsMargins(8, 0, 8, 0);
    units->setSpacing(1);
    lblUnit = new QLabel(Panel1);
    lblUnit->setObjectName("lblUnit");
    rbMetric = new QRadioButton(Panel1);
    rbMetric->setObjectName("rbMetric");
    rbMetric->setChecked(true);
    rbImperial = new QRadioButton(Panel1);
    rbImperial->setObjectName("rbImperial");
    units->addWidget(lblUnit);
    units->addWidget(rbMetric);
    units->addWidget(rbImperial);
    // Checking one radio button unchecks the other, and both emit toggled; only the one turning
    // checked calls rbMetricClick, so it runs once per change.
    for (QRadioButton* unit : {rbMetric, rbImperial})
        connect(unit, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                rbMetricClick();
        });
    bar->addWidget(Panel1);

    tlb1 = new QToolBar(Panel2);
    tlb1->setObjectName("tlb1");
    btnGerman = addToolButton(tlb1, "btnGerman", QPixmap());
    btnGerman->setText("Deutsch");
    btnEnglish = addToolButton(tlb1, "btnEnglish", QPixmap());
    btnEnglish->setText("English");
    connect(btnGerman, &QToolButton::clicked, this, &TQelMain::btnGermanClick);
    // Both buttons share one slot, which tells them apart by sender().
    connect(btnEnglish, &QToolButton::clicked, this, &TQelMain::btnGermanClick);
    bar->addWidget(tlb1);
    column->addWidget(Panel2);

    lblFileName = new QLabel(central);
    lblFileName->setObjectName("lblFileName");
    FillBackground(lblFileName, Qt::white);
    lblFileName->setContentsMargins(6, 2, 6, 2);
    lblFileName->setMinimumHeight(lblFileName->fontMetrics().height() + 6);
    lblFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(lblFileName);

    MdiArea = new QMdiArea(central);
    MdiArea->setObjectName("MdiArea");
    MdiArea->setBackground(QColor(236, 240, 245));
    column->addWidget(MdiArea, 1);
    setCentralWidget(central);

    // The title and the picture sit on the frame's background, under any child window.
    QWidget* client = MdiArea->viewport();
    lblEditor = new QLabel("EDITOR", client);
    lblEditor->setObjectName("lblEditor");
    QFont big("Arial");
    big.setPixelSize(96);
    big.setBold(true);
    lblEditor->setFont(big);
    QPalette grey = lblEditor->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    lblEditor->setPalette(grey);
    lblEditor->adjustSize();
    lblEditor->move(0, 24);
    Image1 = new QLabel(client);
    Image1->setObjectName("Image1");
    Image1->setPixmap(CranePicture());
    Image1->adjustSize();
    // Both let mouse events through to the viewport and sit lowest in its stacking order, under
    // the sub-windows.
    for (QLabel* background : {lblEditor, Image1}) {
        background->setAttribute(Qt::WA_TransparentForMouseEvents);
        background->lower();
    }
    client->installEventFilter(this);

    imgTitleBG = new QLabel(this);
    imgTitleBG->setObjectName("imgTitleBG");
    imgTitleBG->setPixmap(TitleBackgroundPicture());
    imgTitleBG->hide();
}

void TQelMain::ReadSettings()
{
    try {
        // The default id, chosen by the user's language, applies when the key is missing or not an
        // integer.
        Language->SetLanguage(ReadMainSetting(IniFileName, "Language", DefaultLanguageId()));
        // Only the selection: the unit switch must not run while the window is being built.
        QRadioButton* unit = ReadMainSetting(IniFileName, "Unit", 0) == 1 ? rbImperial : rbMetric;
        // Blocked only until the end of the try block, so no toggled signal, and so no
        // rbMetricClick, fires for the stored choice.
        const QSignalBlocker blockMetric(rbMetric);
        const QSignalBlocker blockImperial(rbImperial);
        unit->setChecked(true);
    } catch (...) {
        try {
            // An unreadable settings file throws from the first read: English is used, and the
            // metric button checked by CreateControls stays checked.
            Language->SetLanguage(LanguageEnglish);
        } catch (...) {
        }
    }
    // Outside the try, so Qt's own texts follow whichever language was set, including the
    // fallback.
    ApplyQtTranslations(Language->GetLanguage());
}

void TQelMain::ApplyLanguage()
{
    const auto text = [this](const char* key) { return Language->GetText(key); };
    tbNew->setText(text("btnNew.Caption"));
    tbOpen->setText(text("btnOpen.Caption"));
    btnInfo->setText(text("Main.mnuInfo.Caption"));
    lblUnit->setText(text("Unit") + ":");
    rbMetric->setText(text("unit_metric") + " (" + text("_m") + "/" + text("_to") + ")");
    rbImperial->setText(text("unit_imperial") + " (" + text("_ft") + "/" + text("_lbs") + ")");
    tbView->setText(text("View"));
    tbSaveAs->setText(text("btnSaveAs.Caption"));
    tbClose->setText(text("btnClose.Caption"));
    btnSave->setText(text("btnSave.Caption"));
}

// Any other sender, and a direct call where sender() is null, selects English.
void TQelMain::btnGermanClick() { SwitchLanguage(sender() == btnGerman ? LanguageGerman : LanguageEnglish); }

void TQelMain::SwitchLanguage(int id)
{
    // The hourglass cursor stays for the whole switch, until the function returns.
    const HourglassCursor hourglass;
    try {
        Language->SetLanguage(id);
        ApplyQtTranslations(Language->GetLanguage());
        // A settings file that cannot be written loses the choice at the next start, nothing more.
        WriteMainSetting(IniFileName, "Language", Language->GetLanguage());
        ApplyLanguage();
        // Open forms get the new texts too; an exception silently stops the remaining steps and
        // leaves the earlier ones done.
        if (CraneForm)
            CraneForm->ApplyLanguage();
        if (FormCraneLoadData)
            FormCraneLoadData->ApplyLanguage();
    } catch (...) {
    }
}

// Centres both background items across the viewport and keeps the picture 20 px above its bottom:
// a viewport of 800 x 600 and a picture of 300 x 200 give x = 250 and y = 600 - 200 - 20 = 380.
void TQelMain::FormResize()
{
    const QWidget* client = MdiArea->viewport();
    lblEditor->move((client->width() - lblEditor->width()) / 2, lblEditor->y());
    Image1->move((client->width() - Image1->width()) / 2, client->height() - Image1->height() - 20);
}

bool TQelMain::eventFilter(QObject* watched, QEvent* event)
{
    if (MdiArea && watched == MdiArea->viewport() && event->type() == QEvent::Resize)
        FormResize();
    // The editor's frame takes the keyboard when the platform activates the window again; it has no
    // use for keys, so they go on to the editor's field.
    if (event->type() == QEvent::FocusIn && CraneForm && watched == CraneForm->parentWidget())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again when the queued call runs, as in between the editor may have
                // closed or the keyboard may have moved on.
                if (CraneForm && QApplication::focusWidget() == CraneForm->parentWidget())
                    GiveEditorTheKeyboard();
            },
            Qt::QueuedConnection);
    // Closing the editor's own window is the Close command, so that the save question is asked and
    // CraneForm never outlives its window.
    if (event->type() == QEvent::Close && CraneForm && watched == CraneForm->parentWidget()) {
        // The frame stays open. The Close command is queued rather than run here, so it does not
        // delete the frame while the frame's own close event is still being delivered, and its
        // save question can still refuse the close.
        event->ignore();
        QMetaObject::invokeMethod(this, &TQelMain::tbCloseClick, Qt::QueuedConnection);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
