#pragma once

#include <QDialog>

class QLabel;
class QWidget;
class TKranView;
class cKran;

// The planner window that the main window's View command shows modally and maximized. For now it
// shows crane 1 of the working database from its own copy of the record, in three views with no
// boom configuration chosen, and writes nothing back.
class TFormPlaner : public QDialog {
    Q_OBJECT
public:
    explicit TFormPlaner(QWidget* owner = nullptr);
    ~TFormPlaner() override;

    void ApplyLanguage();
    void FormShow();
    void RedrawViews();

    cKran* Kran = nullptr;
    // Half the width of the area each view shows, in the crane's length unit.
    double VisibleRange = 30.0;

    QWidget* pnlPlaner = nullptr;
    TKranView* KranView3DFront = nullptr;
    TKranView* KranView3DFromLeft = nullptr;
    TKranView* KranView3DTop = nullptr;
    QWidget* cpCranedata = nullptr;
    QLabel* lblManufacturer = nullptr;
    QLabel* lblCraneManufacturer = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCraneTitle = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
