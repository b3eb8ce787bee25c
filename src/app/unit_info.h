#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: program name, file version and the maker's addresses. The links open through
// OpenUrl (urlopener.h).
class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* owner = nullptr);
    void ApplyLanguage();

    void Label_HomepageClick();
    void Label_EMailClick();
    // Mouse over either link label underlines it.
    void lblApplicationFolderMouseEnter(QLabel* sender);
    void lblApplicationFolderMouseLeave(QLabel* sender);
    void bOKClick();

    QLabel* ImageLogo = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblProgVersion = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Version = nullptr;
    QLabel* lblEMail = nullptr;
    QLabel* Label_EMail = nullptr;
    QLabel* lblHomepage = nullptr;
    QLabel* Label_Homepage = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* bOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
