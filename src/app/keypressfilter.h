#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QTableView;
class QWidget;

// The key-press step of an edit or a grid as the forms' key handlers know it: every typed character
// reaches the handler by reference before the widget sees it; the handler may change it, or set it to
// QChar(0) to drop it. Backspace arrives as character 8. Keys that type no character pass untouched:
// shortcuts with Ctrl (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, ...), arrows, Home, End, Tab, Delete,
// Insert, Return, Escape, function keys and Alt combinations. A paste is no typed character: the
// paste guard below serves it.
class TKeyPressFilter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(QObject* sender, QChar& key)>;

    // The handler's sender is the edit.
    static TKeyPressFilter* Install(QLineEdit* edit, Handler handler);
    // Filters the grid's own keys and those of every cell editor it opens; the handler's sender is the
    // grid. A key typed on a cell that is not being edited reaches the handler once, then opens the editor.
    static TKeyPressFilter* Install(QTableView* grid, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKeyPressFilter(QObject* sender, Handler handler);
    QString Filtered(const QString& typed) const;
    bool FilterKey(QObject* watched, QKeyEvent* event);
    bool FilterInputMethod(QObject* watched, QInputMethodEvent* event);
    // Hands the (possibly changed) event to the widget without filtering it again.
    void Deliver(QObject* watched, QEvent* delivered, QEvent* original);

    QObject* sender_;
    Handler handler_;
    QTableView* grid_ = nullptr;
    QWidget* viewport_ = nullptr;
    bool forwarding_ = false;
};

// The number rules of myutils.h installed as key-press filters.
TKeyPressFilter* InstallEditNumberKeyFilter(QLineEdit* edit, bool allowMinus);
TKeyPressFilter* InstallGridNumberKeyFilter(QTableView* grid, bool allowMinus);

// What a number edit takes from a paste or a drop, which no key filter sees: a text that typing
// could have given, else nothing. Whole numbers: digits that fit an int. Numbers: an optional
// leading "-" (when allowed), digits and at most one locale separator. Texts set by code pass.
enum class TNumberText { Whole, Decimal, SignedDecimal };
void GuardNumberEdit(QLineEdit* edit, TNumberText kind);
// The same guard on every cell editor the grid opens.
void GuardNumberGrid(QTableView* grid, TNumberText kind);
