#pragma once

#include <QColor>

// Colours are Windows colour numbers 0x00BBGGRR (red in the low byte), kept as stored and turned
// into QColor only when painting. Numbers with the high byte 0xFF name a system colour by its
// index in the low byte; they follow the application palette.
constexpr int clBlack = 0x000000;
constexpr int clWhite = 0xFFFFFF;
constexpr int clRed = 0x0000FF;
constexpr int clLime = 0x00FF00;
constexpr int clBlue = 0xFF0000;
constexpr int clYellow = 0x00FFFF;
constexpr int clSilver = 0xC0C0C0;
constexpr int clGray = 0x808080;
constexpr int clLightYellow = 0x99FFFF; // red 255, green 255, blue 153

constexpr int clSystemColor = int(0xFF000000u);
constexpr int clWindow = clSystemColor | 5;
constexpr int clWindowText = clSystemColor | 8;
constexpr int clHighlight = clSystemColor | 13;
constexpr int clHighlightText = clSystemColor | 14;
constexpr int clBtnFace = clSystemColor | 15;
constexpr int clBtnText = clSystemColor | 18;

// The colour number as a QColor; system colours from the application palette.
QColor ColorToQColor(int color);
// The Windows colour number of an (opaque) QColor.
int QColorToColor(const QColor& color);

class QWidget;
// The sky blue of the program's panels and dialog margins.
inline const QColor kSkyBlue{166, 202, 240};
// Paints the widget's background in the colour.
void FillBackground(QWidget* widget, const QColor& colour);
