#pragma once

#include <QWidget>

// Bringing a load chart in from a spreadsheet document. Created once at start-up and kept hidden;
// nothing touches the office suite until the user works with the form.
class TFormOOSheetImport : public QWidget {
    Q_OBJECT
public:
    explicit TFormOOSheetImport(QWidget* owner = nullptr);
};
