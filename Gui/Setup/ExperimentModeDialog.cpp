/*
 * Lets the user choose between a normal run and a timing run, the latter with a measurement, a
 * method and, for velocity and acceleration, a length. A change in either combo stores the choice
 * and rebuilds both lists through FillCombos, because the methods on offer depend on the
 * measurement and on the number of timing inputs. In timing mode OK is enabled once both are
 * chosen, and on_okButton_clicked checks the lengths before it accepts.
 */
#include "Gui/Setup/ExperimentModeDialog.h"

#include "Base/Pictures.h"
#include "App/Window/Modal.h"
#include "ui_ExperimentModeDialog.h"

#include <QCloseEvent>
#include <QLocale>

#include <cmath>

namespace {
// These values index the rows of the picture table and equal the combo index of an entry once the
// "Measurement" placeholder is gone.
enum Measurement { Time = 0, Velocity = 1, Acceleration = 2 };
enum Method { AtOneGate = 0, BetweenGates = 1, Pendulum = 2 };
const char* const DefaultPicture = ":/images/TimingWizard/timming-wizard2.png";
}  // namespace

CExperimentModeDialog::CExperimentModeDialog(QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::CExperimentModeDialog)
{
    RegisterPictures();
    // setupUi also connects the on_..._clicked and on_..._textEdited slots by name, so renaming a
    // slot or its widget breaks the link without a compile error.
    m_pUi->setupUi(this);
}

CExperimentModeDialog::~CExperimentModeDialog() { delete m_pUi; }

QString CExperimentModeDialog::PicturePath(int measurement, int method)
{
    // Rows follow Measurement and columns follow Method, so Velocity with BetweenGates is [1][1],
    // cart2.png. A change in either enum's order needs the same change here.
    static const char* const pictures[3][3] = {
        {":/images/TimingWizard/online/cart1.png", ":/images/TimingWizard/online/cart2.png",
         ":/images/TimingWizard/online/pendulum.png"},
        {":/images/TimingWizard/online/cart1.png", ":/images/TimingWizard/online/cart2.png",
         ":/images/TimingWizard/online/2carts.png"},
        {":/images/TimingWizard/online/cart1.png", ":/images/TimingWizard/online/cart2.png", ""},
    };
    if (measurement < 0 || measurement > 2 || method < 0 || method > 2)
        return QString();
    return QString::fromLatin1(pictures[measurement][method]);
}

void CExperimentModeDialog::InitDialog(int runMode)
{
    m_RunMode = runMode;
    // Flat mode buttons without a frame (the sheet without its stray brace,
    // which made the toolkit drop it).
    m_pUi->normalRunButton->setStyleSheet(QStringLiteral("QPushButton:flat {   border: none; }"));
    m_pUi->timingRunButton->setStyleSheet(QStringLiteral("QPushButton:flat {   border: none; }"));
    m_pUi->parameterLabel->hide();
    m_pUi->unitLabel->hide();
    m_pUi->timingParameterEdit->hide();
    // The pages are switched by the mode buttons only: the tab bar is out of sight.
    m_pUi->modesTab->setStyleSheet(QStringLiteral(" QTabWidget::tab-bar {            left: 1500px;      }"));
    ShowRunMode();
    FillCombos();
}

// A run mode other than 0 or 1 changes no widget.
void CExperimentModeDialog::ShowRunMode()
{
    if (m_RunMode == 0) {
        m_pUi->normalRunButton->setChecked(true);
        m_pUi->timingRunButton->setChecked(false);
        m_pUi->modesTab->setCurrentIndex(0);
        m_pUi->okButton->setEnabled(true);
    } else if (m_RunMode == 1) {
        ShowTimingMode();
    }
}

void CExperimentModeDialog::ShowTimingMode()
{
    m_pUi->normalRunButton->setChecked(false);
    m_pUi->timingRunButton->setChecked(true);
    m_pUi->modesTab->setCurrentIndex(1);
    m_pUi->okButton->setEnabled(BothChosen());
}

void CExperimentModeDialog::on_normalRunButton_clicked()
{
    m_RunMode = 0;
    ShowRunMode();
}

void CExperimentModeDialog::on_timingRunButton_clicked()
{
    m_RunMode = 1;
    ShowTimingMode();
    // EnableModes changes the input count without rebuilding the lists, so this fill brings
    // "Between gates" in or out.
    FillCombos();
}

void CExperimentModeDialog::EnableModes(int count)
{
    m_TimingInputCount = count;
    m_pUi->timingRunButton->setEnabled(count > 0);
    // Losing the last timing input falls back to the normal run, which also enables OK again. The
    // chosen measurement and method are kept.
    if (m_RunMode == 1 && count == 0) {
        m_RunMode = 0;
        ShowRunMode();
    }
}

// Two inputs and Time give codes 0, 1, 2; one input and Velocity give just 0. AtOneGate is in the
// list in every case, so first() in FillCombos has an entry to return.
QList<int> CExperimentModeDialog::OfferedMethods() const
{
    QList<int> methods{AtOneGate};
    if (m_TimingInputCount > 1)
        methods << BetweenGates;
    if (m_Measurement == Time)
        methods << Pendulum;
    return methods;
}

void CExperimentModeDialog::FillCombos()
{
    QComboBox* measurement = m_pUi->measurementComboBox;
    QComboBox* method = m_pUi->methodComboBox;
    // Clearing, adding and selecting below emit currentIndexChanged, which would call back into
    // the slots and overwrite the choice being shown. The connections are made again at the end.
    disconnect(measurement, SIGNAL(currentIndexChanged(int)), this, SLOT(OnMeasurementComboBoxIndexChanged(int)));
    disconnect(method, SIGNAL(currentIndexChanged(int)), this, SLOT(OnMethodComboBoxIndexChanged(int)));

    measurement->clear();
    if (m_Measurement == -1)
        measurement->addItem(tr("Measurement"));
    measurement->addItems({tr("Time"), tr("Velocity"), tr("Acceleration")});

    method->clear();
    int slot = 0;
    for (int& id : m_MethodIds)
        id = -1;
    if (m_Method == -1) {
        method->addItem(tr("Method"));
        // m_MethodIds maps a combo index to a method code. With the placeholder, Time and two
        // inputs it holds -1, 0, 1, 2, which fills its four places; a further method needs a
        // larger array and a wider test in OnMethodComboBoxIndexChanged.
        m_MethodIds[slot++] = -1;
    }
    method->setEnabled(m_Measurement != -1);
    const QList<int> offered = OfferedMethods();
    for (int code : offered) {
        static const char* const names[3] = {QT_TR_NOOP("At one gate"), QT_TR_NOOP("Between gates"),
                                             QT_TR_NOOP("Pendulum (one gate)")};
        method->addItem(tr(names[code]));
        m_MethodIds[slot++] = code;
    }
    if (m_Measurement >= 0 && m_Measurement < measurement->count())
        measurement->setCurrentIndex(m_Measurement);
    if (m_Method >= 0) {
        // A stored method means no placeholder was added, so its position in the offered list is
        // also its combo index.
        const int index = offered.indexOf(m_Method);
        // A stored method the list no longer offers becomes the one it shows,
        // so Done never hands on a mode without results.
        method->setCurrentIndex(index >= 0 ? index : 0);
        if (index < 0 && m_Measurement >= 0)
            m_Method = offered.first();
    }
    m_pUi->timingImage->hide();
    UpdatePicture();

    connect(measurement, SIGNAL(currentIndexChanged(int)), this, SLOT(OnMeasurementComboBoxIndexChanged(int)));
    connect(method, SIGNAL(currentIndexChanged(int)), this, SLOT(OnMethodComboBoxIndexChanged(int)));
}

void CExperimentModeDialog::OnMeasurementComboBoxIndexChanged(int index)
{
    if (index < 0)
        return;
    // While nothing is chosen the placeholder takes index 0, so index 2 means Velocity (1). After
    // that the index is the code itself.
    m_Measurement = m_Measurement == -1 ? index - 1 : index;
    // The old method may not be offered for the new measurement, so the user picks again and OK
    // stays disabled until then.
    m_Method = -1;
    FillCombos();
    UpdatePicture();
    m_pUi->okButton->setEnabled(BothChosen());
}

void CExperimentModeDialog::OnMethodComboBoxIndexChanged(int index)
{
    m_Method = index >= 0 && index < 4 ? m_MethodIds[index] : -1;
    FillCombos();
    UpdatePicture();
    m_pUi->okButton->setEnabled(BothChosen());
}

void CExperimentModeDialog::UpdatePicture()
{
    QLabel* image = m_pUi->timingImage;
    if (!BothChosen()) {
        image->setPixmap(QPixmap(QString::fromLatin1(DefaultPicture)));
        image->hide();
        m_pUi->parameterLabel->hide();
        m_pUi->unitLabel->hide();
        m_pUi->timingParameterEdit->hide();
        return;
    }
    image->setPixmap(QPixmap(PicturePath(m_Measurement, m_Method)));
    image->show();
    // A time needs no length, so the edit field and its labels stay hidden.
    if (m_Measurement == Time) {
        m_pUi->parameterLabel->hide();
        m_pUi->unitLabel->hide();
        m_pUi->timingParameterEdit->hide();
        return;
    }
    auto number = [](float v) { return QString::number(double(v), 'g', 6); };
    if (m_Method == BetweenGates) {
        m_pUi->parameterLabel->setText(tr("Distance"));
        m_pUi->timingParameterEdit->setText(number(m_GateDistance));
    } else if (m_Method == AtOneGate) {
        m_pUi->parameterLabel->setText(tr("Width"));
        m_pUi->timingParameterEdit->setText(number(m_FlagWidth));
    } else if (m_Measurement == Acceleration) {
        m_pUi->timingParameterEdit->setText(number(m_FlagWidth));
    }
    m_pUi->unitLabel->setText(tr("cm"));
    m_pUi->parameterLabel->show();
    m_pUi->unitLabel->show();
    m_pUi->timingParameterEdit->show();
}

// textEdited is emitted for typing but not for setText, so UpdatePicture can fill the field
// without writing the rounded text back here.
void CExperimentModeDialog::on_timingParameterEdit_textEdited(const QString& text)
{
    if (m_Measurement != Velocity && m_Measurement != Acceleration)
        return;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Text that is no number is stored as 0, which on_okButton_clicked refuses for a timing run of
    // velocity or acceleration.
    const float stored = ok ? float(value) : 0.0f;
    if (m_Method == BetweenGates)
        m_GateDistance = stored;
    else
        m_FlagWidth = stored;
}

void CExperimentModeDialog::on_okButton_clicked()
{
    // A length that is no number (inf, nan) is refused like a negative one.
    auto bad = [](float v) { return !std::isfinite(v) || v < 0.0f; };
    // Both lengths are tested in either run mode, including the one the chosen method does not
    // use.
    if (bad(m_FlagWidth) || bad(m_GateDistance)) {
        Modal::Ask(this, QString(), tr("Paramter cannot be negative."), QMessageBox::Ok, QMessageBox::NoButton,
                   QMessageBox::Critical);
        return;
    }
    if (m_RunMode == 1 && (m_Measurement == Velocity || m_Measurement == Acceleration)) {
        // Has to pick the same field as on_timingParameterEdit_textEdited, or the check would test
        // a length other than the one typed.
        const float length = m_Method == BetweenGates ? m_GateDistance : m_FlagWidth;
        if (!(length > 0.0f)) {
            Modal::Ask(this, QString(), tr("The length must be above 0."), QMessageBox::Ok, QMessageBox::NoButton,
                       QMessageBox::Critical);
            return;
        }
    }
    // One timing input cannot time between gates.
    if (m_TimingInputCount == 1 && m_Method == BetweenGates)
        m_Method = m_Measurement == Time ? Pendulum : AtOneGate;
    accept();
}

void CExperimentModeDialog::on_cancelButton_clicked() { reject(); }

void CExperimentModeDialog::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent rejects a visible dialog, so closing the window counts as Cancel.
    QDialog::closeEvent(event);
    event->accept();
}
