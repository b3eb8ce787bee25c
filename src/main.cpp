#include "app/unit_main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelvano");
    TQelMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
