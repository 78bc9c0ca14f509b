/*
 * Leads the user through a two-page photogate analysis. The ids of the radio buttons carry the
 * choice: timingType narrows the methods to those of the chosen measurement, and timingMethod
 * stores the method code with the series keys and cursor range of the current graph. onFinish
 * turns the keys back into series, runs TimingAnalysis and shows the text it returns. InitWizard
 * has to run once after construction, because it connects the buttons and makes the first choice.
 */
#include "Gui/Setup/TimingWizard.h"

#include "Analysis/Functions.h"
#include "Base/Pictures.h"
#include "App/Window/Modal.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"
#include "Gui/Graph/GraphWindow.h"
#include "ui_TimingWizard.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QPixmap>

#include <memory>

namespace {
// The series kinds a gate signal is recorded as: "PhotoGate" and "Voltage".
constexpr int PhotoGateKind = 111;
constexpr int VoltageKind = 2;
}  // namespace

TimingWizard::TimingWizard(CWorkspaceBase* parent, CFunctions* functions)
    : QWizard(parent), m_pUi(new Ui::TimingWizard), m_pWindowsManager(parent), m_pFunctions(functions)
{
    RegisterPictures();
    m_pUi->setupUi(this);
    m_MeasurementGroup.addButton(m_pUi->timeRadioButton, 0);
    m_MeasurementGroup.addButton(m_pUi->velocityRadioButton, 1);
    m_MeasurementGroup.addButton(m_pUi->accelerationRadioButton, 2);
    // In the order the page lists them, so that the first shown is the first here.
    m_MethodGroup.addButton(m_pUi->timeOneGateRadioButton, TimeOneGate);
    m_MethodGroup.addButton(m_pUi->velocityOneGateRadioButton, VelocityOneGate);
    m_MethodGroup.addButton(m_pUi->accelerationOneGateRadioButton, AccelerationOneGate);
    m_MethodGroup.addButton(m_pUi->timeBetweenGatesRadionButton, TimeBetween);
    m_MethodGroup.addButton(m_pUi->velocityBetweenGatesRadionButton, VelocityBetween);
    m_MethodGroup.addButton(m_pUi->accelerationBetweenGatesRadionButton, AccelerationBetween);
    m_MethodGroup.addButton(m_pUi->timePendulumRadioButton, Pendulum);
    m_MethodGroup.addButton(m_pUi->velocityColissionRadioButton, Collision);
}

TimingWizard::~TimingWizard() { delete m_pUi; }

// The gate arrangement is the tens digit, so 10 to 19 covers the methods between two gates.
// Collision is 21 and falls outside that range, yet needs both gates, while Pendulum, 20, gets by
// with one.
bool TimingWizard::UsesTwoGates(int code) { return (code >= 10 && code <= 19) || code == Collision; }

// Has to agree with timingType, which shows the length field for measurements 1 and 2 only: a
// method added here but listed under measurement 0 would make Finish insist on a hidden field.
bool TimingWizard::UsesLength(int code)
{
    return code == VelocityOneGate || code == AccelerationOneGate || code == VelocityBetween ||
           code == AccelerationBetween || code == Collision;
}

QString TimingWizard::PicturePath(int code)
{
    const char* name = nullptr;
    switch (code) {
    case TimeOneGate:
    // Time and velocity share a picture for the same gate arrangement, while acceleration has its
    // own.
    case VelocityOneGate:
        name = "timming-wizard2.png";
        break;
    case TimeBetween:
    case VelocityBetween:
        name = "timming-wizard3.png";
        break;
    case Pendulum:
        name = "timming-wizard4.png";
        break;
    case Collision:
        name = "timming-wizard7.png";
        break;
    case AccelerationOneGate:
        name = "timming-wizard8.png";
        break;
    case AccelerationBetween:
        name = "timming-wizard9.png";
        break;
    default:
        return QString();
    }
    return QStringLiteral(":/images/TimingWizard/") + QLatin1String(name);
}

void TimingWizard::InitWizard()
{
    setWindowTitle(tr("Timing Wizard: Step 1 of 2 - Measurement"));
    // After the wizard's own handling of each button (page change, accept, reject).
    connect(button(QWizard::NextButton), &QAbstractButton::clicked, this, &TimingWizard::onNext);
    connect(button(QWizard::BackButton), &QAbstractButton::clicked, this, &TimingWizard::onBack);
    connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this, &TimingWizard::onCancel);
    connect(button(QWizard::FinishButton), &QAbstractButton::clicked, this, &TimingWizard::onFinish);
    connect(&m_MeasurementGroup, &QButtonGroup::idReleased, this, &TimingWizard::timingType);
    connect(&m_MethodGroup, &QButtonGroup::idReleased, this, &TimingWizard::timingMethod);
    setButtonText(QWizard::NextButton, tr("Next"));
    setButtonText(QWizard::BackButton, tr("Back"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    setButtonText(QWizard::FinishButton, tr("Finish"));
    // setChecked emits no idReleased, which follows a user's release of a button, so timingType is
    // called by hand to bring the method page in line.
    m_MeasurementGroup.button(0)->setChecked(true);
    timingType(0);
}

void TimingWizard::timingType(int measurement)
{
    if (measurement < 0 || measurement > 2)
        return;
    static const QList<int> shown[3] = {{TimeOneGate, TimeBetween, Pendulum},
                                        {VelocityOneGate, VelocityBetween, Collision},
                                        {AccelerationOneGate, AccelerationBetween}};
    for (QAbstractButton* b : m_MethodGroup.buttons())
        b->setVisible(shown[measurement].contains(m_MethodGroup.id(b)));
    const bool length = measurement != 0;
    m_pUi->lengthLineEdit->setVisible(length);
    m_pUi->lengthTypeLabel->setVisible(length);
    m_pUi->lengthUnit->setVisible(length);
    if (measurement == 1)
        m_pUi->lengthTypeLabel->setText(tr("Distance"));
    else if (measurement == 2)
        m_pUi->lengthTypeLabel->setText(tr("Width"));
    // Once a method is taken it must stay one the page shows: Finish would
    // otherwise analyse a method of another measurement.
    if (m_Method != -1)
        TakeFirstVisibleMethod();
}

// Relies on buttons() keeping the order in which the constructor added them. onNext calls this
// each time, so going back and forward again starts from the first method.
void TimingWizard::TakeFirstVisibleMethod()
{
    for (QAbstractButton* b : m_MethodGroup.buttons()) {
        // isHidden tells whether the button itself was hidden; isVisible would also be false while
        // its page is not the current one, and nothing would be found.
        if (b->isHidden())
            continue;
        b->setChecked(true);
        timingMethod(m_MethodGroup.id(b));
        return;
    }
}

// Without a current graph window the keys and the range keep their earlier values, which are -1 in
// a fresh wizard.
void TimingWizard::timingMethod(int code)
{
    m_Method = code;
    CGraphWindow* graph = m_pWindowsManager ? m_pWindowsManager->CurrentGraphWindow() : nullptr;
    CDataManager* store = m_pWindowsManager ? m_pWindowsManager->DataStore() : nullptr;
    if (graph) {
        int xKey = -1;
        m_FirstKey = graph->GetCursorRange(&m_RangeFirst, &m_RangeLast, &xKey);
        QList<int> keys;
        graph->GetPlotKeys(&keys);
        // The second gate is the last gate plot other than the first: one
        // series given for both gates would time a gate against itself.
        m_SecondKey = -1;
        // With gate plots 4, 7 and 9 and no key from the cursors, the first key becomes 4 and the
        // second ends as 9. With 9 from the cursors, the second ends as 7. A lone gate plot taken
        // as the first leaves the second at -1, which Finish turns down for methods with two
        // gates.
        for (int key : keys) {
            const CDataBranch* series = store ? store->GetBranch(key) : nullptr;
            if (!series || (series->m_SeriesKind != PhotoGateKind && series->m_SeriesKind != VoltageKind))
                continue;
            if (m_FirstKey == -1)
                m_FirstKey = key;
            if (key != m_FirstKey)
                m_SecondKey = key;
        }
    }
    const QString picture = PicturePath(code);
    if (!picture.isEmpty())
        m_pUi->TimingTypeIconLable->setPixmap(QPixmap(picture));
}

void TimingWizard::onNext()
{
    setWindowTitle(tr("Timing Wizard : Step 2 of 2 - Method"));
    TakeFirstVisibleMethod();
}

void TimingWizard::onBack() { setWindowTitle(tr("Timing Wizard: Step 1 of 2 - Measurement")); }

void TimingWizard::onCancel() { done(CancelCode); }

// Reads one whole number and uses it for both lengths. An empty field or text such as 12.5 fails
// to convert and counts as 0, with which the time and pendulum methods still go on.
void TimingWizard::onFinish()
{
    bool ok = false;
    const int length = m_pUi->lengthLineEdit->text().trimmed().toInt(&ok, 10);
    m_Length = ok ? length : 0;
    m_Length2 = m_Length;
    // A flag width or gate distance of 0 cm or less would only divide by zero
    // or turn a speed round.
    if (UsesLength(m_Method) && (!ok || length <= 0)) {
        m_pUi->lengthLineEdit->setFocus();
        m_pUi->lengthLineEdit->selectAll();
        return;
    }
    CDataManager* store = m_pWindowsManager ? m_pWindowsManager->DataStore() : nullptr;
    CDataBranch* first = store && m_FirstKey != -1 ? store->GetBranch(m_FirstKey) : nullptr;
    CDataBranch* second = store && m_SecondKey != -1 ? store->GetBranch(m_SecondKey) : nullptr;
    QString text;
    if (!first || (UsesTwoGates(m_Method) && !second)) {
        text = tr("No suitable plot !");
    } else {
        std::unique_ptr<CFunctions> own;
        CFunctions* functions = m_pFunctions;
        if (!functions) {
            own = std::make_unique<CFunctions>();
            functions = own.get();
        }
        text = functions->TimingAnalysis(first, second, m_RangeFirst, m_RangeLast, TimingMethodId(m_Method),
                                         double(m_Length), double(m_Length2));
    }
    done(Modal::Ask(this, QString(), text, QMessageBox::Retry | QMessageBox::Close, QMessageBox::Close));
}

void TimingWizard::done(int result)
{
    // The wizard's own accept (Finish) and reject (Cancel, Escape) leave it
    // open: Finish shows its result first, and Retry must find it unchanged.
    if (result == CancelCode || result == QMessageBox::Close)
        QWizard::done(result);
}

// The base handler would call reject, whose code done drops, so the close button would leave the
// wizard open.
void TimingWizard::closeEvent(QCloseEvent* event)
{
    Q_UNUSED(event);
    done(CancelCode);
}
