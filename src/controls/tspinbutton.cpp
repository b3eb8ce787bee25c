/*
 * Builds a widget of two stacked arrow buttons and re-emits each button's clicks as topClick or
 * bottomClick. Holding a button down repeats its clicks.
 */
#include "controls/tspinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFixedSize(18, 12);
    // No focus, so clicking an arrow leaves the input focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    TopButton = ArrowButton(this, Qt::UpArrow, "Top");
    BottomButton = ArrowButton(this, Qt::DownArrow, "Bottom");
    column->addWidget(TopButton);
    column->addWidget(BottomButton);
    connect(TopButton, &QToolButton::clicked, this, &TSpinButton::topClick);
    connect(BottomButton, &QToolButton::clicked, this, &TSpinButton::bottomClick);
}
