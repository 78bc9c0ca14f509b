// Draws the set-up windows' small pictures (marks, button states, line
// styles) into Resources/images. Run once after changing a design:
//   g++ -std=c++17 -fPIC draw_setupcell_images.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw
//   QT_QPA_PLATFORM=offscreen /tmp/draw <project>/Resources/images
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
// Paints the pictures in code and writes them as PNG files under the folder given on the command
// line, or the current one. Each painting function starts from a transparent canvas, draws on it
// with its own painter and returns the image, so the pictures share no state and can be saved in
// any order. Badges have a common disc and pen, while main passes in the sign as a lambda.
QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the area around each shape would
    // show garbage.
    image.fill(Qt::transparent);
    return image;
}

// A round badge with a white sign drawn by `sign` in a 21-pixel box.
template <class Sign>
QImage Badge(int size, const QColor& colour, Sign sign)
{
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(130), 1.0));
    p.setBrush(colour);
    // The half-pixel inset keeps the one-pixel rim inside the image: at size 21 the ellipse spans
    // 0.5 to 20.5 and its stroke 0 to 21.
    p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The sign inherits the white pen and empty brush, so closed shapes stay outlines.
    sign(p, size);
    return image;
}

QImage Box(bool checked)
{
    QImage image = Canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(96, 110, 128), 1.2));
    p.setBrush(checked ? QColor(66, 133, 200) : QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    if (checked) {
        p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(4.5, 8.5);
        tick.lineTo(7, 11);
        tick.lineTo(11.5, 5);
        p.drawPath(tick);
    }
    return image;
}

QImage Line(bool dotted)
{
    QImage image = Canvas(50, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Flat caps add nothing past the ends, so the stroke stays between x 3 and 47.
    QPen pen(QColor(30, 30, 30), 2.5, dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(3, 10), QPointF(47, 10));
    return image;
}

QImage Gear(int size)
{
    QImage image = Canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(size / 2.0, size / 2.0);
    const QColor steel(88, 100, 116);
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(45.0 * i);
        // At size 24 a tooth runs from 11.5 to 5.5 above the centre, overlapping the body's radius
        // of 8.16. The height is fixed, so beyond about size 40 the teeth would detach.
        p.drawRoundedRect(QRectF(-2.2, -size / 2.0 + 0.5, 4.4, 6), 1, 1);
        p.restore();
    }
    p.drawEllipse(QPointF(0, 0), size * 0.34, size * 0.34);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), size * 0.14, size * 0.14);
    return image;
}
}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? argv[1] : ".");
    // Saving does not create folders, so this must come before the first picture.
    out.mkpath("Setup");
    Box(true).save(out.filePath("Setup/checked_icon.png"));
    Box(false).save(out.filePath("Setup/unchecked-icon.png"));
    Badge(21, QColor(46, 160, 67), [](QPainter& p, int) {
        QPainterPath tick;
        tick.moveTo(5.5, 11);
        tick.lineTo(9, 14.5);
        tick.lineTo(15.5, 6.5);
        p.drawPath(tick);
    }).save(out.filePath("Setup/calibrated.png"));
    Badge(21, QColor(60, 120, 200), [](QPainter& p, int) {
        // A zero: an upright ellipse.
        p.drawEllipse(QRectF(7, 5, 7, 11));
    }).save(out.filePath("Setup/set-zero.png"));
    Badge(21, QColor(230, 140, 30), [](QPainter& p, int) {
        // A rising edge with its level.
        QPainterPath edge;
        edge.moveTo(4.5, 14.5);
        edge.lineTo(9, 14.5);
        edge.lineTo(12, 6.5);
        edge.lineTo(16.5, 6.5);
        p.drawPath(edge);
    }).save(out.filePath("Setup/trigger.png"));
    Gear(24).save(out.filePath("Setup/setup.png"));
    Line(false).save(out.filePath("line_solid.png"));
    Line(true).save(out.filePath("line_dotted.png"));
    return 0;
}
