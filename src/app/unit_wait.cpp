#include "app/unit_wait.h"

#include "app/clanguage.h"
#include "app/unit_main.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFormWait::TFormWait(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName("FormWait");
    auto* layout = new QVBoxLayout(this);
    lblWas = new QLabel("...", this);
    lblWas->setObjectName("lblWas");
    lblStatus = new QLabel("...", this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setAlignment(Qt::AlignRight);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    Label1 = new QLabel("...", this);
    Label1->setObjectName("Label1");
    layout->addWidget(lblWas);
    layout->addWidget(lblStatus);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Label1);
    setModal(false);
    ApplyLanguage();
}

void TFormWait::ApplyLanguage()
{
    if (QelMain && QelMain->Language)
        setWindowTitle(QelMain->Language->GetText("Wait.Caption"));
}
