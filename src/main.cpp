#include "app/prompt.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "loadchart/unit_craneloaddata.h"
#include "loadchart/unit_loaddataimporthelper.h"
#include "loadchart/unit_oosheetimport.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelvano");
    try {
        // The load chart editor takes its captions from the main window's text table, so the
        // main window comes first; the three forms go before it at the end.
        TQelMain mainWindow;
        const auto importHelper = std::make_unique<TFormLoadDataImportHelper>();
        const auto sheetImport = std::make_unique<TFormOOSheetImport>();
        const auto loadData = std::make_unique<TFormCraneLoadData>();
        mainWindow.show();
        try {
            QApplication::exec();
        } catch (...) {
            ShowCurrentException();
        }
    } catch (...) {
        // Nothing of the program is left to show a message form with.
        CurrentPrompt().plainMessage(ExceptionText(std::current_exception()));
    }
    return 0;
}
