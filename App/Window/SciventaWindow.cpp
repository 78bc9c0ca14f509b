/*
 * Gives workspace windows their link to the workspace, a stored geometry record, activation
 * tracking and grid snapping. The core, the signals and the grid flag are reached through the
 * workspace pointer; without one the getters return null and snapping is off. A state change that
 * gains the active flag makes the window current, and a tracked close lets the workspace select
 * another window before the base handles it. Saving writes tagged fields between a start and an
 * end tag, and loading takes the fields in whatever order they come.
 */
#include "App/Window/SciventaWindow.h"

#include "Base/Pictures.h"
#include "Base/SciventaSignals.h"
#include "App/Window/WorkspaceBase.h"

#include <QCloseEvent>
#include <QDataStream>
#include <QMenu>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

CSciventaWindow::CSciventaWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : QMdiSubWindow(workspace, flags), m_pWindowsManager(workspace)
{
}

CSciventaWindow::CSciventaWindow(QWidget* parent, CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : QMdiSubWindow(parent, flags), m_pWindowsManager(workspace)
{
}

CDataManager* CSciventaWindow::DataStore() const
{
    return m_pWindowsManager ? m_pWindowsManager->DataStore() : nullptr;
}

const CSensorInfo* CSciventaWindow::Catalogue() const
{
    return m_pWindowsManager ? m_pWindowsManager->Catalogue() : nullptr;
}

CSciventaSignals* CSciventaWindow::Signals() const
{
    return m_pWindowsManager ? m_pWindowsManager->m_pSignals : nullptr;
}

void CSciventaWindow::SetupWindow()
{
    if (QMenu* menu = systemMenu())
        menu->clear();
    RegisterPictures();
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));
}

int CSciventaWindow::TitleBarHeight()
{
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

int CSciventaWindow::SaveToStream(QDataStream& stream)
{
    const QRect g = geometry();
    stream << qint16(TagRecordStart) << qint16(TagTitle) << windowTitle() << qint16(TagX)
           << qint32(g.x()) << qint16(TagY) << qint32(g.y()) << qint16(TagWidth)
           << qint32(g.width()) << qint16(TagHeight) << qint32(g.height())
           << qint16(TagRecordEnd);
    return 0;
}

int CSciventaWindow::LoadFromStream(QDataStream& stream)
{
    // Fields that the record leaves out stay 0.
    qint32 x = 0, y = 0, width = 0, height = 0;
    qint16 tag = 0;
    while (tag != TagRecordEnd) {
        if (stream.atEnd())
            return TruncatedRecord;
        stream >> tag;
        qint32* field = nullptr;
        switch (tag) {
        case TagTitle: {
            QString title;
            stream >> title;
            if (stream.status() != QDataStream::Ok)
                return TruncatedRecord;
            // The title takes effect at once, the geometry only after the end tag, so a truncated
            // record can still change the title.
            setWindowTitle(title);
            break;
        }
        case TagX: field = &x; break;
        case TagY: field = &y; break;
        case TagWidth: field = &width; break;
        case TagHeight: field = &height; break;
        // Other tags are passed over by their own two bytes alone, which is how the start tag is
        // skipped.
        default: break;
        }
        if (field)
            stream >> *field;
        if (stream.status() != QDataStream::Ok)
            return TruncatedRecord;
    }
    // A width of -5 becomes 0 and an x of 10000 becomes 8192; only positions may be negative.
    auto clamp = [](qint32 v, int low) { return std::clamp<qint32>(v, low, MaxRecordCoordinate); };
    setGeometry(clamp(x, -MaxRecordCoordinate), clamp(y, -MaxRecordCoordinate), clamp(width, 0),
                clamp(height, 0));
    return 0;
}

void CSciventaWindow::SetModified()
{
    if (CSciventaSignals* hub = Signals())
        hub->SignalHasNewDataToSave();
}

// Calling this again adds no second connection, so one activation gives one call of the slot.
void CSciventaWindow::FollowActivation()
{
    // By signature: the base still emits while it is being destroyed, when
    // this part of the object is gone already.
    connect(this, SIGNAL(windowStateChanged(Qt::WindowStates,Qt::WindowStates)), this,
            SLOT(onWindowStateChanged(Qt::WindowStates,Qt::WindowStates)), Qt::UniqueConnection);
}

bool CSciventaWindow::GainsActive(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // Going from active to active and maximized is no gain and returns false.
    return newState.testFlag(Qt::WindowActive) && !oldState.testFlag(Qt::WindowActive);
}

void CSciventaWindow::onWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    if (GainsActive(oldState, newState) && m_pWindowsManager)
        m_pWindowsManager->MakeCurrentWindow(this);
}

void CSciventaWindow::CloseTrackedWindow(QCloseEvent* event, bool keepOpen)
{
    if (keepOpen) {
        event->ignore();
        return;
    }
    if (m_pWindowsManager)
        m_pWindowsManager->SelectOtherWindow(this);
    QMdiSubWindow::closeEvent(event);
}

bool CSciventaWindow::AlignToGrid() const
{
    return m_pWindowsManager && m_pWindowsManager->m_bAlignToGrid;
}

QSize CSciventaWindow::SnapSize(const QSize& size, const QSize& present)
{
    auto snap = [](int v, int now) {
        // With a present width of 95, 95 rounds to 100, which is too large, so it steps back to
        // 80; 88 rounds to 80 directly.
        int s = GridStep * static_cast<int>(v / double(GridStep) + 0.5);
        if (s > now)
            s -= GridStep;
        return s;
    };
    return QSize(snap(size.width(), present.width()), snap(size.height(), present.height()));
}

void CSciventaWindow::moveEvent(QMoveEvent* event)
{
    if (!AlignToGrid())
        return;
    // In a visible window the follow-up move event finishes the snap: x = 105 leaves 5 and goes to
    // 110, which leaves 10 and goes to 100, where the position no longer changes and the moves
    // stop.
    const QPoint p = event->pos();
    const int r = p.x() % GridStep, s = p.y() % GridStep;
    const int x = r <= 9 ? p.x() + r : p.x() - r;
    const int y = s <= 9 ? p.y() + s : p.y() - s;
    const QRect g = geometry();
    if (x >= 0 && y >= 0 && x <= g.right() + 1 && y <= g.bottom() + 1 && QPoint(x, y) != p)
        setGeometry(x, y, g.width(), g.height());
}

void CSciventaWindow::resizeEvent(QResizeEvent* event)
{
    if (AlignToGrid()) {
        const QSize s = SnapSize(event->size(), size());
        // Setting the geometry causes a further resize event; a size already on the grid snaps to
        // itself, which ends the chain.
        if (s != size())
            setGeometry(QRect(pos(), s));
    }
    QMdiSubWindow::resizeEvent(event);
}
