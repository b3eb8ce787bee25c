/*
 * A dialog that edits one row of kranhaken through five edits, laid out in rows from the kFields
 * table, with unit labels and a small picture of the height dimension. LoadHook must run before
 * the dialog is shown: it stores the row id in Tag and fills the edits through HookColumns, whose
 * order kFields mirrors. sbOKClick parses and formats every edit, writes the results back into the
 * edits, and inserts or updates the row with CraneId before setting Tag to 0. sbCancelClick sets
 * Tag to -1. HookHeightPicture draws the picture with cKranHook.
 */
#include "crane/unit_hookedit.h"

#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "boom/ckranhook.h"
#include "controls/tcanvas.h"
#include "db/sqlite_db.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 406;
constexpr int kHeight = 213;
constexpr int kColumn = 100;
constexpr int kCaptionWidth = 150;
constexpr int kEditWidth = 72;
// Rows are 28 pixels apart while edits are 22 high, leaving 6 pixels between rows.
constexpr int kRowHeight = 28;

// The five edits in their tab order (that of HookColumns), each with the format OK writes back.
struct THookField {
    // Member pointers let one loop create and reach the edit, caption and unit label of every row.
    QLineEdit* TFormHookEdit::*edit;
    QLabel* TFormHookEdit::*caption;
    QLabel* TFormHookEdit::*unit; // none for the rope count
    const char* editName;
    const char* captionName;
    const char* unitName;
    // okFormat is what sbOKClick formats the parsed number with before storing it. Showing a
    // stored value uses the separate format in HookColumns.
    const char* okFormat;
    int maxLength;
};

const THookField kFields[] = {
    {&TFormHookEdit::edtHookTitle, &TFormHookEdit::StaticText2, &TFormHookEdit::Label1, "edtHookTitle", "StaticText2",
     "Label1", "0.00", 30},
    {&TFormHookEdit::edtRopeCount, &TFormHookEdit::StaticText3, nullptr, "edtRopeCount", "StaticText3", nullptr, "0.00",
     8},
    {&TFormHookEdit::edtMaxLoad, &TFormHookEdit::StaticText4, &TFormHookEdit::Label2, "edtMaxLoad", "StaticText4",
     "Label2", "0.00", 8},
    {&TFormHookEdit::edtWeight, &TFormHookEdit::StaticText10, &TFormHookEdit::Label3, "edtWeight", "StaticText10",
     "Label3", "0.000", 8},
    {&TFormHookEdit::edtHeight, &TFormHookEdit::StaticText5, &TFormHookEdit::Label4, "edtHeight", "StaticText5",
     "Label4", "0.00", 8},
};
// LoadHook pairs kFields[i] with HookColumns[i] by index, and sbOKClick binds the values in
// kFields order to the SQL columns geschirr through hoehe. Both tables must keep the same length
// and order.
static_assert(std::size(kFields) == std::size(HookColumns));

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& geometry, Qt::Alignment alignment)
{
    QLabel* label = NewPlainLabel(parent, name, geometry);
    // Vertical centring is always added, so callers pass only the horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

TFormHookEdit::TFormHookEdit(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormHookEdit");
    const TDialogFrame frame = BuildDialogFrame(this, QSize(kWidth, kHeight), kColumn);
    img = frame.img;
    lblTitle = frame.lblTitle;

    // With frame.Content.left() = L, captions start at L + 4, edits at L + 160 (after the 150-wide
    // caption and 6 pixels) and unit labels at L + 238 (after the 72-wide edit and 6 pixels).
    const int left = frame.Content.left() + 4;
    const int editLeft = left + kCaptionWidth + 6;
    const int unitLeft = editLeft + kEditWidth + 6;
    int top = frame.Content.top() + 10;
    for (const THookField& field : kFields) {
        this->*field.caption = NewLabel(this, field.captionName, QRect(left, top, kCaptionWidth, 22), Qt::AlignRight);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(field.editName);
        edit->setGeometry(editLeft, top, kEditWidth, 22);
        edit->setMaxLength(field.maxLength);
        this->*field.edit = edit;
        if (field.unit)
            this->*field.unit = NewLabel(this, field.unitName, QRect(unitLeft, top, 36, 22), Qt::AlignLeft);
        // The rope count takes whole numbers only; every other edit, the hook block's included,
        // takes signed decimals.
        if (field.edit == &TFormHookEdit::edtRopeCount) {
            TKeyPressFilter::Install(edit, [this](QObject* sender, QChar& key) { edtRopeCountKeyPress(sender, key); });
            GuardNumberEdit(edit, TNumberText::Whole);
        } else {
            TKeyPressFilter::Install(edit, [this](QObject* sender, QChar& key) { edtHookTitleKeyPress(sender, key); });
            GuardNumberEdit(edit, TNumberText::SignedDecimal);
        }
        top += kRowHeight;
    }
    img1 = new QLabel(this);
    img1->setObjectName("img1");
    img1->setPixmap(QPixmap::fromImage(HookHeightPicture()));
    // Placed 26 pixels past the unit labels' left edge and 4 pixels above the height edit, so the
    // 30-pixel picture overhangs the 22-pixel edit by 4 pixels above and below.
    img1->setGeometry(unitLeft + 26, edtHeight->y() - 4, 30, 30);

    QWidget* column = frame.pnlButtons;
    const TDialogButtons buttons = NewDialogButtons(column);
    spHelp = buttons.Help;
    sbCancel = buttons.Cancel;
    sbOK = buttons.OK;
    connect(spHelp, &QToolButton::clicked, this, &TFormHookEdit::spHelpClick);
    connect(sbCancel, &QToolButton::clicked, this, &TFormHookEdit::sbCancelClick);
    connect(sbOK, &QToolButton::clicked, this, &TFormHookEdit::sbOKClick);

    ApplyLanguage();
}

void TFormHookEdit::ApplyLanguage()
{
    setWindowTitle(LangText("HookEdit.Caption"));
    lblTitle->setText(windowTitle());
    StaticText2->setText(LangText("hookblock") + ":");
    StaticText3->setText(LangText("HookEdit.LineOfRopes.Caption") + ":");
    StaticText4->setText(LangText("maxliftingcapacity") + ":");
    StaticText10->setText(LangText("weight") + ":");
    StaticText5->setText(LangText("height") + QStringLiteral(" (\"D\"):"));
    Label1->setText(LangText("_to") + ":");
    const QString weight = QelMain ? QelMain->WeightUnitText() : QString();
    Label2->setText(weight);
    Label3->setText(weight);
    Label4->setText(QelMain ? QelMain->LengthUnitText() : QString());
    SetButtonTexts(spHelp, "btnHelp.Caption", "HookEdit.spHelp.Hint");
    SetButtonTexts(sbCancel, "btnCancel.Caption", "HookEdit.sbCancel.Hint");
    SetButtonTexts(sbOK, "btnOK.Caption", "HookEdit.sbOK.Hint");
}

void TFormHookEdit::LoadHook(int hookId)
{
    // Tag holds the id until OK or Cancel replaces it, so sbOKClick can choose between insert (-1)
    // and update.
    Tag = hookId;
    // Limits are reset first because an earlier load may have widened them for a long stored
    // value.
    for (const THookField& field : kFields)
        (this->*field.edit)->setMaxLength(field.maxLength);
    // For a new row the edits are emptied, and CraneId stays as the caller set it.
    if (hookId == -1) {
        for (const THookField& field : kFields)
            (this->*field.edit)->clear();
        return;
    }
    sqlite_db* db = WorkingDatabase();
    // Without a database the edits keep whatever they held before.
    if (!db)
        return;
    // If no row has this id, the loop never runs and the edits keep their earlier texts. CraneId
    // becomes -1 when idkran is not a whole number.
    for (const sqlite_fields& row : db->query("SELECT * FROM kranhaken WHERE id=?;", {hookId})) {
        CraneId = StrToIntDef(FieldText(row, "idkran"), -1);
        for (std::size_t i = 0; i < std::size(kFields); ++i) {
            QLineEdit* edit = this->*kFields[i].edit;
            const QString text = StorageToDisplayOrText(FieldText(row, HookColumns[i].column), HookColumns[i].format);
            // The length limit is for typing: a stored value longer than it is shown, and kept, whole.
            edit->setMaxLength(std::max(kFields[i].maxLength, int(text.size())));
            edit->setText(text);
        }
    }
}

void TFormHookEdit::sbOKClick()
{
    // Values are bound in the order of the SQL placeholders: CraneId first, then the five edits in
    // kFields order.
    QVariantList values{CraneId};
    for (const THookField& field : kFields) {
        QLineEdit* edit = this->*field.edit;
        // Every edit, the hook block's included, is read as a number, with 0 as the fallback for
        // text that does not parse.
        double value = StrToFloatDef(edit->text(), 0);
        // A text not typed here (a stored one, or one set by code) may hold anything: ropes still
        // come whole and never negative.
        if (field.edit == &TFormHookEdit::edtRopeCount)
            value = std::max(0.0, std::round(value));
        const QString formatted = FormatFloat(field.okFormat, value);
        edit->setText(formatted);
        // Stored from the formatted text: the edit cuts a long number to its maximum length.
        values << DisplayToStorage(formatted);
    }
    // The values go in as texts, as typed; the columns' affinities make numbers of them ("4.00"
    // becomes the rope count 4).
    if (sqlite_db* db = WorkingDatabase()) {
        if (Tag == -1) {
            db->exec("INSERT INTO kranhaken (id,idkran,geschirr,seilstraenge,traglast,gewicht,hoehe,sonstiges) "
                     "VALUES(NULL,?,?,?,?,?,?,'');",
                     values);
        } else {
            // The id goes last, for the WHERE placeholder.
            values << Tag;
            db->exec("UPDATE kranhaken SET idkran=?,geschirr=?,seilstraenge=?,traglast=?,gewicht=?,hoehe=?,"
                     "sonstiges='' WHERE id=?;",
                     values);
        }
    }
    // Tag 0 tells the caller that OK was pressed; it is set even when there was no database to
    // write to.
    Tag = 0;
    accept();
}

void TFormHookEdit::sbCancelClick()
{
    // -1 marks Cancel, so the caller can tell it apart from OK's 0.
    Tag = -1;
    reject();
}

void TFormHookEdit::spHelpClick() { ShowDialogHelp("hookedit"); }

void TFormHookEdit::edtHookTitleKeyPress(QObject* sender, QChar& key) { EditNumberKeyFilter(sender, key, true); }

void TFormHookEdit::edtRopeCountKeyPress(QObject*, QChar& key) { DigitKeyFilter(key); }

void TFormHookEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
}

QImage HookHeightPicture()
{
    // A transparent background, so only the drawing shows on the dialog.
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        TCanvas canvas(&image);
        cKranHook hook;
        const int unit = cKranHook::Unit();
        const double height = hook.BlockHeight(unit);
        // The block is scaled to 26 of the picture's 30 pixels. With the bottom at 28, the top
        // lands at 2, or 3 if the truncated product falls just short of 26.
        const double scale = 26 / height;
        const int bottom = 28;
        const int top = bottom - TruncPixel(height * scale);
        hook.Draw(&canvas, scale, 11, bottom, unit);
        // The dimension "D": from the hook's lowest point to the top of the block.
        canvas.Pen.Width = 1;
        // The line at x 25 runs one pixel past the bottom so it meets the lower arrowhead's tip.
        canvas.MoveTo(25, top);
        canvas.LineTo(25, bottom + 1);
        // Two arrowheads, 4 pixels wide and 3 tall: the first points up at the top, the second
        // down at the bottom.
        canvas.Polygon({QPoint(25, top), QPoint(23, top + 3), QPoint(27, top + 3)});
        canvas.Polygon({QPoint(25, bottom), QPoint(23, bottom - 3), QPoint(27, bottom - 3)});
    }
    return image;
}
