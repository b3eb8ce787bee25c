#include "boom/unit_cranesuspendcounterweight.h"

#include "app/myutils.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

TFormCraneSuspendCounterweight::TFormCraneSuspendCounterweight(QWidget* owner) : QDialog(owner)
{
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    edtSuspendCounterweight = edit("edtSuspendCounterweight");
    edtSCW1_Length1 = edit("edtSCW1_Length1");
    edtSCW1_Length2 = edit("edtSCW1_Length2");
    edtSCW1_Length3 = edit("edtSCW1_Length3");
    lblSuspendCounterweight = new QLabel(this);
    lblStyle = new QLabel(this);
    cbbType = new QComboBox(this);
    cbbType->setObjectName("cbbType");
    cbbType->addItems({"0", "1"});
    nbSCW = new QStackedWidget(this);
    nbSCW->addWidget(new QWidget);
    nbSCW->addWidget(new QWidget);
    btnOK = new QPushButton(this);
    btnCancel = new QPushButton(this);
    cbbType->setCurrentIndex(0);
    cbbTypeChange();
}

void TFormCraneSuspendCounterweight::ApplyLanguage() {}
void TFormCraneSuspendCounterweight::cbbTypeChange() { nbSCW->setCurrentIndex(std::max(cbbType->currentIndex(), 0)); }
void TFormCraneSuspendCounterweight::cbbTypeDrawItem(TCanvas*, int, const QRect&, bool) {}
void TFormCraneSuspendCounterweight::btnOKClick()
{
    Tag = 1;
    accept();
}
void TFormCraneSuspendCounterweight::btnCancelClick()
{
    Tag = 0;
    reject();
}
void TFormCraneSuspendCounterweight::edtSuspendCounterweightKeyPress(QObject* sender, QChar& key)
{
    EditNumberKeyFilter(sender, key, false);
}
void TFormCraneSuspendCounterweight::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
