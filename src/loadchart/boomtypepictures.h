#pragma once

#include <QPixmap>
#include <QSize>

// The sketch of a boom type group on the load chart editor's pages: 0 main boom, 1 boom extension,
// 2 hydraulic jib, 3 jib, 4 luffing jib, 5 short jib, 6 self-erecting crane.
QPixmap BoomTypePagePicture(int page, QSize size);
