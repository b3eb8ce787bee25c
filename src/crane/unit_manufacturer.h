#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

// Table hersteller: the list of manufacturers (page 0) and the page that names a new one or
// renames one (page 1). Only manufacturer rows change.
class TFormManufacturer : public QDialog {
    Q_OBJECT
public:
    enum TEditMode { emNone = 0, emNew = 1, emRename = 2 };

    explicit TFormManufacturer(QWidget* owner = nullptr);

    void ApplyLanguage();
    void FillList();

    void FormShow();
    void sbNewClick();
    void sbEditClick();
    void sbDeleteClick();
    void sbCloseClick();
    void sbOKClick();
    void sbCancelClick();
    void spHelpClick();
    void spHelpManuClick();

    TEditMode EditMode = emNone;
    int EditId = -1; // the manufacturer being renamed

    QLabel* img = nullptr;
    QLabel* lblTitle = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTreeWidget* lvManufacturer = nullptr;
    QToolButton* sbNew = nullptr;
    QToolButton* sbEdit = nullptr;
    QToolButton* sbDelete = nullptr;
    QToolButton* sbClose = nullptr;
    QToolButton* spHelp = nullptr;
    QLabel* lblManufacturer = nullptr;
    QLineEdit* edtManufacturer = nullptr;
    QToolButton* sbOK = nullptr;
    QToolButton* sbCancel = nullptr;
    QToolButton* spHelpManu = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
