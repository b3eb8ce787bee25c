#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;

// Modeless, always-on-top window shown during a file import. Users set lblWas, Label1, lblStatus and
// the progress bar directly and let the event loop run so that it paints.
class TFormWait : public QDialog {
    Q_OBJECT
public:
    explicit TFormWait(QWidget* owner = nullptr);
    ~TFormWait() override;
    void ApplyLanguage();

    QWidget* pnlTop = nullptr;
    QLabel* ImageLogo = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* lblWas = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The window that had the keyboard when this one showed, else its owner's. Without a window manager nothing gives
    // it back when this one goes, and a late activation of this window, queued at its show, would
    // leave no window active: the user's next keys would go nowhere.
    QPointer<QWidget> keyboardOwner;
};
