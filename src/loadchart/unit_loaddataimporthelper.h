#pragma once

#include <QWidget>

// Typing a load table in from fixed-width text. Created once at start-up and kept hidden; its
// working controls come with the load chart import.
class TFormLoadDataImportHelper : public QWidget {
    Q_OBJECT
public:
    explicit TFormLoadDataImportHelper(QWidget* owner = nullptr);
};
