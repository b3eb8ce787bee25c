#pragma once

class QWidget;

// Where forms open: centred on the main window (on the screen while there is none shown), or on the screen.
void CentreOnMainWindow(QWidget* window);
void CentreOnScreen(QWidget* window);
