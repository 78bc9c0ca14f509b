/*
 * Joins the measurement list, the four kind buttons and the application's data signals to one
 * CMetersView. The list position is the link between set-up and data: KeyInNewestRun turns it into
 * a series key of the last folder, and the view is given that key. The position is resolved again
 * when a run starts, because the keys belong to a folder. New data and deletions are passed
 * straight on to the view, and SetMeterType switches the meter and its button icons.
 */
#include "Gui/Meters/MetersWindow.h"

#include "Base/CoreAccess.h"
#include "Base/Pictures.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataFolder.h"
#include "Core/Data/DataManager.h"
#include "Core/Data/SetupInfo.h"
#include "Gui/Meters/MetersView.h"
#include "ui_MetersWindow.h"

#include <QEvent>
#include <QIcon>

namespace {
// Both tables follow the order of CMetersView::MeterKind, as does the button array in
// SetMeterType; the three are indexed together.
const char* const NormalIcons[4] = {":/images/meters/analog_normal.png", ":/images/meters/bar_normal.png",
                                    ":/images/meters/color_normal.png", ":/images/meters/digital_normal.png"};
const char* const PressedIcons[4] = {":/images/meters/analog_press.png", ":/images/meters/bar_press.png",
                                     ":/images/meters/color_press.png", ":/images/meters/digital_press.png"};
}  // namespace

CMetersWindow::CMetersWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pUi(new Ui::CMetersWindow)
{
    RegisterPictures();
    QWidget* form = new QWidget(this);
    m_pUi->setupUi(form);
    setWidget(form);

    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(192, 192, 192, 255)));
    m_pUi->metersToolBar->setPalette(palette);
    m_pUi->metersToolBar->setAutoFillBackground(true);

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Meters"));
    resize(415, 385);

    // The view needs its store and catalogue before the list is filled below, since adding the
    // first entry already selects a series.
    View()->SetDataStore(DataStore());
    View()->SetCatalogue(Catalogue());
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(StartRunning()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(EndRunning()));
        connect(hub, SIGNAL(LoggerNewDataArrived()), this, SLOT(UpdateNewData()));
        connect(hub, SIGNAL(sensorListHasChanged()), this, SLOT(onSensorListChanged()));
        connect(hub, SIGNAL(dataKeyIsDeleted(int)), this, SLOT(onDataKeyDeleted(int)));
    }
    connect(m_pUi->cb_sensors, SIGNAL(currentIndexChanged(int)), this, SLOT(onMeasurmentChanged(int)));
    // The on_btn names do not connect themselves here: setupUi is given the inner form, while
    // these slots belong to the window.
    connect(m_pUi->btn_analog, SIGNAL(pressed()), this, SLOT(on_btn_analog_pressed()));
    connect(m_pUi->btn_analog, SIGNAL(clicked()), this, SLOT(on_btn_analog_clicked()));
    connect(m_pUi->btn_analog, SIGNAL(released()), this, SLOT(on_btn_analog_released()));
    connect(m_pUi->btn_bar, SIGNAL(clicked()), this, SLOT(on_btn_bar_clicked()));
    connect(m_pUi->btn_color, SIGNAL(clicked()), this, SLOT(on_btn_color_clicked()));
    connect(m_pUi->btn_digital, SIGNAL(clicked()), this, SLOT(on_btn_digital_clicked()));

    onSensorListChanged();
    SetMeterType(CMetersView::Analog);
}

CMetersWindow::~CMetersWindow() { delete m_pUi; }

CMetersView* CMetersWindow::View() const { return m_pUi->metersWidget; }

void CMetersWindow::onSensorListChanged()
{
    // Clearing signals index -1, which SelectMeasurement ignores, and the first entry added then
    // becomes current. A rebuilt list therefore falls back to its first measurement.
    m_pUi->cb_sensors->clear();
    CSetupInfo* setup = CoreAccess::SetupInfo();
    if (!setup)
        return;
    for (CSelectedSensor* sensor : setup->m_SelectedSensorList) {
        if (!sensor)
            continue;
        for (CSelectedMeasurement* m : sensor->m_Measurements) {
            // Disabled measurements take no position. The position later indexes the folder's
            // keys, so entries must stand in the same order as those keys.
            if (m && m->m_bEnabled)
                m_pUi->cb_sensors->addItem(m->m_Name + QStringLiteral(" (") + m->m_Unit + QStringLiteral(")"));
        }
    }
}

void CMetersWindow::onMeasurmentChanged(int index) { SelectMeasurement(index); }

int CMetersWindow::KeyInNewestRun(int position) const
{
    CDataManager* store = DataStore();
    if (position < 0 || !store || store->GetFolderCount() == 0)
        return -1;
    CDataFolder* folder = store->GetLastFolder();
    // The list comes from the set-up and may be longer than the newest run: position 2 in a folder
    // with two keys gives -1. The callers then leave the view's series as it was.
    if (!folder || position >= folder->GetKeyCount())
        return -1;
    const int key = folder->m_Keys.at(position);
    return store->GetBranch(key) ? key : -1;
}

void CMetersWindow::SelectMeasurement(int position)
{
    const int key = KeyInNewestRun(position);
    if (key < 0)
        return;
    View()->SetBranch(key);
    View()->UpdateNewData();
}

void CMetersWindow::StartRunning()
{
    const int key = KeyInNewestRun(m_pUi->cb_sensors->currentIndex());
    if (key >= 0)
        View()->StartRunning(key);
}

void CMetersWindow::EndRunning() { View()->EndRunning(); }

// Uses the view's frame-limited path, not its UpdateNewData, because this signal can come far more
// often than a repaint is useful.
void CMetersWindow::UpdateNewData() { View()->NewDataArrived(); }

void CMetersWindow::onDataKeyDeleted(int key) { View()->DataKeyDeleted(key); }

void CMetersWindow::SetMeterType(int kind)
{
    // The kind is set first because the calls after it act on m_MeterType: one fills the new meter
    // with the newest value, the other chooses its background and layout. A kind outside the four
    // gets a blank view and leaves the icons alone.
    View()->m_MeterType = kind;
    View()->UpdateNewData();
    View()->onWindowResized();
    View()->update();
    if (kind < CMetersView::Analog || kind > CMetersView::Digital)
        return;
    QPushButton* buttons[4] = {m_pUi->btn_analog, m_pUi->btn_bar, m_pUi->btn_color, m_pUi->btn_digital};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setIcon(QIcon(QString::fromLatin1(i == kind ? PressedIcons[i] : NormalIcons[i])));
}

void CMetersWindow::on_btn_analog_clicked() { SetMeterType(CMetersView::Analog); }
void CMetersWindow::on_btn_bar_clicked() { SetMeterType(CMetersView::Bar); }
void CMetersWindow::on_btn_color_clicked() { SetMeterType(CMetersView::Colour); }
void CMetersWindow::on_btn_digital_clicked() { SetMeterType(CMetersView::Digital); }

void CMetersWindow::on_btn_analog_pressed()
{
    m_pUi->btn_analog->setIcon(QIcon(QStringLiteral(":/images/meters/analog_press.png")));
}

void CMetersWindow::on_btn_analog_released()
{
    // Qt emits released before clicked, so after a full click SetMeterType puts the pressed icon
    // back.
    m_pUi->btn_analog->setIcon(QIcon(QStringLiteral(":/images/meters/analog_normal.png")));
}

void CMetersWindow::resizeEvent(QResizeEvent* event)
{
    // The base class goes first because the view judges its size class by its own width and
    // height, which follow the window's.
    CSciventaWindow::resizeEvent(event);
    View()->onWindowResized();
}

void CMetersWindow::changeEvent(QEvent* event)
{
    // Maximising and restoring also change the room for the meter, so the background size is
    // chosen again.
    if (event->type() == QEvent::WindowStateChange)
        View()->onWindowResized();
    QMdiSubWindow::changeEvent(event);
}
