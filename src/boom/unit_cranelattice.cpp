#include "boom/unit_cranelattice.h"

#include "app/myutils.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

TFormCraneLattice::TFormCraneLattice(QWidget* owner) : QDialog(owner)
{
    const auto edit = [this](QLineEdit*& member, const char* name) {
        member = new QLineEdit(this);
        member->setObjectName(name);
    };
    edit(edtOperationMode, "edtOperationMode");
    edit(edtMain1_Length1, "edtMain1_Length1");
    edit(edtMain1_Length2, "edtMain1_Length2");
    edit(edtMain1_Angle1, "edtMain1_Angle1");
    edit(edtMain2_Length1, "edtMain2_Length1");
    edit(edtMain2_Length2, "edtMain2_Length2");
    edit(edtMain2_Length3, "edtMain2_Length3");
    edit(edtMain2_Length4, "edtMain2_Length4");
    edit(edtMain2_Length5, "edtMain2_Length5");
    edit(edtMain3_Length1, "edtMain3_Length1");
    edit(edtMain3_Length2, "edtMain3_Length2");
    edit(edtMain3_Length3, "edtMain3_Length3");
    edit(edtMain3_Length4, "edtMain3_Length4");
    edit(edtMain3_Length5, "edtMain3_Length5");
    edit(edtJib1_Length1, "edtJib1_Length1");
    edit(edtJib1_Length2, "edtJib1_Length2");
    edit(edtJib1_Angle1, "edtJib1_Angle1");
    edit(edtJib2_Length1, "edtJib2_Length1");
    edit(edtJib2_Angle1, "edtJib2_Angle1");
    edit(edtJib3_Length1, "edtJib3_Length1");
    edit(edtJib3_Length2, "edtJib3_Length2");
    edit(edtJib3_Angle1, "edtJib3_Angle1");
    edit(edtJib3_Angle2, "edtJib3_Angle2");
    edit(edtJib4_Length1, "edtJib4_Length1");
    edit(edtJib4_Length2, "edtJib4_Length2");
    edit(edtJib4_Angle1, "edtJib4_Angle1");
    edit(edtJib4_Angle2, "edtJib4_Angle2");
    cbbMainBoomStyle = new QComboBox(this);
    cbbMainBoomStyle->setObjectName("cbbMainBoomStyle");
    cbbMainBoomStyle->addItems({"0", "1", "2", "3"});
    cbbJibStyle = new QComboBox(this);
    cbbJibStyle->setObjectName("cbbJibStyle");
    cbbJibStyle->addItems({"0", "1", "2", "3", "4"});
    nbMainBoom = new QStackedWidget(this);
    nbJib = new QStackedWidget(this);
    for (int i = 0; i < 4; ++i)
        nbMainBoom->addWidget(new QWidget);
    for (int i = 0; i < 5; ++i)
        nbJib->addWidget(new QWidget);
    btnOK = new QPushButton(this);
    btnCancel = new QPushButton(this);
}

void TFormCraneLattice::ApplyLanguage() {}
void TFormCraneLattice::cbbMainBoomStyleChange() { nbMainBoom->setCurrentIndex(cbbMainBoomStyle->currentIndex()); }
void TFormCraneLattice::cbbJibStyleChange() { nbJib->setCurrentIndex(cbbJibStyle->currentIndex()); }
void TFormCraneLattice::cbbMainBoomStyleDrawItem(TCanvas*, int, const QRect&, bool) {}
void TFormCraneLattice::cbbJibStyleDrawItem(TCanvas*, int, const QRect&, bool) {}
void TFormCraneLattice::btnOKClick()
{
    Tag = 1;
    accept();
}
void TFormCraneLattice::btnCancelClick()
{
    Tag = 0;
    reject();
}
void TFormCraneLattice::edtMain1_Length1KeyPress(QObject* sender, QChar& key) { EditNumberKeyFilter(sender, key, true); }
void TFormCraneLattice::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
