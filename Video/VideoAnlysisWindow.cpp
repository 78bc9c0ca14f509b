/*
 * Builds the window, lays out its controls, composes the picture and handles closing and dropped
 * data. Setup creates the widgets, then the player with its frame surface, then the timers and
 * capture devices, and wires them together with signals. The picture is rebuilt from the held
 * frame on each redraw, with overlays painted on a copy, so the frame itself stays untouched.
 * Button states are not pushed by the code that changes them: a timer derives them from the
 * window's fields. Closing is refused while tracking; otherwise devices are shut down before the
 * window is deleted.
 */
#include "Video/VideoAnlysisWindow.h"

#include "Base/SciventaSignals.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/MultiAction.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataManager.h"
#include "Video/VideoIcons.h"
#include "Video/VideoImageLabel.h"
#include "Video/VideoPlayer.h"
#include "Video/VideoSurface.h"
#include "Video/VideoTracking.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Not lowered when a window closes, so a later window does not get the number, or the temporary
// file name, of an earlier one.
int CVideoAnlysisWindow::s_nNextInstance = 0;
// Windows that exist and have been through SetupWindow; the destructor takes them off again.
int CVideoAnlysisWindow::s_nWindowCount = 0;

namespace {
// Held as a function-local static, so it is constructed on first use and does not depend on the
// order in which other statics are initialised.
CVideoAnlysisWindow::PlayerFactory& Factory()
{
    static CVideoAnlysisWindow::PlayerFactory factory;
    return factory;
}

// The handle's margin of -5px lets it stand out of the 2px groove on both sides: 5 + 2 + 5 = 12,
// the fixed height resizeEvent gives the slider.
const char* const SliderStyle =
    "QSlider::handle:horizontal {    image: url(://images/Video/Slider-dot_normal.png);    margin: -5px 0;    }"
    "    QSlider::groove:horizontal {    border: none;    background: #999999;    height: 2px;    border-radius: 2px;"
    "    }    QSlider::handle:horizontal:disabled {    image: url(://images/Video/Slider-dot_disable.png);    margin:"
    " -5px 0;    }      QSlider::groove:horizontal:disabled {      border: none;      background: #aaa;      height:"
    " 2px;      border-radius: 2px;    } ";
}  // namespace

// Takes effect for windows set up afterwards, since SetupWindow consults the factory once; a
// window that already has a player keeps it.
void CVideoAnlysisWindow::SetPlayerFactory(PlayerFactory factory) { Factory() = std::move(factory); }

// No child widget exists until SetupWindow runs; the null pointers make resizeEvent and
// RedrawVideo return early until then. The corners (0,0) and (-1,-1) give the object box a width
// of -1 - 0 + 1 = 0, so isValid() is false and no box is drawn.
CVideoAnlysisWindow::CVideoAnlysisWindow(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CVideoWindowBase(workspace, flags), m_ObjectRect(QPoint(0, 0), QPoint(-1, -1))
{
    // An accepted close also deletes the window, so code that lets the event loop run must check
    // that the window still exists, as WaitMs does.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_LayoutUsesWidgetRect);
    setWindowTitle(tr("Video"));
    setAcceptDrops(true);
    m_VideoSourceLabel = tr("Video");
    m_AudioSourceLabel = tr("Audio");
}

CVideoAnlysisWindow::~CVideoAnlysisWindow()
{
    // A window destroyed without SetupWindow was not counted and must not lower the count.
    if (m_bCounted)
        --s_nWindowCount;
    // Before any child goes: the device threads are joined here, and no
    // wait runs the event loop inside a destructor.
    ShutDownDevices();
    // Cleared only if this window is the owner, so the shared pointer neither dangles nor loses
    // another window's claim.
    if (m_pWindowsManager && m_pWindowsManager->m_pCameraOwnerWindow == this)
        m_pWindowsManager->m_pCameraOwnerWindow = nullptr;
    // The player goes first because it was given the surface as its output. The surface has no
    // parent and would leak without its delete; deleting the player here also takes it off its
    // parent's child list, so it is not deleted twice.
    delete m_pMediaPlayer;
    m_pMediaPlayer = nullptr;
    delete m_pPlayerSurface;
    m_pPlayerSurface = nullptr;
}

// The order matters: resizeEvent checks just m_pVideoLabel before it lays out the tool bars,
// slider and combo boxes, so nothing between creating the label and the end of setup may run the
// event loop.
void CVideoAnlysisWindow::SetupWindow()
{
    CSciventaWindow::SetupWindow();
    resize(600, 500);
    setMinimumSize(500, 300);

    m_pVideoLabel = new CVideoImageLabel(this);
    m_pVideoLabel->move(5, 32);
    m_pVideoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pVideoLabel->setWindowFlags(m_pVideoLabel->windowFlags() | Qt::FramelessWindowHint);
    m_pVideoLabel->setFrameShape(QFrame::NoFrame);
    m_pVideoLabel->setFixedSize(400, 300);
    m_pVideoLabel->setMouseTracking(true);
    m_pVideoLabel->setFocusPolicy(Qt::NoFocus);
    m_pVideoLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette palette = m_pVideoLabel->palette();
    const QBrush black(QColor(0, 0, 0, 255), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
                                         QPalette::Mid, QPalette::Window, QPalette::Shadow})
            palette.setBrush(group, role, black);
    m_pVideoLabel->setPalette(palette);
    m_pVideoLabel->setAutoFillBackground(true);
    setMouseTracking(true);

    CreateToolBar();

    m_bTracking = false;
    m_nTrackMode = 0;
    m_bShowAxes = true;
    // The flag keeps a repeated setup from counting the window twice or giving it a new number.
    if (!m_bCounted) {
        m_bCounted = true;
        m_nInstanceNumber = s_nNextInstance++;
        ++s_nWindowCount;
    }
    // Built from the instance number, so windows open together do not share a file: instance 3
    // gets "~~temp3.avi".
    m_TempVideoName = QStringLiteral("~~temp") + QString::number(m_nInstanceNumber) + QStringLiteral(".avi");

    m_pPlayerSurface = new CVideoSurface_Player(nullptr);
    // The factory's player gets this window as parent, just like the default one, and is deleted
    // by the destructor in the same way.
    m_pMediaPlayer = Factory() ? Factory()(this) : new CVideoFilePlayer(this);
    m_pMediaPlayer->SetVideoOutput(m_pPlayerSurface);

    connect(m_pMediaPlayer, SIGNAL(durationChanged(qint64)), this, SLOT(mediaPlayerDurationChanged(qint64)));
    connect(m_pMediaPlayer, SIGNAL(stateChanged(QMediaPlayer::State)), this,
            SLOT(onMediaPlayerStateChanged(QMediaPlayer::State)));
    // Frames reach the window from the surface, not from the player, whose own signals report just
    // duration and state.
    connect(m_pPlayerSurface, SIGNAL(frameArived(QImage,qint64)), this, SLOT(OnPlayerframeArrived(QImage,qint64)));
    if (CSciventaSignals* hub = Signals()) {
        connect(hub, SIGNAL(LoggerStartedRun()), this, SLOT(StartRunning()));
        connect(hub, SIGNAL(LoggerExperimentEnd()), this, SLOT(EndRunning()));
    }

    // In pixels of the video image, not of the label; FitToImage replaces it once a frame's height
    // is known.
    m_AxisOrigin = QPoint(30, 400);
    m_dAxisAngle = 0.0;
    m_nEditMode = 0;

    m_pButtonsTimer = new QTimer(this);
    connect(m_pButtonsTimer, SIGNAL(timeout()), this, SLOT(UpdateButtons()));
    // Buttons can lag a change of state by about 300 ms, unless UpdateButtons is called directly.
    m_pButtonsTimer->start(300);
    // Created and connected here but not started; it has no effect until something starts it.
    m_pVideoCheckTimer = new QTimer(this);
    connect(m_pVideoCheckTimer, SIGNAL(timeout()), this, SLOT(onCheckVideoAvailable()));

    m_bTemplateValid = false;
    m_bStepping = false;
    m_bSliderSeek = false;
    m_nTrackFolderId = m_nTrackXKey = m_nTrackYKey = -1;
    m_bRunActive = false;

    connect(this, SIGNAL(windowStateChanged(Qt::WindowStates,Qt::WindowStates)), this,
            SLOT(onVideoWindowStateChanged(Qt::WindowStates,Qt::WindowStates)));

    CreateGrabbers();
}

// `slot` must come from the SLOT() macro: the connection is made by name at run time, so a
// misspelt slot gives a warning and a dead button rather than a build error.
MultiAction* CVideoAnlysisWindow::AddAction(QToolBar* bar, const QString& text, int id, bool checkable,
                                            const QString& normal, const QString& pressed, const QString& rollover,
                                            const QString& disabled, const char* slot)
{
    auto* action = new MultiAction(VideoIcon(normal), text, this);
    action->setToolTip(text);
    action->SetId(id);
    action->SetPressedIcon(VideoIcon(pressed));
    action->SetRolloverIcon(VideoIcon(rollover));
    action->SetNormalIcon(VideoIcon(normal));
    action->SetDisabledIcon(VideoIcon(disabled));
    action->setCheckable(checkable);
    bar->addAction(action);
    // The tool bar creates the button in addAction, so it can be fetched only after that call. The
    // action filters the button's events, which lets it follow presses and hovering that QAction
    // does not report.
    if (QWidget* button = bar->widgetForAction(action)) {
        action->SetFilterWidget(button);
        button->installEventFilter(action);
    }
    connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

// The four bars are plain children placed by resizeEvent, not docked, so their positions and the
// slider's must be changed there together.
void CVideoAnlysisWindow::CreateToolBar()
{
    const QString plain = QStringLiteral("border-style: none; border:none; margin: 0px; spacing: 5px");
    const QString filled = QStringLiteral("border-style: none; border:none; margin: 0px;  spacing: 0px");
    auto makeBar = [this](const QString& style, QSize icon, bool fill) {
        auto* bar = new QToolBar(this);
        bar->setMovable(false);
        bar->setStyleSheet(style);
        bar->setIconSize(icon);
        bar->setAutoFillBackground(fill);
        return bar;
    };
    m_pTopToolBar = makeBar(plain, QSize(23, 34), false);
    m_pTrackToolBar = makeBar(filled, QSize(38, 38), true);
    m_pNextFrameToolBar = makeBar(filled, QSize(22, 36), true);
    m_pStartTrackToolBar = makeBar(filled, QSize(30, 36), true);

    const QString v = QStringLiteral("://images/Video/");
    // Turns a bare name into a resource path: "Open_normal" becomes
    // "://images/Video/Open_normal.png".
    auto n = [&v](const char* name) { return v + QLatin1String(name) + QStringLiteral(".png"); };
    m_pSourceSetupAction = AddAction(m_pTopToolBar, tr("Setup Video"), 67, true, n("Source_Setup_Normal"),
                                     n("Source_Setup_Press"), n("Source_Setup_Rollover"), n("Source_Setup_Disable"),
                                     SLOT(OnSourceSetup()));
    m_pCameraAction = AddAction(m_pTopToolBar, tr("Camera"), 55, true, n("Setup_normal"), n("Setup_press"),
                                n("Setup_Rollover"), n("Setup_disable"), SLOT(OnCaptureVideo()));
    m_pOpenAction = AddAction(m_pTopToolBar, tr("Open"), 55, false, n("Open_normal"), n("Open_press"),
                              n("Open_Rollover"), n("Open_disable"), SLOT(OnOpenVideo()));
    m_pPlayAction = AddAction(m_pTopToolBar, tr("Play"), 56, true, n("Play_normal"), n("Play_press"),
                              n("Play_Rollover"), n("Play_disable"), SLOT(OnPlayVideo()));
    m_pPrevFrameAction = AddAction(m_pTopToolBar, tr("Previous Frame"), 63, false, n("BackVideo_Normal"),
                                   n("BackVideo_Press"), n("BackVideo_Rollover"), n("BackVideo_Disable"),
                                   SLOT(OnPrevFrame()));
    m_pNextFrameAction = AddAction(m_pNextFrameToolBar, tr("Next Frame"), 64, false, n("NextVideo_Normal"),
                                   n("NextVideo_Press"), n("NextVideo_Rollover"), n("NextVideo_Disable"),
                                   SLOT(OnNextFrame()));
    m_pTrackObjectLabel = new QLabel(tr("Track Object:"), this);
    m_pTrackObjectLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
    m_pTrackToolBar->addWidget(m_pTrackObjectLabel);
    m_pShowAxesAction = AddAction(m_pTrackToolBar, tr("Show Axes"), 59, true, n("Axis-source_normal"),
                                  n("Axis-source_press"), n("Axis-source_Rollover"), n("Axis-source_disable"),
                                  SLOT(OnToggleAxis()));
    m_pTrackModeAction = AddAction(m_pTrackToolBar, tr("Tracking Mode Auto/Manual"), 65, true, n("Auto_Normal"),
                                   n("Auto_Normal"), n("Auto_Normal"), n("Auto_Normal"), SLOT(OnTrackModeChanged()));
    // Matches m_nTrackMode 0. setChecked does not emit triggered(), so OnTrackModeChanged is not
    // run by this.
    m_pTrackModeAction->setChecked(true);
    m_pSetObjectAction = AddAction(m_pTrackToolBar, tr("Set Object"), 61, true, n("Targeting_Normal"),
                                   n("Targeting_Press"), n("Targeting_Rollover"), n("Targeting_Disable"),
                                   SLOT(OnSetObject()));
    m_pStartTrackAction = AddAction(m_pStartTrackToolBar, tr("Start Tracking"), 62, true, n("Tracking_Normal"),
                                    n("Tracking_Normal"), n("Tracking_Normal"), n("Tracking_Disable"),
                                    SLOT(OnStartTrack()));

    m_pPositionSlider = new QSlider(Qt::Horizontal, this);
    // The slider has a fixed scale of 0 to 200 whatever the video's length, so its value is not a
    // frame number and has to be converted.
    m_pPositionSlider->setRange(0, SliderRange);
    m_pPositionSlider->setStyleSheet(QLatin1String(SliderStyle));
    // sliderReleased comes from the user letting go of the handle, not from setValue, so moving
    // the slider in step with playback does not cause a seek.
    connect(m_pPositionSlider, SIGNAL(sliderReleased()), this, SLOT(OnSliderChanged()));
    m_pTimeLabel = new QLabel(QStringLiteral("00:00:00"), this);
    m_pTimeLabel->resize(100, 15);
    m_pTimeLabel->setAlignment(Qt::AlignHCenter);
    m_pTimeLabel->setStyleSheet(QStringLiteral("color: rgb(64,64,64)"));
}

// Places everything by hand from the window's size. For a 600 x 500 window without side margins,
// Yb is 419 and the slider is 390 wide, running from x = 170 to 560, just left of the next-frame
// bar at 569.
void CVideoAnlysisWindow::resizeEvent(QResizeEvent* event)
{
    CSciventaWindow::resizeEvent(event);
    if (isMinimized() || !m_pVideoLabel)
        return;
    const int T = TitleBarHeight();
    const int W = width();
    const int H = height();
    const QMargins m = contentsMargins();
    const int l = m.left();
    const int r = m.right();
    const int Lw = W - l - r;
    m_pVideoLabel->move(l, T);
    // Clamped because a widget cannot have a negative size. With a title bar of 32 and H = 500 the
    // label is 500 - 32 - 81 = 387 high.
    m_pVideoLabel->setFixedSize(qMax(0, Lw), qMax(0, H - T - ControlsHeight));
    const int Yb = H - ControlsHeight;
    m_pTopToolBar->setGeometry(l + 10, Yb, Lw, 36);
    m_pPositionSlider->setFixedSize(qMax(0, Lw - 210), 12);
    m_pPositionSlider->move(l + 170, Yb + 11);
    m_pNextFrameToolBar->setGeometry(W - r - 31, Yb, 100, 36);
    m_pStartTrackToolBar->setGeometry(W - r - 36, Yb + 40, 100, 36);
    m_pTrackToolBar->setGeometry(l + 13, Yb + 40, Lw, 36);
    m_pTimeLabel->move(l + 170 + m_pPositionSlider->width() / 2 - m_pTimeLabel->width() / 2, Yb + 19);
    const int c = (l + W - r - 1) / 2;
    // Both corners belong to a QRect, so this one is 301 x 101 pixels. At W = 600 without side
    // margins, c is 299 and the panel spans 149 to 449.
    m_SourcePanelRect = QRect(QPoint(c - 150, H - 222), QPoint(c + 150, H - 122));
    m_pVideoSourceCombo->setGeometry(m_SourcePanelRect.left() + 80, m_SourcePanelRect.top() + 50, 200, 20);
    m_pAudioSourceCombo->setGeometry(m_SourcePanelRect.left() + 80, m_SourcePanelRect.top() + 90, 200, 20);
    // The pixmap was composed for the old label size and has to be built again.
    RedrawVideo();
    SetModified();
}

// Paints the grey strip behind the lower row of tools. It follows the base class's painting so as
// not to be covered by it; child widgets paint on top of both.
void CVideoAnlysisWindow::paintEvent(QPaintEvent* event)
{
    CSciventaWindow::paintEvent(event);
    const QMargins m = contentsMargins();
    QPainter p(this);
    const QColor grey(210, 210, 210, 255);
    p.setPen(grey);
    p.setBrush(QBrush(grey, Qt::SolidPattern));
    p.drawRect(QRect(QPoint(m.left(), height() - m.bottom() - 40), QPoint(width() - 1 - m.right(), height() - m.bottom())));
}

// Composes the picture at the label's size, later layers covering earlier ones. Without a frame it
// returns and leaves the label as it was; ShowEmptyFrame is the way to blank it.
void CVideoAnlysisWindow::RedrawVideo()
{
    if (!m_pVideoLabel)
        return;
    const QSize S = m_pVideoLabel->size();
    if (m_CurrentFrame.isNull() || S.width() <= 0 || S.height() <= 0)
        return;
    // The frame keeps its aspect ratio: black bars fill the rest of the label.
    QImage F(S, QImage::Format_RGB32);
    F.fill(Qt::black);
    {
        // The inner scope ends this painter before the overlays open their own, since an image can
        // have just one active painter.
        QPainter p(&F);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(PictureRect(), m_CurrentFrame);
    }
    if (m_bShowAxes)
        DrawAxes(F);
    if (m_bTracking)
        DrawPositionReadout(F);
    DrawTrail(F);
    if (m_bSourcePanelVisible)
        DrawSourcePanel(&F);
    // Drag mode 3 means the box is still being pulled out, so it is drawn raw; afterwards it is
    // shown only while it has a valid template and tracking is off.
    if (m_ObjectRect.isValid() && m_nDragMode == 3)
        DrawObjectRect(&F);
    else if (m_ObjectRect.isValid() && m_bTemplateValid && !m_bTracking)
        DrawSelection(F);  // what Start Tracking will follow; while tracking the read-out's box follows it
    // Last and unscaled, so the template covers any overlay in the picture's top left corner.
    if (m_TemplateImage.width() > 0 && m_TemplateImage.height() > 0 && m_bTemplateValid) {
        QPainter p(&F);
        p.drawImage(PictureRect().topLeft(), m_TemplateImage);
    }
    m_pVideoLabel->setPixmap(QPixmap::fromImage(F));
}

void CVideoAnlysisWindow::DrawObjectRect(QImage* picture)
{
    QPainter p(picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red));
    // Held in the label's pixels while it is drawn: where the pointer went.
    const QRect& r = m_ObjectRect;
    // The half pixel centres the one-pixel line on pixel centres, which keeps it sharp under
    // antialiasing. A box from 10 to 19 is drawn from 10.5 to 19.5 and colours exactly pixels 10
    // and 19 at its edges.
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.right() - r.left(), r.bottom() - r.top()));
}

void CVideoAnlysisWindow::DrawSourcePanel(QImage* picture)
{
    QPainter p(picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QBrush(QColor(100, 100, 100, 160), Qt::SolidPattern));
    p.setPen(QColor(120, 120, 120, 160));
    const QRect& r = m_SourcePanelRect;
    // The + 1 restores the full width and height, because right() and bottom() are the last pixels
    // inside the rectangle.
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1), 15.0, 12.0);
    p.setFont(QFont(QStringLiteral("Helvetica"), 10, 75));
    p.setPen(QColor(230, 230, 230, 200));
    // The point is the text's baseline, not its top, so the caption stands above this y.
    p.drawText(QPoint(r.left() + 20, r.top() + 35), m_VideoSourceLabel);
    p.drawText(QPoint(r.left() + 20, r.top() + 75), m_AudioSourceLabel);
}

// Does not clear m_CurrentFrame: if a frame is still held, the next RedrawVideo brings it back.
void CVideoAnlysisWindow::ShowEmptyFrame()
{
    if (!m_pVideoLabel)
        return;
    QImage image(m_pVideoLabel->size(), QImage::Format_RGB888);
    image.fill(Qt::black);
    if (m_bSourcePanelVisible)
        DrawSourcePanel(&image);
    m_pVideoLabel->setPixmap(QPixmap::fromImage(image));
}

// Keeps the window's height and derives the width from the frame's shape. With H = 500, no margins
// and a 720 x 480 frame, the width is (500 - 80) * 1.5 = 630. A narrow frame can ask for less than
// the minimum width of 500; the window then stays at 500 and black bars fill the sides.
void CVideoAnlysisWindow::FitToImage()
{
    if (m_CurrentFrame.isNull())
        return;
    const QMargins m = contentsMargins();
    const double w = m_CurrentFrame.width();
    const double h = m_CurrentFrame.height();
    const int H = height();
    resize(int((H - 80 - m.top() - m.bottom()) * (w / h) + m.left() + m.right()), H);
    // Serves one call only: the size is still fitted, the axes survive, and the next fit resets
    // them again.
    if (m_bKeepAxes) {
        m_bKeepAxes = false;
        return;
    }
    // Near the lower left of the image: a frame 480 high puts the origin at (30, 384).
    m_AxisOrigin = QPoint(30, int(0.8 * h));
    m_dAxisAngle = 0.0;
}

// Events go on being handled while it waits, so any member may have changed on return, and the
// user may have closed the window. After false the caller must leave without touching a member. A
// negative time counts as 0.
bool CVideoAnlysisWindow::WaitMs(int ms)
{
    QPointer<CVideoAnlysisWindow> self(this);
    QEventLoop loop;
    QTimer::singleShot(qMax(0, ms), &loop, &QEventLoop::quit);
    loop.exec();
    return !self.isNull();
}

// P and S are not opposites: a play state other than 0 or 1 makes both false, which is why some
// conditions ask for S and others for !P.
void CVideoAnlysisWindow::UpdateButtons()
{
    if (!m_pPlayAction)
        return;
    const bool V = m_pMediaPlayer && m_pMediaPlayer->IsVideoAvailable();
    const bool R = IsRecording();
    const bool K = m_bTracking;
    const bool P = m_nPlayState == 0;
    const bool S = m_nPlayState == 1;
    const bool A = m_nTrackMode == 0;
    const bool L = m_bRunActive;
    const bool C = m_bCameraOn;
    const bool D = m_nVideoDevice >= 0;
    // Counts calls, not time: at the timer's pace 10 ticks are about 3 seconds, and a direct call
    // adds one too.
    if (R)
        ++m_nRecordTicks;
    m_pSourceSetupAction->setChecked(m_bSourcePanelVisible);
    m_pCameraAction->setEnabled(D && !K && S && !R);
    m_pCameraAction->setChecked(C && !R);
    m_pOpenAction->setEnabled(!R);
    m_pPlayAction->setEnabled(V && !R && !K);
    // Without a video, or during a recording, the check mark is left as it is.
    if (V && !R)
        m_pPlayAction->setChecked(P);
    m_pPrevFrameAction->setEnabled(V && !R && !K);
    m_pNextFrameAction->setEnabled(V && !R && !K);
    m_pShowAxesAction->setChecked(m_bShowAxes);
    // Three outcomes: with a usable video the mode can be changed unless tracking or playing;
    // otherwise playing disables it, and if nothing plays the button keeps its last state.
    if (V && !R)
        m_pTrackModeAction->setEnabled(!K && !P);
    else if (P)
        m_pTrackModeAction->setEnabled(false);
    m_pTrackModeAction->setChecked(A);
    m_pSetObjectAction->setEnabled(V && !R && !K && A && !P);
    m_pSetObjectAction->setChecked(m_nEditMode == 3);
    // Automatic mode needs a template to follow, manual mode does not. Tracking itself does not
    // disable the button, unlike the others around it, so the same button can be used to end it.
    m_pStartTrackAction->setEnabled(V && !R && (m_bTemplateValid || !A) && !L && !P);
    if (V && !R)
        m_pStartTrackAction->setChecked(K);
    m_pPositionSlider->setEnabled(V && !R);
}

void CVideoAnlysisWindow::onVideoWindowStateChanged(Qt::WindowStates, Qt::WindowStates newState)
{
    if (newState == Qt::WindowActive && m_pWindowsManager)
        m_pWindowsManager->MakeCurrentWindow(this);
}

void CVideoAnlysisWindow::closeEvent(QCloseEvent* event)
{
    // Returns before anything is stopped, so a refused close leaves the window fully working.
    if (m_bTracking) {
        event->ignore();
        return;
    }
    SetCameraStream(false);
    if (IsRecording()) {
        // The recording ends with its window: the workspace and the record
        // button learn it, and nothing loads into the closing window.
        m_pRecorder->stop();
        if (CSciventaSignals* hub = Signals())
            emit hub->VideoRecordStop();
    }
    // The destructor calls this again after an accepted close, so it must tolerate a second call.
    ShutDownDevices();
    if (m_pWindowsManager)
        m_pWindowsManager->SelectOtherWindow(this);
    event->accept();
}

// Keys are tried in order and the first match wins: for {4, 7}, if the run of 4 has no video and
// the run of 7 has a video and marks, the run of 7 is returned. Unknown keys are skipped; an empty
// list or no data store gives -1.
int CVideoAnlysisWindow::QualifyingRun(const QList<int>& keys) const
{
    CDataManager* store = DataStore();
    if (!store)
        return -1;
    for (int key : keys) {
        CDataBranch* branch = store->GetBranch(key);
        if (!branch)
            continue;
        CDataFolder* run = store->FindFolderOfBranch(key);
        if (run && !run->m_VideoFile.isEmpty() && !run->m_FrameMarks.isEmpty())
            return run->m_Id;
    }
    return -1;
}

// Only decides whether to accept; nothing is remembered, and dropEvent looks the run up again.
void CVideoAnlysisWindow::dragEnterEvent(QDragEnterEvent* event)
{
    DataKeyDrag::Payload payload;
    if (DataKeyDrag::Read(event->mimeData(), event->source(), &payload) && QualifyingRun(payload.m_Keys) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void CVideoAnlysisWindow::dropEvent(QDropEvent* event)
{
    DataKeyDrag::Payload payload;
    const int id = DataKeyDrag::Read(event->mimeData(), event->source(), &payload) ? QualifyingRun(payload.m_Keys) : -1;
    // Looked up anew by id, so a run that cannot be found is treated like an unsuitable drag.
    CDataFolder* run = id >= 0 && DataStore() ? DataStore()->GetFolder(id) : nullptr;
    if (!run) {
        event->ignore();
        return;
    }
    m_nLinkedFolderId = id;
    // A copy, so nothing below depends on the run still existing while the video loads.
    const QString file = run->m_VideoFile;
    SetCameraStream(false);
    event->acceptProposedAction();
    // The name is assigned here only after a successful load, whereas the link to the run is set
    // before it.
    if (LoadVideoFile(file))
        m_VideoFileName = file;
}

