#pragma once

#include <QImage>
#include <QSize>

class QWidget;
class TCanvas;

// The pictures of the crane editor's boom pages: the member drawn schematically as the crane views
// draw it, with a navy dimension line and letter tag for every value that the page's edits hold.
enum class TBoomPicture {
    SuperliftMast, // page tsAddOn
    LuffingJib0,   // luffing jib without bracing, no values
    LuffingJib1,
    LuffingJib2,
    SelfErecting1,
    SelfErecting2,
    SelfErecting3,
};

// The pictures of one notebook share their size, so that switching styles moves nothing on the page.
QSize BoomPictureSize(TBoomPicture picture);
constexpr int BoomPictureEditWidth = 44;
constexpr int BoomPictureEditHeight = 20;
constexpr int BoomPictureAngleEditWidth = 34; // and the "°" label beside it fills the rest of the width

// Draws the picture on the canvas, from (0, 0), over a white background the caller provides.
void DrawBoomPicture(TCanvas* canvas, TBoomPicture picture);
QImage BoomPicture(TBoomPicture picture);

// A page with the picture at its top left and the picture's edits laid over it at their dimension
// lines, each angle edit with a "°" label beside it. The edits are created in the order of their
// numbers and named as the crane record reads them.
QWidget* NewBoomPicturePage(QWidget* parent, TBoomPicture picture);
