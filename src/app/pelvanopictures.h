#pragma once

#include "app/prompt.h"

#include <QPixmap>

// The program's own pictures, drawn in code so that they scale and need no image files.

// The 32 x 32 picture of a message kind (warning, error, information, question).
QPixmap MessagePicture(MessageKind kind);
// The program icon: a mobile crane on a navy tile.
QPixmap ProgramIcon(int size);
// The main window's crane picture scaled to the height.
QPixmap AboutCranePicture(int height);
// The crane with the program's name beside it, the given height high.
QPixmap LogoPicture(int height);
