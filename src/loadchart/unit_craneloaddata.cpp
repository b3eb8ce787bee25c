#include "loadchart/unit_craneloaddata.h"

#include "app/clanguage.h"
#include "app/unit_main.h"

TFormCraneLoadData* FormCraneLoadData = nullptr;

TFormCraneLoadData::TFormCraneLoadData(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCraneLoadData");
    FormCraneLoadData = this;
    ApplyLanguage();
}

TFormCraneLoadData::~TFormCraneLoadData()
{
    if (FormCraneLoadData == this)
        FormCraneLoadData = nullptr;
}

void TFormCraneLoadData::ApplyLanguage()
{
    try {
        if (QelMain && QelMain->Language)
            setWindowTitle(QelMain->Language->GetText("loadcharts"));
    } catch (...) {
        // The language switch goes on without this window's captions.
    }
}
