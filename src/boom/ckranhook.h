#pragma once

class TCanvas;

// The hook size in the working database's length unit: 0.2 m, or the same in feet.
double HookSize();

// The hook block of a load case. It keeps no data: its sizes follow from the working database's
// unit alone.
class cKranHook {
public:
    // The working database's length unit, a query: a drawing that needs it more than once reads it
    // once and passes it to the overloads below.
    static int Unit();
    // The block's height above the hook's lowest point; the unit is asked on every call.
    double BlockHeight() const;
    double BlockHeight(int unit) const;
    // Draws the hook block in black, its lowest point at (x, y) in pixels (y downwards). The canvas
    // keeps its pen width and arc direction; pen and brush stay black.
    void Draw(TCanvas* canvas, double scale, double x, double y) const;
    void Draw(TCanvas* canvas, double scale, double x, double y, int unit) const;

    // The hook block dialog, modal, for a new row of the crane or for an existing row.
    void NewHook(int craneId) const;
    void EditHook(int hookId) const;
};
