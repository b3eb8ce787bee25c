/*
 * Draws a QLabel's text elided at the right to the width inside frame and margin. Painting and
 * resizing both refresh the tooltip, so it keeps in step with what is drawn.
 */
#include "planner/elidedlabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {
const QString kEllipsis = QStringLiteral("\u2026");
}

QRect TElidedLabel::TextArea() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString TElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextArea().width());
}

QSize TElidedLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    // The ellipsis plus whatever frame and margins take from the width; QLabel's own hint is kept
    // when it is narrower.
    const int narrowest = fontMetrics().horizontalAdvance(kEllipsis) + width() - TextArea().width();
    size.setWidth(std::min(size.width(), narrowest));
    return size;
}

void TElidedLabel::paintEvent(QPaintEvent*)
{
    // Set here as well: the text may have changed since the last resize, and setText raises no event.
    UpdateToolTip();
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

void TElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    UpdateToolTip();
}

void TElidedLabel::UpdateToolTip()
{
    // A tooltip that differs from the last one set here came from outside and is left alone.
    // Otherwise the tooltip becomes the whole text when it is elided, and empty when it fits.
    if (toolTip() != ownToolTip_)
        return;
    ownToolTip_ = ShownText() == text() ? QString() : text();
    setToolTip(ownToolTip_);
}
