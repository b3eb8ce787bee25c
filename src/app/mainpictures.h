#pragma once

#include <QPixmap>
#include <QSize>

// The main window's pictures, drawn rather than shipped as bitmaps.

// The mobile crane shown at the bottom of the empty MDI frame.
QPixmap CranePicture();
// The band that the dialogs stretch across their title.
QPixmap TitleBackgroundPicture();
// 0 telescope crane, 1 lattice boom crane, 2 self-erecting mobile crane, drawn into the size given.
QPixmap CraneTypePicture(int craneType, QSize size);
// 0 crane book, 1 crane flyer, 16 x 16.
QPixmap SourceTypePicture(int sourceType);
// The save picture marked as "save under another name".
QPixmap SaveAsPicture(const QPixmap& save);
