// Draws the record button's 30 animation pictures (a camera whose red dot
// pulses once per loop) into Resources/images/VideoCaptureButton. Run once
// after changing the design:
//   g++ -std=c++17 -fPIC draw_record_button.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/draw
//   QT_QPA_PLATFORM=offscreen /tmp/draw <project>/Resources/images/VideoCaptureButton
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QList<int> numbers;
    for (int n = 1; n <= 33; n += 2)
        numbers << n;
    for (int n = 37; n <= 57; n += 2)
        numbers << n;
    numbers << 58 << 61;
    for (int i = 0; i < numbers.size(); ++i) {
        const double phase = double(i) / numbers.size();
        const double pulse = 0.5 - 0.5 * std::cos(2 * M_PI * phase);
        QImage image(52, 52, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 24));
        p.drawRoundedRect(QRectF(6, 15, 30, 22), 4, 4);
        QPainterPath lens;
        lens.moveTo(36, 22);
        lens.lineTo(46, 16);
        lens.lineTo(46, 36);
        lens.lineTo(36, 30);
        lens.closeSubpath();
        p.drawPath(lens);
        const double r = 5.0 + 3.0 * pulse;
        QRadialGradient g(QPointF(21, 26), r);
        g.setColorAt(0, QColor(255, int(120 - 60 * pulse), int(110 - 60 * pulse)));
        g.setColorAt(1, QColor(int(200 + 55 * pulse), 20, 20));
        p.setBrush(g);
        p.drawEllipse(QPointF(21, 26), r, r);
        p.end();
        image.save(out.filePath(QStringLiteral("Sampling_Capture%1.png").arg(numbers.at(i), 4, 10, QLatin1Char('0'))));
    }
    return 0;
}
