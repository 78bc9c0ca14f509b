// Draws the sampling-mode buttons and the timing pictures (the
// experiment-mode dialog's and the timing wizard's) into
// Resources/images (RunModes/, TimingWizard/). Run once after changing a design:
//   g++ -std=c++17 -fPIC draw_setup_images.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw
//   QT_QPA_PLATFORM=offscreen /tmp/draw <project>/Resources/images
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor Ink(40, 44, 52);
const QColor Accent(230, 120, 20);
const QColor Gate(30, 110, 200);

QImage Canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A mode button: a rounded tile, a clock face (auto) or a gate with a beam
// (event), coloured when it plays, grey when it is not the chosen mode.
QImage ModeButton(bool event, bool play)
{
    QImage image = Canvas(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tile = play ? QColor(225, 238, 250) : QColor(228, 228, 228);
    const QColor ink = play ? Ink : QColor(150, 150, 150);
    const QColor accent = play ? Accent : QColor(170, 170, 170);
    p.setPen(QPen(play ? Gate : QColor(170, 170, 170), 3));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 16, 16);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (!event) {
        p.drawEllipse(QPointF(50, 50), 30, 30);
        p.drawLine(QPointF(50, 50), QPointF(50, 28));
        p.setPen(QPen(accent, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 50), QPointF(66, 58));
    } else {
        p.drawLine(QPointF(30, 20), QPointF(30, 80));
        p.drawLine(QPointF(70, 20), QPointF(70, 80));
        p.drawLine(QPointF(30, 20), QPointF(70, 20));
        p.setPen(QPen(accent, 3, Qt::DashLine));
        p.drawLine(QPointF(30, 45), QPointF(70, 45));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(50, 66), 8, 8);
    }
    return image;
}

void DrawGate(QPainter& p, double x)
{
    p.setPen(QPen(Gate, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 40), QPointF(x, 110));
    p.setPen(QPen(Accent, 2, Qt::DashLine));
    p.drawLine(QPointF(x, 55), QPointF(x, 100));
}

// A cart on the track with one flag, or a double flag (two fins with a gap)
// whose two passages through a gate give two speeds.
void DrawCart(QPainter& p, double x, bool doubleFlag = false)
{
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(200, 215, 230));
    p.drawRoundedRect(QRectF(x, 92, 46, 22), 4, 4);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(x + 10, 118), 5, 5);
    p.drawEllipse(QPointF(x + 36, 118), 5, 5);
    p.setBrush(Accent);
    if (doubleFlag) {
        p.drawRect(QRectF(x + 10, 74, 6, 18));
        p.drawRect(QRectF(x + 30, 74, 6, 18));
    } else {
        p.drawRect(QRectF(x + 20, 74, 6, 18));  // the flag
    }
}

// The rail the carts run on, from x1 to x2; sets the smooth drawing too.
void DrawTrack(QPainter& p, double x1, double x2)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1, 124), QPointF(x2, 124));
}

// A horizontal arrow from x1 to x2 (either way) at height y.
void DrawArrow(QPainter& p, double x1, double x2, double y)
{
    const double head = x2 > x1 ? -6 : 6;
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.drawLine(QPointF(x2 + head, y - 5), QPointF(x2, y));
    p.drawLine(QPointF(x2 + head, y + 5), QPointF(x2, y));
}

// `speeding`: two arrows of growing length instead of one, for the
// acceleration pictures.
QImage Track(int gates, int carts, bool doubleFlag = false, bool speeding = false)
{
    QImage image = Canvas(161, 161);
    QPainter p(&image);
    DrawTrack(p, 8, 153);
    if (gates == 1)
        DrawGate(p, 100);
    else {
        DrawGate(p, 70);
        DrawGate(p, 130);
    }
    DrawCart(p, 14, doubleFlag);
    if (carts == 2)
        DrawCart(p, 108);
    if (speeding) {
        DrawArrow(p, 20, 40, 140);
        DrawArrow(p, 64, 110, 140);
    } else {
        DrawArrow(p, 64, 90, 140);
    }
    return image;
}

// Two carts, each with a flag, running at each other through a gate each.
QImage CollisionPicture()
{
    QImage image = Canvas(161, 161);
    QPainter p(&image);
    DrawTrack(p, 4, 157);
    DrawGate(p, 50);
    DrawGate(p, 111);
    DrawCart(p, 2);
    DrawCart(p, 113);
    DrawArrow(p, 30, 58, 140);
    DrawArrow(p, 131, 103, 140);
    return image;
}

// The first page's picture: a stopwatch.
QImage StopwatchPicture()
{
    QImage image = Canvas(181, 181);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(90, 100);
    p.setPen(QPen(Ink, 4));
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(78, 12, 24, 14), 3, 3);  // the crown
    p.drawLine(QPointF(90, 26), QPointF(90, 34));
    p.save();
    p.translate(centre);
    p.rotate(40);
    p.drawRoundedRect(QRectF(-7, -80, 14, 12), 3, 3);  // the lap button
    p.restore();
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(centre, 66, 66);
    for (int i = 0; i < 60; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 6.0);
        p.setPen(QPen(i % 5 ? QColor(150, 150, 150) : Ink, i % 5 ? 1.5 : 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -58), QPointF(0, i % 5 ? -53 : -48));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 238, 250));
    p.drawPie(QRectF(centre.x() - 44, centre.y() - 44, 88, 88), 90 * 16, -100 * 16);  // the time run so far
    p.setPen(QPen(Accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(43, 8));
    p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(0, -44));
    p.setBrush(Ink);
    p.drawEllipse(centre, 5, 5);
    return image;
}

QImage PendulumPicture()
{
    QImage image = Canvas(161, 161);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 16), QPointF(120, 16));
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(80, 16), QPointF(104, 112));
    p.setBrush(Accent);
    p.drawEllipse(QPointF(104, 118), 10, 10);
    p.setPen(QPen(Ink, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-22, 14, 204, 204), 240 * 16, 60 * 16);
    DrawGate(p, 80);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("RunModes"));
    out.mkpath(QStringLiteral("TimingWizard/online"));
    bool ok = true;
    ok &= ModeButton(false, false).save(out.filePath(QStringLiteral("RunModes/Auto_disable.png")));
    ok &= ModeButton(false, true).save(out.filePath(QStringLiteral("RunModes/Auto_play.png")));
    ok &= ModeButton(true, false).save(out.filePath(QStringLiteral("RunModes/Event_disable.png")));
    ok &= ModeButton(true, true).save(out.filePath(QStringLiteral("RunModes/Event_play.png")));
    const struct {
        const char* name;
        QImage image;
    } wizard[] = {
        {"timming-wizard1.png", StopwatchPicture()},
        {"timming-wizard2.png", Track(1, 1)},
        {"timming-wizard3.png", Track(2, 1)},
        {"timming-wizard4.png", PendulumPicture()},
        {"timming-wizard7.png", CollisionPicture()},
        {"timming-wizard8.png", Track(1, 1, true, true)},
        {"timming-wizard9.png", Track(2, 1, false, true)},
    };
    for (const auto& picture : wizard)
        ok &= picture.image.save(out.filePath(QStringLiteral("TimingWizard/") + QLatin1String(picture.name)));
    ok &= Track(1, 1).save(out.filePath(QStringLiteral("TimingWizard/online/cart1.png")));
    ok &= Track(2, 1).save(out.filePath(QStringLiteral("TimingWizard/online/cart2.png")));
    ok &= Track(1, 2).save(out.filePath(QStringLiteral("TimingWizard/online/2carts.png")));
    ok &= PendulumPicture().save(out.filePath(QStringLiteral("TimingWizard/online/pendulum.png")));
    return ok ? 0 : 1;
}
