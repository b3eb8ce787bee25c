#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// Modeless, always-on-top window shown during a file import.
class TFormWait : public QDialog {
    Q_OBJECT
public:
    explicit TFormWait(QWidget* owner = nullptr);
    void ApplyLanguage();

    QLabel* lblWas = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblStatus = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};
