// Draws the meters window's backgrounds and bar strip into
// Resources/images/meters (its kind buttons are drawings under
// Resources/images/src/meters, rendered by the build). Run once after
// changing a design:
//   g++ -std=c++17 -fPIC draw_meter_images.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw
//   QT_QPA_PLATFORM=offscreen /tmp/draw <project>/Resources/images/meters
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {
const QColor Panel(46, 52, 64);
const QColor PanelEdge(90, 98, 112);
const QColor Face(28, 32, 40);

QImage Canvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be filled; transparent keeps the corners
    // outside the rounded panel clear.
    image.fill(Qt::transparent);
    return image;
}

// Leaves its own pen and brush set on the painter, so callers choose theirs again before drawing
// on top. The margin is 2% of the size: at 200 the panel starts at 4, is 192 wide and has corners
// of radius 16.
void RoundedPanel(QPainter& p, int size)
{
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, PanelEdge);
    g.setColorAt(1, Panel);
    p.setPen(QPen(QColor(20, 22, 28), std::max(1, size / 100)));
    p.setBrush(g);
    const double m = size * 0.02;
    p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.08, size * 0.08);
}

QImage Analog(int size)
{
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    RoundedPanel(p, size);
    // The dial: radius 0.6 of half the size, pivot at the centre; the labels
    // sit inside it, so the face is dark for the white scale.
    const double c = size / 2.0, r = size / 2.0 * 0.72;
    QRadialGradient face(c, c, r);
    face.setColorAt(0, QColor(52, 58, 72));
    face.setColorAt(1, Face);
    p.setBrush(face);
    p.setPen(QPen(QColor(150, 156, 170), size / 100.0 + 1));
    // The outline starts at the right, a little below the pivot, runs up to the arc's start,
    // sweeps 180 degrees over the top and closes along the bottom. At size 200 the centre is 100,
    // the radius 72 and the flat edge at y 108, which leaves room for the hub of radius 5.
    QPainterPath dial;
    dial.moveTo(c + r, c + size * 0.04);
    dial.arcTo(QRectF(c - r, c - r, 2 * r, 2 * r), 0, 180);
    dial.lineTo(c - r, c + size * 0.04);
    dial.closeSubpath();
    p.drawPath(dial);
    p.setBrush(QColor(200, 200, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c, c), size * 0.025, size * 0.025);
    return image;
}

// The box is sized from the text and sits slightly above the middle, with 0.62 of its height over
// the centre. At size 200 with text 110 by 24 it is 132 by 48, from about y 70 to 118.
QImage Digital(int size, int textWidth, int textHeight)
{
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    RoundedPanel(p, size);
    const double c = size / 2.0;
    const double w = textWidth * 1.2, h = textHeight * 2.0;
    p.setPen(QPen(QColor(150, 156, 170), size / 150.0 + 1));
    p.setBrush(QColor(12, 40, 30));
    p.drawRoundedRect(QRectF(c - w / 2, c - h * 0.62, w, h), size * 0.03, size * 0.03);
    return image;
}

QImage Colour(int size)
{
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    RoundedPanel(p, size);
    // A bezel around where the patch goes (0.21 to 0.81 of the size).
    const double a = size * 0.19, s = size * 0.64;
    p.setPen(QPen(QColor(150, 156, 170), size / 150.0 + 1));
    p.setBrush(Face);
    p.drawRoundedRect(QRectF(a, a, s, s), size * 0.14, size * 0.14);
    return image;
}

// The offsets are distances from the centre to the bar's left and top edges. At size 200, offsets
// 19 and 75 with a bar of 38 by 150 put it at x 81 to 119 and y 25 to 175; the padding of 4 widens
// the frame to 77 to 123 and 21 to 179.
QImage Bar(int size, int barLeftOffset, int barTopOffset, int barWidth, int barHeight)
{
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    RoundedPanel(p, size);
    const double c = size / 2.0;
    const double pad = size * 0.02;
    p.setPen(QPen(QColor(150, 156, 170), size / 150.0 + 1));
    p.setBrush(Face);
    p.drawRoundedRect(QRectF(c - barLeftOffset - pad, c - barTopOffset - pad, barWidth + 2 * pad, barHeight + 2 * pad),
                      pad, pad);
    return image;
}

// A single row of pixels, shaded across its width by half a sine wave: red is 120 at both ends and
// reaches 239 in the middle, with green and blue following at a third and a quarter of it.
QImage Strip()
{
    QImage image(100, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 100; ++x) {
        const double t = x / 99.0;
        const int v = int(120 + 120 * std::sin(t * M_PI));
        image.setPixel(x, 0, qRgb(v, v / 3, v / 4));
    }
    return image;
}

}  // namespace

// Returns 2 without an output folder, 1 when a picture could not be saved and 0 otherwise.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDir out(QString::fromLocal8Bit(argv[1]));
    const char* sizeNames[3] = {"small", "medium", "large"};
    const int sizes[3] = {200, 400, 600};
    // One index picks the folder, size and geometry together, so all these arrays must keep the
    // same order.
    const int barLeft[3] = {19, 36, 54}, barTop[3] = {75, 150, 225}, barW[3] = {38, 74, 114}, barH[3] = {150, 300, 450};
    const int textW[3] = {110, 220, 330}, textH[3] = {24, 48, 72};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const QString dir = QString::fromLatin1(sizeNames[i]);
        // Saving an image does not create folders, so the size's folder is made first.
        out.mkpath(dir);
        auto path = [&](const char* kind) {
            return out.filePath(dir + QStringLiteral("/meter_%1_bg_%2.png").arg(QLatin1String(kind), dir));
        };
        // The &= still evaluates its right side after a failure, so one failed save does not stop
        // the other pictures.
        ok &= Analog(sizes[i]).save(path("analog"));
        ok &= Digital(sizes[i], textW[i], textH[i]).save(path("digital"));
        ok &= Colour(sizes[i]).save(path("color"));
        ok &= Bar(sizes[i], barLeft[i], barTop[i], barW[i], barH[i]).save(path("bar"));
    }
    ok &= Strip().save(out.filePath(QStringLiteral("bar_strip.png")));
    return ok ? 0 : 1;
}
