// Pictures of the minimal set-up window and a full set-up row, for a person
// to look at: `sv_setupscreenshots <folder>` (built with the tests, see
// tests/setup/CMakeLists.txt). The set-up is the one the set-up tests build:
// a fake logger reporting three sensors, one with a zeroed measurement.

#include "Core/Data/SetupInfo.h"
#include "Gui/Setup/MinimalSetupWindow.h"
#include "Gui/Setup/SetupCells.h"
#include "SetupRig.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <cstdio>

namespace {
// Builds one set-up with the test rig, shows it in the minimal window and then in the full one,
// and saves a picture of each. The set-up data is filled in before the first mode switch, while
// the cell changes for the second picture follow the second switch. The exit status is 0 when both
// pictures are written, 1 when one fails and 2 for a wrong argument count.
bool Save(QWidget* widget, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
        return 2;
    }
    // Test mode points the standard paths away from the user's own folders, so it is set before
    // the rig is built.
    QStandardPaths::setTestModeEnabled(true);
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());

    SetupRig rig(70.0);
    const int two = KindWithMeasurements(rig.Catalogue(), 2);
    const int three = KindWithMeasurements(rig.Catalogue(), 3);
    const int one = KindWithMeasurements(rig.Catalogue(), 1);
    rig.ReportPorts({qMakePair(1, two), qMakePair(2, three), qMakePair(7, one)});
    // One string per sensor, one character per measurement: "101" enables the first and third.
    // Measurements beyond their string's end are disabled.
    const QStringList flags{"11", "101", "1"};
    CSetupInfo* setup = rig.Setup();
    for (int s = 0; s < flags.size() && s < setup->m_SelectedSensorList.size(); ++s) {
        CSelectedSensor* sensor = setup->m_SelectedSensorList.at(s);
        for (int m = 0; m < sensor->m_Measurements.size(); ++m)
            sensor->m_Measurements.at(m)->m_bEnabled = m < flags.at(s).size() && flags.at(s).at(m) == '1';
    }
    setup->GetSelectedSensor(1)->GetMeasurement(2)->m_bZero = true;
    setup->m_nTriggerRow = 0;
    rig.controller->SetMode(0);
    CMinimalSetupWindow* w = rig.controller->m_pMinimalSetupWindow;
    w->resize(380, 520);
    w->RebuildSummaryRows();
    // Runs the event loop so that pending layout and paint work is done before the grab.
    QTest::qWait(50);
    bool ok = Save(w, dir, QStringLiteral("minimal-setup.png"));

    rig.controller->SetMode(1);
    rig.Cell<FullSetupSetZeroColumn>(0, CFullSetupWindow::ReadingColumn)->setReading(21.5);
    rig.Cell<FullSetupSensorScaleColumn>(0, CFullSetupWindow::ScaleColumn)->SetScaleType(1);
    rig.Cell<FullSetupTriggerColumn>(0, CFullSetupWindow::TriggerColumn)->RadioButton()->click();
    rig.Cell<FullSetupPenStyleColumn>(0, CFullSetupWindow::PlotColumn)->SetPenStyle(1);
    QTest::qWait(50);
    // Save comes before ok, so a failed first picture does not short-circuit the second.
    ok = Save(rig.Full(), dir, QStringLiteral("full-setup-row.png")) && ok;
    return ok ? 0 : 1;
}
