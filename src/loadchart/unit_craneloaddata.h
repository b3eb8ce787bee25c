#pragma once

#include <QDialog>

class TFormCrane;

// The load chart editor: one instance for the whole run, shown modally by the crane editor.
class TFormCraneLoadData : public QDialog {
    Q_OBJECT
public:
    explicit TFormCraneLoadData(QWidget* owner = nullptr);
    ~TFormCraneLoadData() override;

    // Captions from the current text table; never fails towards the caller.
    void ApplyLanguage();

    TFormCrane* CraneForm = nullptr; // the crane editor that opened it
    bool Modified = false;
    double PivotOffset = 0.0;
    double PivotHeight = 0.0;
};

// The one load chart editor; null until the entry point has created it.
extern TFormCraneLoadData* FormCraneLoadData;
