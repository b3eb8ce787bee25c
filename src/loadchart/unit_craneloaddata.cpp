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
    // Without a text table the window keeps its caption.
    if (QelMain && QelMain->Language)
        setWindowTitle(LangText("loadcharts"));
}

// Filled in next.
bool TFormCraneLoadData::LoadChart(int) { return false; }
bool TFormCraneLoadData::SaveChart(sqlite_db&) { return false; }
void TFormCraneLoadData::tbSaveClick() {}
void TFormCraneLoadData::tbCloseClick() { close(); }
void TFormCraneLoadData::cbBoomTypeChange() {}
void TFormCraneLoadData::cbWorkingAreaChange() { Modified = true; }
