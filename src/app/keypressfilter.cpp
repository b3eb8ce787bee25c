#include "app/keypressfilter.h"

#include "app/myutils.h"
#include "controls/tstringgrid.h"

#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QValidator>

#include <utility>

namespace {

constexpr int kFirstSpecialKey = Qt::Key_Escape; // Qt's keys without a character start here

// The characters a key press types, or false for a key that types none.
bool TypedText(const QKeyEvent* event, QString& typed)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    // Ctrl with a key is a shortcut (select all, copy, paste, cut, undo, erase a word), which the edit
    // serves as every other edit does; what it pastes meets the edit's paste guard. Ctrl+Alt is
    // AltGr on many keyboards and types characters.
    if (control && !alt)
        return false;
    if (key == Qt::Key_Backspace) {
        typed = QChar(8);
        return true;
    }
    if (key >= kFirstSpecialKey || (alt && !control) || (modifiers & Qt::MetaModifier))
        return false;
    typed = event->text();
    return !typed.isEmpty();
}

int KeyOf(const QString& text)
{
    if (text == QChar(8))
        return Qt::Key_Backspace;
    if (text.size() == 1 && text.at(0).unicode() > 0x20 && text.at(0).unicode() < 0x7F)
        return text.at(0).toUpper().unicode();
    return Qt::Key_unknown;
}

} // namespace

TKeyPressFilter::TKeyPressFilter(QObject* sender, Handler handler)
    : QObject(sender), sender_(sender), handler_(std::move(handler))
{
}

TKeyPressFilter* TKeyPressFilter::Install(QLineEdit* edit, Handler handler)
{
    auto* filter = new TKeyPressFilter(edit, std::move(handler));
    edit->installEventFilter(filter);
    // An editable combo box keeps the focus itself and hands its keys to its edit directly, past the
    // edit's event filters: the keyboard's keys are filtered where they arrive.
    if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit)
        combo->installEventFilter(filter);
    return filter;
}

TKeyPressFilter* TKeyPressFilter::Install(QTableView* grid, Handler handler)
{
    auto* filter = new TKeyPressFilter(grid, std::move(handler));
    filter->grid_ = grid;
    grid->installEventFilter(filter);
    // Cell editors are created as children of the viewport.
    filter->viewport_ = grid->viewport();
    filter->viewport_->installEventFilter(filter);
    for (QObject* child : filter->viewport_->children())
        if (child->isWidgetType())
            child->installEventFilter(filter);
    return filter;
}

bool TKeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == viewport_) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        }
        return false;
    case QEvent::KeyPress:
        return !forwarding_ && FilterKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        return !forwarding_ && FilterInputMethod(watched, static_cast<QInputMethodEvent*>(event));
    default:
        return false;
    }
}

QString TKeyPressFilter::Filtered(const QString& typed) const
{
    QString kept;
    for (const QChar c : typed) {
        QChar key = c;
        try {
            handler_(sender_, key);
        } catch (...) {
            key = QChar(0);
        }
        if (!key.isNull())
            kept += key;
    }
    return kept;
}

bool TKeyPressFilter::FilterKey(QObject* watched, QKeyEvent* event)
{
    QString typed;
    if (!TypedText(event, typed))
        return false;
    const QString kept = Filtered(typed);
    if (kept.isEmpty())
        return true;
    if (kept == typed) {
        // A grid that opens its editor on this key hands the same event on; it has been filtered once.
        if (watched != grid_)
            return false;
        Deliver(watched, event, event);
        return true;
    }
    QKeyEvent changed(QEvent::KeyPress, KeyOf(kept), event->modifiers() & ~Qt::ControlModifier, kept,
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
    Deliver(watched, &changed, event);
    return true;
}

bool TKeyPressFilter::FilterInputMethod(QObject* watched, QInputMethodEvent* event)
{
    // Text committed by an input method counts as typed.
    const QString typed = event->commitString();
    if (typed.isEmpty())
        return false;
    const QString kept = Filtered(typed);
    if (kept == typed)
        return false;
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(kept, event->replacementStart(), event->replacementLength());
    Deliver(watched, &changed, event);
    return true;
}

void TKeyPressFilter::Deliver(QObject* watched, QEvent* delivered, QEvent* original)
{
    forwarding_ = true;
    try {
        QCoreApplication::sendEvent(watched, delivered);
    } catch (...) {
    }
    forwarding_ = false;
    // Handled here: the original must not travel on to the parents a second time.
    original->setAccepted(true);
}

TKeyPressFilter* InstallEditNumberKeyFilter(QLineEdit* edit, bool allowMinus)
{
    return TKeyPressFilter::Install(edit, [allowMinus](QObject* sender, QChar& key) {
        EditNumberKeyFilter(sender, key, allowMinus);
    });
}

TKeyPressFilter* InstallGridNumberKeyFilter(QTableView* grid, bool allowMinus)
{
    return TKeyPressFilter::Install(grid, [allowMinus](QObject* sender, QChar& key) {
        GridNumberKeyFilter(sender, key, allowMinus);
    });
}

namespace {

class TNumberTextValidator : public QValidator {
public:
    TNumberTextValidator(TNumberText kind, QObject* parent) : QValidator(parent), kind_(kind) {}

    State validate(QString& input, int&) const override { return Takes(input) ? Acceptable : Invalid; }

private:
    bool Takes(const QString& text) const
    {
        const bool whole = kind_ == TNumberText::Whole;
        const QChar separator = LocaleDecimalSeparator();
        bool separatorSeen = whole; // a whole number takes none
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c >= u'0' && c <= u'9')
                continue;
            if (c == u'-' && i == 0 && kind_ == TNumberText::SignedDecimal)
                continue;
            if (c == separator && !separatorSeen) {
                separatorSeen = true;
                continue;
            }
            return false;
        }
        bool fits = true;
        if (whole && !text.isEmpty())
            (void)text.toInt(&fits); // digits only: it fails just beyond the int range
        return fits;
    }

    TNumberText kind_;
};

} // namespace

void GuardNumberEdit(QLineEdit* edit, TNumberText kind)
{
    if (edit)
        edit->setValidator(new TNumberTextValidator(kind, edit));
}

namespace {

// Cell editors of a number grid take pastes and drops by the same rule as a number edit.
class TNumberCellDelegate : public QStyledItemDelegate {
public:
    TNumberCellDelegate(TNumberText kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        GuardNumberEdit(qobject_cast<QLineEdit*>(editor), kind_);
        return editor;
    }

private:
    TNumberText kind_;
};

} // namespace

void GuardNumberGrid(QTableView* grid, TNumberText kind)
{
    if (auto* stringGrid = qobject_cast<TStringGrid*>(grid))
        stringGrid->SetCellEditorSetup([kind](QLineEdit* editor) { GuardNumberEdit(editor, kind); });
    else if (grid)
        grid->setItemDelegate(new TNumberCellDelegate(kind, grid));
}
