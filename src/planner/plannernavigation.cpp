#include "planner/unit_planer.h"

#include "app/myutils.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tspinbutton.h"
#include "controls/tstringgrid.h"
#include "planner/cdraw.h"
#include "planner/cplaner.h"
#include "planner/plannercombos.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

const QColor kMarkYellow(255, 255, 0);

bool OnRuler(const QWidget* view)
{
    const Qt::CursorShape shape = view->cursor().shape();
    return shape == Qt::SizeVerCursor || shape == Qt::SizeHorCursor;
}

// The view type of one of the three elevation views; -1 for any other widget.
int ElevationViewType(const TFormPlaner* form, const TKranView* view)
{
    if (!view)
        return -1;
    if (view == form->KranView3DFront)
        return 0;
    if (view == form->KranView3DTop)
        return 1;
    if (view == form->KranView3DFromLeft)
        return 2;
    return -1;
}

} // namespace

void TFormPlaner::ConnectNavigation()
{
    for (TKranView* view : {KranView3DFront, KranView3DFromLeft, KranView3DTop}) {
        connect(view, &TKranView::mouseDown, this,
                [this](TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                    KranViewFrontMouseDown(sender, button, shift, x, y);
                });
        connect(view, &TKranView::mouseMove, this,
                [this](TKranView* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
                    KranViewFrontMouseMove(sender, buttons, shift, x, y);
                });
        connect(view, &TKranView::mouseUp, this,
                [this](TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                    KranViewFrontMouseUp(sender, button, shift, x, y);
                });
    }
    for (TKranView* view : {KranView3DFront, KranView3DFromLeft, KranView3DTop, KranViewRotate}) {
        connect(view, &TKranView::mouseWheel, this,
                [this](TKranView* sender, Qt::KeyboardModifiers shift, int delta, QPoint pos) {
                    KranViewFrontMouseWheel(sender, shift, delta, pos);
                });
        // A window on its way out (hidden first, also by its destructor) draws nothing: its planner
        // may be gone already.
        connect(view, &TKranView::exited, this, [this](TKranView* sender) {
            if (!isHidden())
                KranViewFrontExit(sender);
        });
    }
    connect(tbRasterverkleinern, &QToolButton::clicked, this, [this] { tbRasterverkleinernClick(); });
    connect(tbRastervergroessern, &QToolButton::clicked, this, [this] { tbRastervergroessernClick(); });
    connect(tbZoomAll, &QToolButton::clicked, this, [this] { tbZoomAllClick(); });

    // The spin box reports positions only; which of its arrows moved it follows from the last one.
    connect(UpDownRotate, &QSpinBox::valueChanged, this, [this, last = UpDownRotate->value()](int position) mutable {
        const bool rose = position > last;
        UpDownRotateClick(rose ? btNext : btPrev);
        last = UpDownRotate->value();
    });
    connect(TrackBarRotating, &QSlider::valueChanged, this, [this] { TrackBarRotatingChange(); });
    connect(pc3DHelpView, &QTabWidget::currentChanged, this, [this] { pc3DHelpViewChange(); });
    // Keeps the rotation tools at the right edge whenever their page changes size (eventFilter).
    TabSheetRotate->installEventFilter(this);
    connect(pgViews, &QTabWidget::currentChanged, this, [this] { pgViewsChange(); });
    connect(ToolButtonViewTraglast, &QToolButton::clicked, this, [this] { ToolButtonViewTraglastClick(); });
    connect(ToolButtonViewStuetzkraft, &QToolButton::clicked, this, [this] { ToolButtonViewStuetzkraftClick(); });
    sgTable->SetDefaultRowHeight(16);
    sgTable->SetDrawCell([this](QPainter& painter, int col, int row, const QRect& rect, bool selected) {
        return sgTableDrawCell(painter, col, row, rect, selected);
    });
}

void TFormPlaner::KranViewFrontMouseDown(TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x,
                                         int y)
{
    if (!Planer || ElevationViewType(this, sender) < 0)
        return;
    HotView = sender;
    if (OnRuler(sender) && button == Qt::LeftButton) {
        Dragging = true;
        DragStart = QPoint(x, y);
        DragPan = Planer->PanOffset;
        return;
    }
    if (button == Qt::LeftButton)
        RedrawViews();
}

void TFormPlaner::KranViewFrontMouseMove(TKranView* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x,
                                         int y)
{
    const int type = ElevationViewType(this, sender);
    if (!Planer || type < 0)
        return;
    const int w = sender->width();
    const int h = sender->height();
    const int lh = cDraw::LabelHeight(sender->Bitmap->Canvas());
    if (!Dragging) {
        // The left strip wins where the two rulers meet.
        if (x < lh)
            sender->setCursor(Qt::SizeVerCursor);
        else if (y > h - lh)
            sender->setCursor(Qt::SizeHorCursor);
        else
            sender->setCursor(Qt::ArrowCursor);
    }
    if (Dragging && buttons.testFlag(Qt::LeftButton)) {
        const Qt::CursorShape shape = sender->cursor().shape();
        // A view no larger than its rulers has no drawing area to move across.
        if (shape == Qt::SizeVerCursor && h - lh > 0) {
            const double v = double(y - DragStart.y()) / (h - lh) * 100;
            if (type == 1)
                Planer->PanOffset.z = v + DragPan.z;
            else
                Planer->PanOffset.y = v + DragPan.y;
            RedrawViews();
            return;
        }
        if (shape == Qt::SizeHorCursor && w - lh > 0) {
            const double u = double(x - DragStart.x()) / (w - lh) * 100;
            if (type == 2)
                Planer->PanOffset.z = u + DragPan.z;
            else
                Planer->PanOffset.x = u + DragPan.x;
            RedrawViews();
            return;
        }
    }
    KranView3DFront->Refresh();
    KranView3DFromLeft->Refresh();
    KranView3DTop->Refresh();
}

void TFormPlaner::KranViewFrontMouseUp(TKranView* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // No redraw: the last move has drawn the final picture.
    if (ElevationViewType(this, sender) >= 0 && Dragging && HotView && OnRuler(HotView))
        Dragging = false;
}

bool TFormPlaner::KranViewFrontMouseWheel(TKranView*, Qt::KeyboardModifiers, int delta, QPoint)
{
    // One zoom step per notch: fine-grained wheels and touchpads send a notch as many small deltas.
    constexpr int kNotch = 120;
    if ((delta > 0 && WheelTravel < 0) || (delta < 0 && WheelTravel > 0))
        WheelTravel = 0; // turned back: the part notch the other way counts no more
    WheelTravel += delta;
    try {
        for (; WheelTravel >= kNotch; WheelTravel -= kNotch)
            tbRastervergroessernClick();
        for (; WheelTravel <= -kNotch; WheelTravel += kNotch)
            tbRasterverkleinernClick();
    } catch (...) {
        // A wheel turn that fails leaves the views as they were.
    }
    return true;
}

void TFormPlaner::KranViewFrontExit(TKranView*)
{
    if (Planer)
        RedrawViews();
}

void TFormPlaner::tbRasterverkleinernClick()
{
    VisibleRange += 5.0;
    if (Planer)
        RedrawViews();
}

void TFormPlaner::tbRastervergroessernClick()
{
    VisibleRange -= 5.0;
    if (VisibleRange < 5.0)
        VisibleRange = 5.0;
    if (Planer)
        RedrawViews();
}

void TFormPlaner::tbZoomAllClick()
{
    if (!Planer)
        return;
    Planer->PanOffset = cVector3D(0, 0, 0);
    RedrawViews();
}

void TFormPlaner::UpDownRotateClick(TUDBtnType button)
{
    // The box runs one step beyond each end so that the direction turns round through north.
    {
        const QSignalBlocker blocker(UpDownRotate);
        if (button == btNext && UpDownRotate->value() > 360)
            UpDownRotate->setValue(1);
        else if (button == btPrev && UpDownRotate->value() < 0)
            UpDownRotate->setValue(359);
    }
    TrackBarRotating->setValue(UpDownRotate->value());
}

void TFormPlaner::TrackBarRotatingChange()
{
    // The box's own change finds the track bar already in place and so redraws nothing.
    UpDownRotate->setValue(TrackBarRotating->value());
    if (!Planer)
        return;
    Planer->Draw->Rotation = TrackBarRotating->value();
    RedrawViews();
}

void TFormPlaner::pc3DHelpViewChange()
{
    if (Planer && !Planer->Busy)
        RedrawViews();
}

void TFormPlaner::TabSheetRotateResize()
{
    if (PanelRotateTool->parentWidget() == TabSheetRotate)
        PanelRotateTool->move(TabSheetRotate->width() - PanelRotateTool->width(), PanelRotateTool->y());
}

void TFormPlaner::pgViewsChange()
{
    try {
        tbZoomAll->setEnabled(true);
        // A working range that fixes the slewing keeps it fixed on every page.
        JvSpinButtonSuperstructure->setEnabled(SlewingFree);
        JvSpinButtonChassis->setEnabled(true);
        if (pgViews->currentIndex() == 0) {
            if (PanelRotateTool->parentWidget() != TabSheetRotate) {
                PanelRotateTool->setParent(TabSheetRotate);
                PanelRotateTool->show();
            }
            PanelRotateTool->raise();
            TabSheetRotateResize();
            KranView3DFront->setFocus();
        } else if (pgViews->currentIndex() == 1) {
            // The table shows the chart only; nothing there to centre or slew.
            tbZoomAll->setEnabled(false);
            JvSpinButtonSuperstructure->setEnabled(false);
            JvSpinButtonChassis->setEnabled(false);
        }
    } catch (...) {
        // The page still changes and is drawn.
    }
    if (Planer && !Planer->Busy)
        RedrawViews();
}

void TFormPlaner::ToolButtonViewTraglastClick()
{
    ToolButtonViewTraglast->setChecked(true);
    if (Planer)
        RedrawViews();
}

void TFormPlaner::ToolButtonViewStuetzkraftClick()
{
    ToolButtonViewStuetzkraft->setChecked(true);
    if (Planer)
        RedrawViews();
}

QFont TFormPlaner::TableFootFont() const
{
    QFont font = sgTable->font();
    font.setPointSize(6);
    return font;
}

bool TFormPlaner::sgTableDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected)
{
    const TStringGrid* grid = sgTable;
    const QPalette palette = grid->palette();
    const QColor buttonFace = palette.color(QPalette::Button);
    const QColor textColour = palette.color(QPalette::Text);
    const QString text = grid->Cells(col, row);
    const QString rowHead = grid->Cells(0, row);
    const bool fixed = col < grid->FixedCols() || row < grid->FixedRows();

    // The grid's ordinary cell first; the marks below go over it.
    QColor brush = fixed ? buttonFace : selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
    DrawCellText(painter, rect, brush,
                 fixed ? palette.color(QPalette::ButtonText)
                       : selected ? palette.color(QPalette::HighlightedText) : textColour,
                 text);
    painter.setPen(textColour);

    auto fill = [&](const QColor& colour) {
        brush = colour;
        painter.fillRect(rect, brush);
    };
    auto fillWithText = [&](const QColor& colour) {
        brush = colour;
        DrawCellText(painter, rect, brush, textColour, text);
    };

    if (col == 0 && rowHead == QLatin1String("1000")) {
        fill(buttonFace);
        // Only a row taller than the table's own shows the bar.
        const QRect bar(QPoint(rect.left(), rect.top() + 10), QPoint(rect.right(), rect.bottom() - 10));
        if (bar.isValid())
            painter.fillRect(bar, Qt::black);
    }

    if (rowHead == QLatin1String("gray")) {
        if (text != QLatin1String("gray"))
            fillWithText(buttonFace);
        else
            fill(buttonFace);
        return true;
    }

    const int tag = ComboTag(cboTelescope);
    bool mark = tag != -1 ? (row > 0 && col == tag) : grid->Cells(col, 0) == cboBoomLength->currentText();
    const QString radiusText = lblInfoRadius->text();
    const double radius = StrToFloatDef(radiusText, 0);

    if (rowHead == radiusText && col > 0) {
        fillWithText(kMarkYellow);
    } else {
        try {
            if (rowHead == QLatin1String("1000") && std::trunc(StrToFloatDef(lblInfoMainBoomAngle->text(), 0)) == 0) {
                if (col > 0)
                    mark = true;
            } else if (row == 0) {
                if (StrToFloatDef(grid->Cells(0, 0), 0) <= radius)
                    mark = true;
            } else {
                const QString above = grid->Cells(0, row - 1);
                if (IsNumericText(above) && IsNumericText(rowHead) && col > 0 && StrToFloatDef(above, 0) < radius &&
                    StrToFloatDef(rowHead, 0) >= radius)
                    mark = true;
            }
        } catch (...) {
            // The cell keeps the mark decided so far.
        }
    }

    if (mark)
        fillWithText(kMarkYellow);

    if (row >= grid->RowCount() - 2) {
        painter.fillRect(rect, brush);
        painter.setFont(TableFootFont());
        // Without the indent, unlike every other cell's text.
        painter.drawText(rect.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    return true;
}
