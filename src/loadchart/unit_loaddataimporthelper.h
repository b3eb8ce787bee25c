#pragma once

#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TStringGrid;

// Typing a load table in from fixed-width text: the lines are cut at character positions into a
// grid, tidied there and applied to the load chart editor. Created once at start-up and kept
// hidden; its texts are its own, not the text table's.
class TFormLoadDataImportHelper : public QWidget {
    Q_OBJECT
public:
    explicit TFormLoadDataImportHelper(QWidget* owner = nullptr);

    // A list bigger than any chart's columns keeps "send to grid" from building a grid without end.
    static constexpr int kMaxCutPositions = 400;
    // Far beyond any line of a printed table; a larger caret column or typed number is a slip.
    static constexpr int kMaxCutPosition = 10000;
    // The padding tools fill lines up to at most this length, whatever number is typed.
    static constexpr int kMaxLineLength = 10000;
    // Nor do they pad a long text beyond this many characters in all.
    static constexpr qsizetype kMaxPaddedText = 20'000'000;

    // The lines of a text box as a list (none for an empty box, no empty line after a final line feed).
    static QStringList MemoLines(const QPlainTextEdit* memo);
    static void SetMemoLines(QPlainTextEdit* memo, const QStringList& lines);
    // The number of characters before Memo1's caret in its line.
    int CaretColumn() const;

    void Memo1Click();
    void Memo1KeyPress();
    void ListBox1Click();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void btnSendDataToGridClick();
    void Button6Click();
    void btnFillSpacesClick();
    void Button3Click();
    void TButton1Click();
    void TButton2Click();
    void btnClearAllClick();
    void btnDeleteCharClick();
    void popSpalteeinfuegenClick();
    void Spaltelschen1Click();
    // Writes the grid into the load chart editor; a cell that is no number stops it with a message,
    // the cells before it stay written.
    void tbSpeichernClick();
    void tbSchliessenClick();

    QToolButton* tbSchliessen = nullptr;
    QToolButton* tbSpeichern = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // the lines to cut
    QPlainTextEdit* Memo2 = nullptr; // scratch text
    QListWidget* ListBox1 = nullptr; // cut positions, ascending
    QLabel* pnlX = nullptr;          // the caret column or list entry at hand
    TStringGrid* sgTmp = nullptr;    // row 0 boom lengths, column 0 radii, the rest loads
    QLineEdit* EditLoschedit = nullptr;
    QLineEdit* edtminSpaces = nullptr;
    QLineEdit* edtFillSpace = nullptr;
    QPushButton* btnSendDataToGrid = nullptr;
    QPushButton* btnDeleteChar = nullptr;
    QPushButton* btnClearAll = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* TButton1 = nullptr;
    QPushButton* TButton2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* btnFillSpaces = nullptr;
    QMenu* pmGrid = nullptr;
    QAction* popSpalteeinfuegen = nullptr;
    QAction* Spaltelschen1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
};
