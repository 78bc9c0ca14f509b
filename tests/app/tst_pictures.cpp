// The drawn pictures: every image the build renders exists in the resources
// at its button's size and is not blank; every image the main window names
// loads; the four states of a button differ; no two tool-bar actions share a
// picture.
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "Gui/Setup/ExperimentModeDialog.h"
#include "Gui/Setup/TimingWizard.h"
#include "ShellFixture.h"
#include "App/Window/CustomRecordButton.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <QtTest>

namespace {

// The size each picture is shown at, by the start of its path; images of
// other folders are only checked for existing and not being blank.
// (The meter backgrounds' sizes are the nominal sizes the meters view lays
// out its bar and reading for.)
const struct {
    const char* prefix;
    QSize size;
} Sizes[] = {
    {"images/BasicFunctionsBar/", {24, 24}},
    {"images/WorkingSpaceBar/", {24, 24}},
    {"images/AnalysisBar/", {24, 24}},
    {"images/RunButton/ManualSampling", {42, 42}},
    {"images/RunButton/", {60, 60}},
    {"images/Video/Lock_", {32, 52}},
    {"images/Video/VideoTrack", {48, 48}},
    {"images/Video/Slider-dot", {12, 12}},
    {"images/Video/", {24, 24}},
    {"images/VideoCaptureButton/", {52, 52}},
    {"images/RunModes/settings", {32, 32}},
    {"images/RunModes/", {100, 100}},
    {"images/TimingWizard/timming-wizard1", {181, 181}},
    {"images/TimingWizard/", {161, 161}},
    {"images/transperentIcon", {16, 16}},
    {"images/Sensors/", {48, 48}},
    {"images/History/Function", {48, 48}},
    {"images/History/", {24, 24}},
    {"images/GraphToolbar/down_arrow", {12, 12}},
    {"images/GraphToolbar/", {24, 24}},
    {"images/Setup/watch-Icon", {48, 48}},
    {"images/Setup/setup", {24, 24}},
    {"images/Setup/checked_icon", {16, 16}},
    {"images/Setup/unchecked-icon", {16, 16}},
    {"images/Setup/", {21, 21}},
    {"images/line_", {50, 20}},
    {"images/meters/small/", {200, 200}},
    {"images/meters/medium/", {400, 400}},
    {"images/meters/large/", {600, 600}},
    {"images/meters/bar_strip", {100, 1}},
    {"images/meters/", {108, 108}},
    {"images/table/Print", {30, 30}},
    {"images/notes/", {30, 30}},
    {"images/table/", {24, 24}},
};

QSize ExpectedSize(const QString& path)
{
    for (const auto& s : Sizes)
        if (path.startsWith(QLatin1String(s.prefix)))
            return s.size;
    return QSize();
}

// Blank: nothing drawn, or one flat colour all over.
bool IsBlank(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    int drawn = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            if (qAlpha(c) > 32)
                ++drawn;
            colours.insert(c);
        }
    return drawn < argb.width() * argb.height() / 50 || colours.size() < 2;
}

bool IsTransparent(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return false;
    return true;
}

QImage Image(const QIcon& icon, const QSize& size) { return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32); }

// The background-image urls of a button's style sheet, in the order written.
QStringList StyleImages(const QWidget* widget)
{
    QStringList urls;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\(([^)]+)\\)")).globalMatch(widget->styleSheet());
    while (it.hasNext())
        urls << it.next().captured(1);
    return urls;
}

void VerifyAllDiffer(const QList<QImage>& images, const QString& what)
{
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images[i] != images[j], qPrintable(QStringLiteral("%1: states %2 and %3 look the same")
                                                            .arg(what).arg(i).arg(j)));
}

struct Shell {
    FakeRunCommands commands;
    MainWindow w;
    Shell() { BuildShellWithBars(w, &commands); }
    ~Shell() { w.m_WindowsManager.SetRunCommands(nullptr); }
};

}  // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void renderedImages();
    void toolBarActions();
    void topBarButtons();
    void windowsPictures();
    void namedPictures();
};

// Every image listed by the rendered resource list loads from the resources,
// has its button's size and shows something.
void TestPictures::renderedImages()
{
    Shell shell;  // makes the main window register its resources
    QFile list(QStringLiteral(SV_PICTURES_QRC));
    QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
    const QString text = QString::fromUtf8(list.readAll());
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("<file>([^<]+)</file>")).globalMatch(text);
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next().captured(1);
        ++count;
        const QImage image(QStringLiteral(":/") + path);
        QVERIFY2(!image.isNull(), qPrintable(path + " is not in the resources"));
        const QSize expected = ExpectedSize(path);
        if (expected.isValid())
            QVERIFY2(image.size() == expected, qPrintable(QStringLiteral("%1 is %2x%3").arg(path).arg(image.width())
                                                              .arg(image.height())));
        // The window icon of windows that show none is meant to be empty.
        if (path == QLatin1String("images/transperentIcon.png"))
            QVERIFY2(IsTransparent(image), qPrintable(path + " shows something"));
        else
            QVERIFY2(!IsBlank(image), qPrintable(path + " is blank"));
    }
    // 19 actions in four states, two animations of 61 frames and the top bar.
    QVERIFY2(count >= 19 * 4 + 2 * 61, qPrintable(QString::number(count)));
}

// The tool-bar actions: each of their images is at the tool-bar size, the four
// states differ, and no two actions show the same picture.
void TestPictures::toolBarActions()
{
    Shell shell;
    QList<QImage> normals;
    QStringList names;
    for (int page = 0; page < shell.w.m_pToolBarTabs->count(); ++page) {
        auto* bar = qobject_cast<QToolBar*>(shell.w.m_pToolBarTabs->widget(page));
        QVERIFY(bar);
        for (QAction* a : bar->actions()) {
            auto* m = qobject_cast<MultiAction*>(a);
            QVERIFY(m);
            const QSize size(24, 24);
            const QList<QIcon> icons = {m->m_NormalIcon, m->m_RolloverIcon, m->m_PressedIcon, m->m_DisabledIcon};
            QList<QImage> states;
            for (const QIcon& icon : icons) {
                QVERIFY2(!icon.isNull() && icon.availableSizes().value(0) == size, qPrintable(m->text()));
                states << Image(icon, size);
                QVERIFY2(!IsBlank(states.last()), qPrintable(m->text()));
            }
            VerifyAllDiffer(states, m->text());
            const int same = normals.indexOf(states.first());
            QVERIFY2(same < 0, qPrintable(m->text() + " shows the picture of " + names.value(same)));
            normals << states.first();
            names << m->text();
        }
    }
    QCOMPARE(normals.size(), 3 + 9 + 7);
}

// The top bar: every image the run button and the three other buttons name
// exists at the button's size; the styled buttons' four states differ.
void TestPictures::topBarButtons()
{
    Shell shell;
    MainWindow& w = shell.w;
    for (int set = 0; set < 2; ++set)
        for (int frame = 0; frame < 64; ++frame) {
            const QIcon& icon = w.m_pRunButton->Icon(frame, set);
            QVERIFY2(icon.availableSizes().value(0) == QSize(60, 60),
                     qPrintable(QStringLiteral("run button frame %1 of set %2").arg(frame).arg(set)));
        }
    for (int i = 0; i <= CustomRecordButton::AnimationPictures; ++i)
        QVERIFY2(QImage(CustomRecordButton::PicturePath(i)).size() == QSize(52, 52),
                 qPrintable(CustomRecordButton::PicturePath(i)));

    w.OnVideoLock(true);
    const QStringList locked = StyleImages(w.m_pLockButton);
    w.OnVideoLock(false);
    const QStringList unlocked = StyleImages(w.m_pLockButton);
    const struct {
        const char* what;
        QStringList urls;
        QSize size;
        bool fourStates;
    } buttons[] = {
        {"record", StyleImages(w.m_pRecordButton), {52, 52}, true},
        {"experiment mode", StyleImages(w.m_pExperimentModeButton), {32, 32}, true},
        {"manual sampling", StyleImages(w.m_pRunButton->GetManualButton()), {42, 42}, true},
        {"lock", {locked.value(0), unlocked.value(0)}, {32, 52}, false},
    };
    for (const auto& b : buttons) {
        QList<QImage> images;
        for (QString url : b.urls) {
            url.replace(QStringLiteral("://"), QStringLiteral(":/"));
            const QImage image(url);
            QVERIFY2(image.size() == b.size, qPrintable(QStringLiteral("%1: %2").arg(b.what, url)));
            images << image;
        }
        QCOMPARE(images.size(), b.fourStates ? 4 : 2);
        VerifyAllDiffer(images, QLatin1String(b.what));
    }
}

// Every picture the data windows name loads: the four images of each of their
// tool-bar actions and every image of a style sheet.
void TestPictures::windowsPictures()
{
    Shell shell;
    CWindowsManager& m = shell.w.m_WindowsManager;
    m.onOpenGraphWindow();
    m.onOpenTableWindow();
    m.onOpenMeterWindow();
    m.onOpenNotesWindow();
    m.onOpenVideoWindow();
    QCOMPARE(m.subWindowList().size() >= 5, true);
    int toolActions = 0;
    for (MultiAction* a : shell.w.findChildren<MultiAction*>()) {
        if (!a->m_pFilterWidget)
            continue;  // a menu entry: text only
        ++toolActions;
        for (const QIcon& icon : {a->m_NormalIcon, a->m_RolloverIcon, a->m_PressedIcon, a->m_DisabledIcon})
            QVERIFY2(!icon.pixmap(24).isNull(), qPrintable(a->text()));
    }
    QVERIFY(toolActions > 19);
    for (QWidget* widget : shell.w.findChildren<QWidget*>())
        for (QString url : StyleImages(widget)) {
            url.replace(QStringLiteral("://"), QStringLiteral(":/"));
            QVERIFY2(!QImage(url).isNull(), qPrintable(widget->objectName() + ": " + url));
        }
}

// The pictures the program names by path outside tool bars and style sheets
// load at the size they are laid out for: a drawing removed or a rule gone
// wrong would otherwise only show as an empty label.
void TestPictures::namedPictures()
{
    Shell shell;
    QMap<QString, QSize> named;
    const QSize timing(161, 161);
    for (int code : {TimingWizard::TimeOneGate, TimingWizard::VelocityOneGate, TimingWizard::AccelerationOneGate,
                     TimingWizard::TimeBetween, TimingWizard::VelocityBetween, TimingWizard::AccelerationBetween,
                     TimingWizard::Pendulum, TimingWizard::Collision})
        named.insert(TimingWizard::PicturePath(code), timing);
    for (int measurement = 0; measurement < 3; ++measurement)
        for (int method = 0; method < 3; ++method)
            if (!CExperimentModeDialog::PicturePath(measurement, method).isEmpty())
                named.insert(CExperimentModeDialog::PicturePath(measurement, method).replace("://", ":/"), timing);
    named.insert(QStringLiteral(":/images/TimingWizard/timming-wizard1.png"), QSize(181, 181));
    for (const char* mode : {"Auto", "Event"})
        for (const char* state : {"play", "disable"})
            named.insert(QStringLiteral(":/images/RunModes/%1_%2.png").arg(mode, state), QSize(100, 100));
    const struct {
        const char* name;
        int size;
    } meterSizes[] = {{"small", 200}, {"medium", 400}, {"large", 600}};
    for (const auto& s : meterSizes)
        for (const char* kind : {"analog", "digital", "color", "bar"})
            named.insert(QStringLiteral(":/images/meters/%1/meter_%2_bg_%1.png").arg(s.name, kind), {s.size, s.size});
    named.insert(QStringLiteral(":/images/meters/bar_strip.png"), QSize(100, 1));
    named.insert(QStringLiteral(":/images/transperentIcon.png"), QSize(16, 16));
    QCOMPARE(named.size(), 11 + 4 + 12 + 2);
    for (auto i = named.constBegin(); i != named.constEnd(); ++i) {
        const QImage image(i.key());
        QVERIFY2(image.size() == i.value(), qPrintable(i.key()));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
