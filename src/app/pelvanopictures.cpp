/*
 * Draws the program's pictures with QPainter onto transparent pixmaps, so they need no image
 * files: the message pictures, the icon and the logo. The private helpers Blank, Badge and
 * DrawCrane feed the public functions. DrawCrane draws in a fixed 100 x 100 frame that is scaled
 * into any box, so one drawing serves every icon size. LogoPicture builds on AboutCranePicture,
 * which scales CranePicture from the main pictures.
 */
#include "app/pelvanopictures.h"

#include "app/mainpictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kCraneYellow(255, 196, 0);

// A new QPixmap's contents are undefined, so the fill is what keeps everything outside the drawn
// shapes see-through.
QPixmap Blank(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A round badge with a white sign on it.
QPixmap Badge(const QColor& colour, const QString& sign)
{
    QPixmap pixmap = Blank(32, 32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(140), 1));
    painter.setBrush(colour);
    // The half-pixel offset centres the 1-pixel pen on whole pixels, and 1.5 + 29 = 30.5 keeps the
    // outline inside the 32-pixel square.
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont font("Arial");
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The sign is centred in the whole 32 x 32 square, which is also the circle's centre.
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, sign);
    return pixmap;
}

QPixmap ErrorPicture()
{
    QPixmap pixmap = Blank(32, 32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(204, 32, 32);
    painter.setPen(QPen(red.darker(140), 1));
    painter.setBrush(red);
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // The two strokes run from 10.5 to 21.5 on both axes, symmetric about the centre 16, so the
    // cross sits in the middle of the circle.
    painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return pixmap;
}

QPixmap WarningPicture()
{
    QPixmap pixmap = Blank(32, 32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The first point is repeated to close the outline; the apex at x = 16 centres the triangle.
    triangle.addPolygon(QPolygonF({QPointF(16, 2), QPointF(30.5, 29.5), QPointF(1.5, 29.5), QPointF(16, 2)}));
    painter.setPen(QPen(QColor(150, 110, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kCraneYellow);
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap));
    // The stroke and the dot make the exclamation mark. The round cap of the 3.5-wide pen is what
    // makes drawPoint give a round dot.
    painter.drawLine(QPointF(16, 11), QPointF(16, 20));
    painter.drawPoint(QPointF(16, 25.5));
    return pixmap;
}

// A plain mobile crane for small sizes, in the box (0, 0, 100, 100): carrier, cab, slewing body, raised
// boom, rope and hook.
void DrawCrane(QPainter& painter, const QRectF& box, const QColor& body, const QColor& line)
{
    // save and restore keep the translation, scaling, pen and brush from leaking into the caller's
    // painter.
    painter.save();
    painter.translate(box.topLeft());
    // Example: ProgramIcon(100) passes a box 84 wide, so the scale is 0.84 and frame point (50,
    // 50) lands at (8 + 42, 6 + 42).
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRect(QRectF(8, 66, 84, 12));     // carrier
    painter.drawRect(QRectF(72, 52, 18, 14));    // cab
    painter.drawRect(QRectF(26, 54, 30, 12));    // slewing body
    painter.setBrush(line);
    // The wheels are drawn in the line colour over the carrier's lower edge.
    for (const double x : {20.0, 36.0, 66.0, 82.0})
        painter.drawEllipse(QPointF(x, 82), 7, 7); // wheels
    painter.setPen(QPen(body, 8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(34, 58), QPointF(78, 12)); // boom
    painter.setPen(QPen(line, 2.5));
    painter.drawLine(QPointF(80, 10), QPointF(80, 36)); // rope
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: starting at 180° and sweeping 180° draws the lower
    // half-circle, a U-shaped hook under the rope.
    painter.drawArc(QRectF(75, 34, 9, 9), 180 * 16, 180 * 16); // hook
    painter.restore();
}

} // namespace

QPixmap MessagePicture(MessageKind kind)
{
    // Any other kind, that is YesNo and YesNoCancel, falls to the default and gets the question
    // badge.
    switch (kind) {
    case MessageKind::Warning:
        return WarningPicture();
    case MessageKind::Error:
        return ErrorPicture();
    case MessageKind::Information:
        return Badge(QColor(30, 100, 200), QStringLiteral("i"));
    default:
        return Badge(QColor(30, 100, 200), QStringLiteral("?"));
    }
}

QPixmap ProgramIcon(int size)
{
    QPixmap pixmap = Blank(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    // The corner radius is a sixth of the size; size 48 gives 8.
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    // The crane box is inset 8% from the left and 6% from the top and is 84% of the size, so size
    // 100 gives the box (8, 6, 84, 84).
    DrawCrane(painter, QRectF(size * 0.08, size * 0.06, size * 0.84, size * 0.84), kCraneYellow, Qt::white);
    return pixmap;
}

QPixmap AboutCranePicture(int height)
{
    return CranePicture().scaledToHeight(height, Qt::SmoothTransformation);
}

QPixmap LogoPicture(int height)
{
    QFont font("Arial");
    // Integer arithmetic: height 50 gives a 30-pixel font.
    font.setPixelSize(height * 6 / 10);
    font.setBold(true);
    const int textWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Pelvano"));
    const QPixmap crane = AboutCranePicture(height);
    // The text starts a quarter of the height to the right of the crane.
    const int textLeft = crane.width() + height / 4;
    // The 2 extra pixels leave room so the antialiased edge of the last letter is not cut off.
    QPixmap pixmap = Blank(textLeft + textWidth + 2, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, crane);
    painter.setFont(font);
    painter.setPen(kNavy);
    painter.drawText(QRect(textLeft, 0, textWidth + 2, height), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Pelvano"));
    return pixmap;
}
