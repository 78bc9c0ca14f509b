// Renders the program's pictures from their drawings.
//
//   make_pictures <drawings dir> <output dir>
//
// Every "<path>.svg" under the drawings dir is one picture. The first rule of
// "<drawings dir>/pictures.txt" whose pattern matches "<path>" says how it is
// rendered; the images land in "<output dir>/images/" and are listed in
// "<output dir>/pictures.qrc" under ":/images/...". Rule lines:
//
//   <pattern> <width>x<height> <kind> [key=value ...]
//
// kind "single":    one image, "<path>.png"; names=<entry>,... (entries as
//                   in states=, "*" for the drawing's own name) writes the
//                   same image under each of those names instead.
// kind "pictogram": four states of a tool-bar picture drawn in the two house
//                   colours; states=<normal>,<hover>,<pressed>,<disabled>
//                   gives the file-name suffixes ("-": that state is not
//                   made; an entry with "/" or "*" is a path beside the
//                   drawing, "*" standing for its name, "%20" for a blank).
//                   Hover and pressed put a tile behind the drawing,
//                   disabled greys it.
// kind "button":    four states of a picture with its own colours (same
//                   states= key): hover lightens, pressed darkens, disabled greys.
// kind "frames":    an animation, "<path>0001.png" on; frames=<count>. The
//                   element with id "frame" gets attribute attr= set to
//                   format= with %1 replaced by a value interpolated through
//                   values=<v0>,<v1>,... over one cycle (the last frame stops
//                   one step short of the cycle's end); numbers=<n1>,<n2>,...
//                   gives each frame's file number where they are not 1, 2, 3...
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

namespace {

// The house colours of the tool-bar pictures, as the drawings spell them.
const char* const Ink = "#2b3440";
const char* const Accent = "#e8772e";

struct Rule {
    QRegularExpression pattern;
    QSize size;
    QString kind;
    QHash<QString, QString> keys;
    int line = 0;
};

// What the renderer complained about while reading the current drawing: a
// drawing must use only what it draws faithfully.
QStringList g_Complaints;

void Complain(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_Complaints << message;
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(message));
    return 1;
}

bool ReadRules(const QString& path, QList<Rule>* rules, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": cannot read");
        return false;
    }
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        ++number;
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QStringList size = words.value(1).split(QLatin1Char('x'));
        Rule rule;
        rule.line = number;
        rule.pattern.setPattern(QRegularExpression::wildcardToRegularExpression(words.value(0)));
        rule.size = QSize(size.value(0).toInt(), size.value(1).toInt());
        rule.kind = words.value(2);
        for (int i = 3; i < words.size(); ++i)
            rule.keys.insert(words[i].section(QLatin1Char('='), 0, 0), words[i].section(QLatin1Char('='), 1));
        const bool known = rule.kind == QLatin1String("single") || rule.kind == QLatin1String("pictogram")
                           || rule.kind == QLatin1String("button") || rule.kind == QLatin1String("frames");
        const bool fourStates = rule.kind == QLatin1String("pictogram") || rule.kind == QLatin1String("button");
        if (words.size() < 3 || rule.size.isEmpty() || !known
            || (fourStates && rule.keys.value(QStringLiteral("states")).split(QLatin1Char(',')).size() != 4)
            || (rule.kind == QLatin1String("frames") && rule.keys.value(QStringLiteral("frames")).toInt() < 1)
            || (rule.keys.contains(QStringLiteral("numbers"))
                && rule.keys.value(QStringLiteral("numbers")).split(QLatin1Char(',')).size()
                       != rule.keys.value(QStringLiteral("frames")).toInt())) {
            *error = QStringLiteral("%1:%2: cannot use the rule \"%3\"").arg(path).arg(number).arg(line);
            return false;
        }
        rules->append(rule);
    }
    return true;
}

// The file number of a frame: its place from 1, or the rule's numbers= entry.
int FrameNumber(const Rule& rule, int frame)
{
    const QString numbers = rule.keys.value(QStringLiteral("numbers"));
    return numbers.isEmpty() ? frame + 1 : numbers.section(QLatin1Char(','), frame, frame).toInt();
}

QImage Render(const QByteArray& svg, const QSize& size, QString* error)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!renderer.isValid()) {
        *error = QStringLiteral("not a drawing the renderer can read");
        return QImage();
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QByteArray Recolour(QByteArray svg, const char* ink, const char* accent)
{
    return svg.replace(Ink, ink).replace(Accent, accent);
}

// The rounded tile a tool-bar picture sits on while hovered or pressed.
QImage OnTile(const QImage& picture, const QColor& fill, const QColor& edge)
{
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    const qreal radius = picture.width() / 6.0;
    p.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.drawImage(0, 0, picture);
    return image;
}

// Hover lightens (amount > 0) and pressed darkens (amount < 0) a button
// that keeps its own colours; disabled turns it grey and pale.
QImage Tone(const QImage& picture, int amount, bool grey)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            int r = qRed(c), g = qGreen(c), b = qBlue(c), a = qAlpha(c);
            if (grey) {
                const int v = 110 + qGray(r, g, b) * 130 / 255;
                r = g = b = v;
                a = a * 3 / 4;
            } else if (amount > 0) {
                r += (255 - r) * amount / 100;
                g += (255 - g) * amount / 100;
                b += (255 - b) * amount / 100;
            } else {
                r = r * (100 + amount) / 100;
                g = g * (100 + amount) / 100;
                b = b * (100 + amount) / 100;
            }
            line[x] = qRgba(r, g, b, a);
        }
    }
    return image;
}

QDomElement FindById(const QDomElement& from, const QString& id)
{
    if (from.attribute(QStringLiteral("id")) == id)
        return from;
    for (QDomElement child = from.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QDomElement found = FindById(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

// The drawing with the animated element's attribute set for one frame.
QByteArray Frame(const QByteArray& svg, const Rule& rule, int frame, int count, QString* error)
{
    QDomDocument doc;
    if (!doc.setContent(svg)) {
        *error = QStringLiteral("not well-formed");
        return QByteArray();
    }
    QDomElement target = FindById(doc.documentElement(), QStringLiteral("frame"));
    if (target.isNull()) {
        *error = QStringLiteral("no element with id \"frame\" to animate");
        return QByteArray();
    }
    QList<double> values;
    for (const QString& v : rule.keys.value(QStringLiteral("values")).split(QLatin1Char(',')))
        values << v.toDouble();
    if (values.size() < 2) {
        *error = QStringLiteral("values= needs two numbers or more");
        return QByteArray();
    }
    const double t = double(frame) / count * (values.size() - 1);
    const int k = qMin(int(t), values.size() - 2);
    const double value = values[k] + (values[k + 1] - values[k]) * (t - k);
    target.setAttribute(rule.keys.value(QStringLiteral("attr")),
                        rule.keys.value(QStringLiteral("format"), QStringLiteral("%1")).arg(value, 0, 'f', 3));
    return doc.toByteArray();
}

// A state's image: "<name><suffix>", or, for an entry with "/" or "*", that
// path beside the drawing with "*" standing for the drawing's own name
// ("%20" for a blank).
QString StateName(const QString& name, const QString& entry)
{
    if (!entry.contains(QLatin1Char('/')) && !entry.contains(QLatin1Char('*')))
        return name + entry + QStringLiteral(".png");
    const QString folder = name.contains(QLatin1Char('/')) ? name.section(QLatin1Char('/'), 0, -2) + QLatin1Char('/')
                                                         : QString();
    return folder + QUrl::fromPercentEncoding(entry.toUtf8()).replace(QLatin1Char('*'), name.section(QLatin1Char('/'), -1))
           + QStringLiteral(".png");
}

// Images of one drawing, by their path under images/.
bool Pictures(const QString& name, const QByteArray& svg, const Rule& rule, QMap<QString, QImage>* out,
              QString* error)
{
    const QStringList states = rule.keys.value(QStringLiteral("states")).split(QLatin1Char(','));
    QImage byState[4];
    if (rule.kind == QLatin1String("single")) {
        const QImage image = Render(svg, rule.size, error);
        for (const QString& entry : rule.keys.value(QStringLiteral("names"), QStringLiteral("*")).split(QLatin1Char(',')))
            out->insert(StateName(name, entry), image);
    } else if (rule.kind == QLatin1String("pictogram")) {
        const QImage plain = Render(svg, rule.size, error);
        byState[0] = plain;
        byState[1] = OnTile(plain, QColor(220, 233, 247), QColor(140, 176, 214));
        byState[2] = OnTile(Render(Recolour(svg, "#16202b", "#c85a14"), rule.size, error), QColor(176, 203, 233),
                            QColor(80, 128, 184));
        byState[3] = Render(Recolour(svg, "#868c93", "#adb2b7"), rule.size, error);
    } else if (rule.kind == QLatin1String("button")) {
        const QImage plain = Render(svg, rule.size, error);
        byState[0] = plain;
        byState[1] = Tone(plain, 25, false);
        byState[2] = Tone(plain, -25, false);
        byState[3] = Tone(plain, 0, true);
    } else {
        const int count = rule.keys.value(QStringLiteral("frames")).toInt();
        for (int i = 0; i < count && error->isEmpty(); ++i) {
            const QByteArray frame = Frame(svg, rule, i, count, error);
            if (error->isEmpty())
                out->insert(name + QString::asprintf("%04d.png", FrameNumber(rule, i)), Render(frame, rule.size, error));
        }
    }
    for (int i = 0; i < 4; ++i)
        if (!byState[i].isNull() && states[i] != QLatin1String("-"))
            out->insert(StateName(name, states[i]), byState[i]);
    return error->isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    // Painting into images needs no display.
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(Complain);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: make_pictures <drawings dir> <output dir>"));
    const QDir source(QFileInfo(args[1]).absoluteFilePath());
    const QDir target(QFileInfo(args[2]).absoluteFilePath());

    QList<Rule> rules;
    QString error;
    if (!ReadRules(source.filePath(QStringLiteral("pictures.txt")), &rules, &error))
        return Fail(error);

    QStringList drawings;
    QDirIterator it(source.path(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        drawings << source.relativeFilePath(it.next());
    drawings.sort();

    // Pictures of drawings since removed must not linger in the resources.
    QDir(target.filePath(QStringLiteral("images"))).removeRecursively();
    QMap<QString, QString> madeBy;  // image path -> drawing, to refuse two drawings writing one image
    for (const QString& drawing : qAsConst(drawings)) {
        const QString name = drawing.chopped(4);
        const Rule* rule = nullptr;
        for (const Rule& r : qAsConst(rules))
            if (r.pattern.match(name).hasMatch()) {
                rule = &r;
                break;
            }
        if (!rule)
            return Fail(drawing + QStringLiteral(": no rule in pictures.txt matches it"));
        QFile file(source.filePath(drawing));
        if (!file.open(QIODevice::ReadOnly))
            return Fail(drawing + QStringLiteral(": cannot read"));
        QMap<QString, QImage> images;
        g_Complaints.clear();
        if (!Pictures(name, file.readAll(), *rule, &images, &error))
            return Fail(drawing + QStringLiteral(": ") + error);
        if (!g_Complaints.isEmpty())
            return Fail(drawing + QStringLiteral(": ") + g_Complaints.join(QStringLiteral("; ")));
        for (auto i = images.constBegin(); i != images.constEnd(); ++i) {
            if (madeBy.contains(i.key()))
                return Fail(QStringLiteral("%1 and %2 both make %3").arg(madeBy[i.key()], drawing, i.key()));
            madeBy.insert(i.key(), drawing);
            const QString path = target.filePath(QStringLiteral("images/") + i.key());
            QDir().mkpath(QFileInfo(path).path());
            if (!i.value().save(path, "PNG"))
                return Fail(path + QStringLiteral(": cannot write"));
        }
    }

    QFile qrc(target.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return Fail(qrc.fileName() + QStringLiteral(": cannot write"));
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (auto i = madeBy.constBegin(); i != madeBy.constEnd(); ++i)
        out << "    <file>images/" << i.key() << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
