// The axes and object overlay, and tracking into the position series.
#include "Video/VideoAnlysisWindow.h"

#include "Base/Helpers.h"
#include "Base/SciventaSignals.h"
#include "App/Window/Modal.h"
#include "App/Window/MultiAction.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Video/VideoIcons.h"
#include "Video/VideoImageLabel.h"
#include "Video/VideoPlayer.h"
#include "Video/VideoSurface.h"
#include "Video/VideoTracking.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {
// Both position series of a tracking run are created with this kind, X and Y alike.
constexpr int VideoTrackKind = 0x5002;
}

// Gives the area, in label pixels, that the current frame covers when it is scaled to fit and
// centred with its proportions kept. A 640x480 frame in an 800x480 label has scale min(1.25, 1) =
// 1 and lies at (80, 0), leaving 80 pixels of margin on either side. An empty result means there
// is no frame or no label area, and the mapping methods test for it before they divide by its
// size.
QRectF CVideoAnlysisWindow::PictureRect() const
{
    const int fw = m_CurrentFrame.width();
    const int fh = m_CurrentFrame.height();
    if (fw < 1 || fh < 1 || !m_pVideoLabel || m_pVideoLabel->width() < 1 || m_pVideoLabel->height() < 1)
        return QRectF();
    const double lw = m_pVideoLabel->width();
    const double lh = m_pVideoLabel->height();
    const double scale = std::min(lw / fw, lh / fh);
    const double w = fw * scale;
    const double h = fh * scale;
    return QRectF((lw - w) / 2, (lh - h) / 2, w, h);
}

// Works on continuous coordinates: a whole number is the left or top edge of an image pixel,
// adding 0.5 gives its centre, and the frame's width is the right edge of the last column. Callers
// choose between edge and centre themselves. Without a picture the point comes back unchanged.
QPointF CVideoAnlysisWindow::ImageToWidgetF(double x, double y) const
{
    const QRectF r = PictureRect();
    if (r.isEmpty())
        return QPointF(x, y);
    return QPointF(r.left() + x * r.width() / m_CurrentFrame.width(), r.top() + y * r.height() / m_CurrentFrame.height());
}

// Maps the centre of the image pixel and takes the label pixel that holds it. At scale 2 with no
// margin, column 10 becomes 10.5 * 2 = 21.
QPoint CVideoAnlysisWindow::ImageToWidget(int x, int y) const
{
    if (PictureRect().isEmpty())
        return QPoint(x, y);
    const QPointF p = ImageToWidgetF(x + 0.5, y + 0.5);
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The inverse of ImageToWidget, not limited to the frame: a point in the margin gives a negative
// coordinate or one past the last pixel, so callers that need a real pixel must clip. Floor
// matters here: with a left margin of 80 and scale 1, label column 79 gives -0.5 and so -1, while
// plain truncation would give 0, a column inside the picture.
QPoint CVideoAnlysisWindow::WidgetToImage(int x, int y) const
{
    const QRectF r = PictureRect();
    if (r.isEmpty())
        return QPoint(x, y);
    // The centre of the label pixel decides which image pixel it shows.
    return QPoint(int(std::floor((x + 0.5 - r.left()) * m_CurrentFrame.width() / r.width())),
                  int(std::floor((y + 0.5 - r.top()) * m_CurrentFrame.height() / r.height())));
}

// Mouse events arrive in window coordinates and all the picture mapping is in label coordinates,
// so event points pass through here before WidgetToImage.
QPoint CVideoAnlysisWindow::LabelPoint(const QPoint& p) const { return m_pVideoLabel ? p - m_pVideoLabel->pos() : p; }

QPointF CVideoAnlysisWindow::PixelToAxis(double x, double y) const
{
    return VideoTracking::PixelToAxis(x, y, m_AxisOrigin, m_dAxisAngle);
}

bool CVideoAnlysisWindow::InActiveArea(const QPoint& p) const
{
    return m_pVideoLabel && m_pVideoLabel->geometry().contains(p);
}

// Takes image pixels, so the 11x11 pixel grip grows and shrinks on screen with the picture.
bool CVideoAnlysisWindow::OnOriginHandle(const QPoint& q) const
{
    return qAbs(q.x() - m_AxisOrigin.x()) <= 5 && qAbs(q.y() - m_AxisOrigin.y()) <= 5;
}

// Tests the vertical distance to the X axis line, extended to both sides of the origin. Image y
// grows downwards, so a positive angle lowers y to the right. With the origin at (100, 200) and 30
// degrees, column 200 has the line at 200 - int(57.7) = 143, and rows 139 to 147 count as a hit.
bool CVideoAnlysisWindow::OnAngleHandle(const QPoint& q) const
{
    const float a = float(3.14159 * m_dAxisAngle / 180);
    const int yLine = m_AxisOrigin.y() - int((q.x() - m_AxisOrigin.x()) * std::tan(a));
    return q.y() >= yLine - 4 && q.y() <= yLine + 4;
}

// Decides what the coming drag will change and leaves that in m_nDragMode for mouseMoveEvent: 1
// moves the origin, 2 turns the axes, 3 spans the object rectangle. In manual tracking the press
// itself also records a position.
void CVideoAnlysisWindow::mousePressEvent(QMouseEvent* event)
{
    CSciventaWindow::mousePressEvent(event);
    event->accept();
    const QPoint p = event->localPos().toPoint();
    if (!InActiveArea(p) || !m_pVideoLabel)
        return;
    // Every point of a drag is kept in the label's pixels, where the picture
    // is drawn, and mapped to the image once.
    const QPoint lp = LabelPoint(p);
    const QPoint q = WidgetToImage(lp.x(), lp.y());
    const bool origin = OnOriginHandle(q);
    bool manualClick = false;
    // Selecting the object goes before everything else, so the axis handles cannot be caught while
    // it is on.
    if (m_nEditMode == 3) {
        m_nDragMode = 3;
        m_PressPoint = m_LastPoint = lp;
        m_bObjectDragMoved = false;
        manualClick = m_bTracking;
    } else if (m_bTracking) {
        manualClick = true;
    } else {
        // The origin lies on the axis line, so both tests succeed there. Asking for the origin
        // first is what keeps it movable.
        if (origin)
            m_nDragMode = 1;
        else if (OnAngleHandle(q))
            m_nDragMode = 2;
        else
            return;
        m_PressPoint = m_LastPoint = lp;
        SetModified();
    }
    // The track mode is checked here, so a press during automatic tracking writes no sample.
    if (manualClick && m_nTrackMode == 1)
        ManualTrackClick(q.x(), q.y());
}

// Carries out the drag chosen by mousePressEvent. A pointer that leaves the label does not end it:
// the drag mode stays set, and the drag goes on when the pointer returns.
void CVideoAnlysisWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    UpdateCursor(p);
    event->accept();
    if (!InActiveArea(p) || !m_pVideoLabel) {
        CSciventaWindow::mouseMoveEvent(event);
        return;
    }
    const QPoint lp = LabelPoint(p);
    // A move event at the same point is ignored, so a press with no real movement never sets
    // m_bObjectDragMoved.
    if (m_nDragMode == 0 || lp == m_LastPoint)
        return;
    const QPoint q = WidgetToImage(lp.x(), lp.y());
    switch (m_nDragMode) {
    case 1:
        m_AxisOrigin = q;
        break;
    case 2: {
        // Both differences have their sign turned so that the quotient gives an angle counted
        // upwards. With the origin at (100, 200) and the pointer at (200, 100), dy and dx are both
        // -100 and the angle is 45 degrees. The point opposite the origin, (0, 300), gives the
        // same angle, so either end of the line can be pulled.
        const double dy = q.y() - m_AxisOrigin.y();
        const double dx = m_AxisOrigin.x() - q.x();
        // Onto the origin itself there is no direction: the angle stays.
        if (dx != 0.0 || dy != 0.0) {
            double angle = std::atan(dy / dx) * 180 / 3.14159;
            if (!std::isfinite(angle))
                angle = dy > 0 ? 80.0 : -45.0;
            // The limits keep the angle away from 90 degrees, where the tangent used by DrawAxes
            // and OnAngleHandle would run off. A pointer exactly above or below the origin gives
            // 90 degrees one way or the other and ends on a limit.
            m_dAxisAngle = qBound(-45.0, angle, 80.0);
        }
        break;
    }
    // While the drag lasts, m_ObjectRect holds label pixels; mouseReleaseEvent turns it into image
    // pixels. Ordering the corners lets the user drag in any direction.
    case 3:
        // The free corner is the pointer itself.
        m_ObjectRect = QRect(QPoint(qMin(m_PressPoint.x(), lp.x()), qMin(m_PressPoint.y(), lp.y())),
                             QPoint(qMax(m_PressPoint.x(), lp.x()), qMax(m_PressPoint.y(), lp.y())));
        m_bObjectDragMoved = true;
        break;
    default:
        return;
    }
    m_LastPoint = lp;
    RedrawVideo();
}

// Ends a drag. For an object drag it converts the rectangle to image pixels, clips it to the frame
// and cuts the template from it; the axis drags have already been applied move by move.
void CVideoAnlysisWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CSciventaWindow::mouseReleaseEvent(event);
    event->accept();
    if (m_nDragMode == 3 && m_bObjectDragMoved) {
        // A click without a drag cuts nothing: the matcher refuses an empty template.
        QRect r(WidgetToImage(m_ObjectRect.left(), m_ObjectRect.top()),
                WidgetToImage(m_ObjectRect.right(), m_ObjectRect.bottom()));
        if (!m_CurrentFrame.isNull()) {
            // A rectangle beyond the frame would make a template the matcher refuses.
            r = r.intersected(m_CurrentFrame.rect());
            m_ObjectRect = r;
            // A rectangle drawn wholly in the margin has no pixels in common with the frame and
            // cuts no template.
            if (r.isValid()) {
                m_TemplateImage = m_CurrentFrame.copy(r);
                // The whole picture is kept beside the cut piece, because OnStartTrack wants the
                // object's surroundings and another frame may be on screen by then.
                m_TemplateFrame = m_CurrentFrame;
                m_bTemplateValid = true;
            }
            m_nDragMode = 0;
            RedrawVideo();
            repaint();
        } else {
            m_ObjectRect = r;
        }
    }
    m_bObjectDragMoved = false;
    m_nDragMode = 0;
}

// Qt sends the second press of a quick pair as this event. Swallowing it means that press neither
// starts a drag nor records a second manual sample.
void CVideoAnlysisWindow::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Follows the same order of choices as mousePressEvent, so the cursor shows what a press would do;
// a change in one has to be made in the other.
void CVideoAnlysisWindow::UpdateCursor(const QPoint& p)
{
    if (!m_pVideoLabel)
        return;
    const QPoint lp = LabelPoint(p);
    const QPoint q = WidgetToImage(lp.x(), lp.y());
    Qt::CursorShape shape;
    if (m_nEditMode == 3)
        shape = Qt::CrossCursor;
    else if (m_bTracking)
        shape = Qt::ArrowCursor;
    else if (OnOriginHandle(q))
        shape = Qt::SizeAllCursor;
    else
        shape = OnAngleHandle(q) ? Qt::OpenHandCursor : Qt::ArrowCursor;
    setCursor(shape);
    // The label gets the shape as well as the window, since a cursor set on a child widget wins
    // over its parent's while the pointer is on it.
    m_pVideoLabel->setCursor(shape);
}

// Draws in label coordinates, so the picture passed in has to be as large as the label. The Y axis
// is drawn at a right angle to the X axis: going up oy rows moves it left by oy * t. With the
// origin at (100, 200) and 10 degrees, t is about 0.176 and the Y axis meets the top edge at x =
// 100.5 - 35.3 = 65.2.
void CVideoAnlysisWindow::DrawAxes(QImage& picture)
{
    if (m_CurrentFrame.isNull())
        return;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // At steep angles the computed ends lie far outside the frame; the clip keeps the lines out of
    // the margins.
    p.setClipRect(PictureRect());
    p.setPen(QPen(Qt::yellow, 1));
    p.setBrush(Qt::NoBrush);
    const float a = float(3.14159 * m_dAxisAngle / 180);
    const double t = std::tan(a);
    const int ox = m_AxisOrigin.x();
    const int oy = m_AxisOrigin.y();
    const QPointF O = ImageToWidgetF(ox + 0.5, oy + 0.5);
    // The Y half-axis up to the picture's top edge, the X half-axis to its right edge.
    p.drawLine(ImageToWidgetF(ox + 0.5 - oy * t, 0), O);
    // For that same origin and angle in a frame 640 wide, the X axis reaches the right edge at y =
    // 200.5 - 540 * 0.176, about 105.
    p.drawLine(O, ImageToWidgetF(m_CurrentFrame.width(), oy + 0.5 - (m_CurrentFrame.width() - ox) * t));
    p.setFont(QFont(QStringLiteral("Helvetica"), 9, 75));
    p.drawText(QPointF(O.x(), O.y() + 13), QStringLiteral("(0,0), ") + FormatNumber(m_dAxisAngle, 1, false, false) +
                                               QChar(0x00B0));
}

// Marks the last known position. m_ObjectPos means two things: in automatic mode it is the top
// left corner of the match, in manual mode the clicked pixel itself.
void CVideoAnlysisWindow::DrawPositionReadout(QImage& picture)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    // QRect's right and bottom are the last pixels inside, hence the added 1.
    const int w = m_ObjectRect.right() - m_ObjectRect.left() + 1;
    const int h = m_ObjectRect.bottom() - m_ObjectRect.top() + 1;
    const QPointF A = ImageToWidgetF(m_ObjectPos.x(), m_ObjectPos.y());
    const QPointF B = ImageToWidgetF(m_ObjectPos.x() + w, m_ObjectPos.y() + h);
    QPoint marked = m_ObjectPos;
    if (m_nTrackMode == 0) {
        p.drawRect(QRectF(A, B));
        // The same whole-number halves as in TrackTemplate, so the cross stands on the pixel whose
        // position was recorded.
        marked += QPoint(w / 2, h / 2);
    }
    const QPointF C = ImageToWidgetF(marked.x() + 0.5, marked.y() + 0.5);
    p.drawLine(QPointF(C.x() - 5, C.y()), QPointF(C.x() + 5, C.y()));
    p.drawLine(QPointF(C.x(), C.y() - 5), QPointF(C.x(), C.y() + 5));
    p.setFont(QFont(QStringLiteral("Helvetica"), 9, 75));
    // The numbers are in the user's axes, not in image pixels.
    const QString text = QStringLiteral("(") + FormatNumber(m_dObjectX, 0) + QStringLiteral(",") +
                         FormatNumber(m_dObjectY, 0) + QStringLiteral(")");
    p.drawText(m_nTrackMode == 0 ? QPointF(B.x(), B.y() + 13) : QPointF(C.x() + 5, C.y() + 13), text);
}

// The trail is stored in image pixels and mapped at each drawing, so it stays on the picture when
// the window changes size.
void CVideoAnlysisWindow::DrawTrail(QImage& picture)
{
    if (m_Trail.isEmpty())
        return;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 220, 0, 255), 2));
    for (const QPoint& point : m_Trail) {
        const QPoint P = ImageToWidget(point.x(), point.y());
        p.drawEllipse(QRect(QPoint(P.x() - 1, P.y() - 1), QPoint(P.x(), P.y())));
    }
}

void CVideoAnlysisWindow::DrawSelection(QImage& picture)
{
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red));
    const QRect& r = m_ObjectRect;
    // The added 1 takes in the last column and row, and the half-pixel inset keeps the one-pixel
    // outline within the selected area.
    p.drawRect(QRectF(ImageToWidgetF(r.left(), r.top()), ImageToWidgetF(r.right() + 1, r.bottom() + 1))
                   .adjusted(0.5, 0.5, -0.5, -0.5));
}

void CVideoAnlysisWindow::OnSetObject() { m_nEditMode = m_nEditMode == 3 ? 0 : 3; }

void CVideoAnlysisWindow::OnToggleAxis()
{
    m_bShowAxes = !m_bShowAxes;
    RedrawVideo();
}

// A checked button means automatic tracking (0), an unchecked one manual (1). The one picture
// serves all button states, so hovering or pressing does not hide the mode.
void CVideoAnlysisWindow::OnTrackModeChanged()
{
    const QString icon = m_pTrackModeAction->isChecked() ? QStringLiteral("://images/Video/Auto_Normal.png")
                                                         : QStringLiteral("://images/Video/Manual_Normal.png");
    m_nTrackMode = m_pTrackModeAction->isChecked() ? 0 : 1;
    const QIcon picture = VideoIcon(icon);
    m_pTrackModeAction->SetNormalIcon(picture);
    m_pTrackModeAction->SetPressedIcon(picture);
    m_pTrackModeAction->SetRolloverIcon(picture);
    m_pTrackModeAction->SetDisabledIcon(picture);
    m_pTrackModeAction->ShowNormalIcon();
}

// A toggle: it starts tracking, or ends it when it is running. The other methods also call it to
// stop, so they must be sure m_bTracking is set, or they would start a new run.
void CVideoAnlysisWindow::OnStartTrack()
{
    m_nEditMode = 0;
    if (m_bTracking) {
        // A lost object pauses the player on that frame; otherwise the player is stopped.
        StopPlayerAndNotify(m_bTrackLost);
        const QIcon normal = VideoIcon(QStringLiteral("://images/Video/Tracking_Normal.png"));
        m_pStartTrackAction->SetNormalIcon(normal);
        m_pStartTrackAction->SetPressedIcon(normal);
        m_pStartTrackAction->SetRolloverIcon(normal);
        m_pStartTrackAction->SetDisabledIcon(VideoIcon(QStringLiteral("://images/Video/Tracking_Disable.png")));
        m_pStartTrackAction->ShowNormalIcon();
        return;
    }
    if (!m_pMediaPlayer || !m_pMediaPlayer->IsVideoAvailable())
        return;
    m_bTracking = true;
    m_bTrackLost = false;
    if (!m_pTracker)
        m_pTracker = std::make_unique<VideoTracking::Tracker>();
    if (m_nTrackMode == 0) {
        // The object's own pixels are learnt from the picture it was cut
        // from; a template without that picture is compared whole.
        auto holdsTemplate = [this](const QImage& picture) {
            // The rectangle may have changed, or another frame may be shown, since the template
            // was cut. Only an exact pixel match proves that this picture still holds the template
            // at this place.
            return !picture.isNull() && m_ObjectRect.isValid() && picture.copy(m_ObjectRect) == m_TemplateImage;
        };
        const QImage around = holdsTemplate(m_TemplateFrame) ? m_TemplateFrame : m_CurrentFrame;
        if (holdsTemplate(around))
            m_pTracker->SetObject(around, m_ObjectRect);
        else
            m_pTracker->SetTemplate(m_TemplateImage);
    }
    // Tracking begins at the first frame, so the player, the surface's frame count and the shown
    // frame are set back together.
    m_pMediaPlayer->SetPosition(0);
    m_pPlayerSurface->m_nFrameStamp = 0;
    m_nShownFrame = 0;
    // Far outside the picture, until the first match or click supplies a real position.
    m_ObjectPos = QPoint(-1000, -1000);
    const QIcon pause = VideoIcon(QStringLiteral("://images/Video/TrackPause_Normal.png"));
    m_pStartTrackAction->SetNormalIcon(pause);
    m_pStartTrackAction->SetPressedIcon(pause);
    m_pStartTrackAction->SetRolloverIcon(pause);
    m_pStartTrackAction->SetDisabledIcon(pause);
    // The run exists before the first frame can bring a sample.
    CreateDataSets();
    // Sent after CreateDataSets, because the signal carries the folder id set there.
    if (CSciventaSignals* hub = Signals())
        hub->SignalVideoAnalysisStart(m_nTrackFolderId);
    if (m_nTrackMode == 0) {
        m_pMediaPlayer->Play();
    } else {
        // Manual tracking only needs the first frame on screen, so the player is started and
        // paused at once. The stepping flag makes onMediaPlayerStateChanged ignore a stop reported
        // in between.
        m_bStepping = true;
        m_pMediaPlayer->Play();
        m_pMediaPlayer->Pause();
    }
}

// Makes a new run with an X and a Y series. Both keys start at -1, which AddPositionSample reads
// as nothing to write, so a failure here still leaves tracking and the trail working.
void CVideoAnlysisWindow::CreateDataSets()
{
    m_nTrackXKey = m_nTrackYKey = -1;
    m_Trail.clear();
    m_dTrackTime = 0.0;
    CDataManager* store = DataStore();
    CDataFolder* run = store ? store->CreateFolder() : nullptr;
    if (!run) {
        m_nTrackFolderId = -1;
        return;
    }
    m_nTrackFolderId = run->m_Id;
    ++g_nVideoAnalysisRunCount;
    run->m_Name = tr("Video Analysis ") + FormatNumber(g_nVideoAnalysisRunCount, 0, false, false);
    if (m_nTrackFolderId >= 0) {
        // A sample's X is its frame number and the series' period the
        // clip's frame period, so its time reads in the clip's seconds.
        const double period = m_dFrameRate > 0.0 && std::isfinite(m_dFrameRate) ? 1.0 / m_dFrameRate : 1.0;
        // At 25 frames a second the period is 0.04, and the sample of frame 50 reads as 2 seconds.
        // Without a usable rate the period is 1 and the time is simply the frame number.
        m_nTrackXKey = store->CreateBranch(VideoTrackKind, period, 0, 0, m_nTrackFolderId);
        m_nTrackYKey = store->CreateBranch(VideoTrackKind, period, 0, 0, m_nTrackFolderId);
        if (m_nTrackXKey >= 0)
            run->AddKey(m_nTrackXKey);
        if (m_nTrackYKey >= 0)
            run->AddKey(m_nTrackYKey);
    }
    // The run is marked and shown only when it has both coordinates.
    if (m_nTrackXKey >= 0 && m_nTrackYKey >= 0) {
        store->GetBranch(m_nTrackXKey)->m_Name = tr("X Position");
        store->GetBranch(m_nTrackYKey)->m_Name = tr("Y Position");
        run->m_VideoAnalysis = true;
        if (m_pWindowsManager)
            m_pWindowsManager->ShowNewRun();
    }
}

// Finds the object in one frame. The returned image is the frame unchanged; the result is passed
// on through m_bTrackLost, m_ObjectPos and the axis coordinates, which OnPlayerframeArrived and
// AddPositionSample then use.
QImage CVideoAnlysisWindow::TrackTemplate(const QImage& frame, const QImage& templ)
{
    if (!m_pTracker) {
        m_pTracker = std::make_unique<VideoTracking::Tracker>();
        m_pTracker->SetTemplate(templ);
    }
    QPoint best;
    double mismatch = 0.0;
    // The player's own frame, never the picture the window draws over it.
    if (m_pTracker->Step(frame, &best, &mismatch)) {
        // Hidden, or going out of the picture: either way its place is no
        // longer known, and no sample is written for this frame.
        m_bTrackLost = mismatch > VideoTracking::LostMismatch || m_pTracker->Leaving();
        if (!m_bTrackLost) {
            m_ObjectPos = best;
            // The tracker reports the top left corner while the recorded position is the centre: a
            // 21x11 object found at (40, 30) is recorded at (50, 35).
            const QPoint centre = best + QPoint((m_ObjectRect.right() - m_ObjectRect.left() + 1) / 2,
                                                (m_ObjectRect.bottom() - m_ObjectRect.top() + 1) / 2);
            const QPointF axis = PixelToAxis(centre.x(), centre.y());
            m_dObjectX = axis.x();
            m_dObjectY = axis.y();
        }
    }
    return frame;
}

void CVideoAnlysisWindow::TrackLost(qint64 frame)
{
    // The player holds the frame where the object was lost, for the user to see.
    m_bTrackLost = true;
    // Tracking is still on here, so this call takes the stopping branch, and the flag set just
    // before makes it hold the frame.
    OnStartTrack();
    // Frames count from 0 but are told to the user from 1: at 25 frames a second, index 50 is
    // reported as frame 51 at 2 seconds.
    const double seconds = m_dFrameRate > 0.0 ? double(frame) / m_dFrameRate : 0.0;
    const QString text = tr("The tracked object was lost at frame %1 (%2 s). The positions before it are kept; "
                            "the rest can be tracked by hand (Tracking Mode Manual).")
                             .arg(frame + 1)
                             .arg(FormatNumber(seconds, 2, false, false));
    // Told once the frame handler has finished, not from inside it.
    QTimer::singleShot(0, this, [this, text] {
        Modal::Ask(this, tr("Video Analysis"), text, QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Warning);
    });
}

// Writes the current axis coordinates to both series under one time value, then extends the trail.
// The coordinates must already be set by TrackTemplate or ManualTrackClick.
void CVideoAnlysisWindow::AddPositionSample(qint64 frame)
{
    if (m_nTrackXKey >= 0 && m_nTrackYKey >= 0) {
        CDataManager* store = DataStore();
        CDataBranch* x = store ? store->GetBranch(m_nTrackXKey) : nullptr;
        CDataBranch* y = store ? store->GetBranch(m_nTrackYKey) : nullptr;
        if (!x || !y) {
            // A series deleted meanwhile is not written; tracking ends.
            if (m_bTracking)
                OnStartTrack();
            return;
        }
        // The time value is the frame's number, so a dropped frame leaves a
        // gap instead of shifting every later sample.
        m_dTrackTime = double(frame);
        x->AddSample(m_dTrackTime, m_dObjectX);
        y->AddSample(m_dTrackTime, m_dObjectY);
        m_dTrackTime += 1.0;
    }
    // The trail takes the recorded point in image pixels: the object's centre in automatic mode,
    // the click in manual mode.
    if (m_nTrackMode == 0)
        m_Trail.append(m_ObjectPos + QPoint((m_ObjectRect.right() - m_ObjectRect.left() + 1) / 2,
                                            (m_ObjectRect.bottom() - m_ObjectRect.top() + 1) / 2));
    else
        m_Trail.append(m_ObjectPos);
    if (CSciventaSignals* hub = Signals())
        hub->SignalLoggerNewDataArrived();
}

// Takes the click in image pixels as the position in the shown frame, then brings up the next
// frame.
void CVideoAnlysisWindow::ManualTrackClick(int x, int y)
{
    m_ObjectPos = QPoint(x, y);
    const QPointF axis = PixelToAxis(x, y);
    m_dObjectX = axis.x();
    m_dObjectY = axis.y();
    AddPositionSample(m_nShownFrame);
    // Asked after the sample is written, because AddPositionSample ends tracking when a series is
    // gone; stepping on would then be wrong.
    if (!m_bTracking)
        return;
    // One frame per click; the click on the last frame records it and ends.
    if (m_nShownFrame >= m_nFrameCount - 1) {
        OnStartTrack();
        return;
    }
    // Set before the player is touched, so a stop it reports while stepping does not end the
    // tracking.
    m_bStepping = true;
    StepForward();
    m_pMediaPlayer->Play();
    m_pMediaPlayer->Pause();
}
