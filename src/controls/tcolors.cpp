/*
 * Converts between Windows colour numbers and QColor, and paints widget backgrounds through their
 * palette.
 */
#include "controls/tcolors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

QColor ColorToQColor(int color)
{
    // A system colour maps by its low byte to a palette role; an index with no case, such as
    // clWindowText's 8, takes the text colour.
    if ((color & clSystemColor) == clSystemColor) {
        const QPalette palette = QGuiApplication::palette();
        switch (color & 0xFF) {
        case 5: return palette.color(QPalette::Base);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 18: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::Text);
        }
    }
    // Red sits in the low byte, so 0x0000FF gives QColor(255, 0, 0); the high byte is dropped.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int QColorToColor(const QColor& color)
{
    // Alpha is not carried into the number.
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void FillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto fill the Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}
