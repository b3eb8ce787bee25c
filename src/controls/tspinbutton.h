#pragma once

#include <QWidget>

class QToolButton;

// Two small arrow buttons on top of each other; each click is reported, nothing is counted here.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    QToolButton* TopButton = nullptr;
    QToolButton* BottomButton = nullptr;

signals:
    void topClick();
    void bottomClick();
};
