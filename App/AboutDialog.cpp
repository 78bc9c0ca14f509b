#include "App/AboutDialog.h"

#include "Base/CoreAccess.h"
#include "App/Window/TextFit.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
const char* const VersionMajor = "v4";
const char* const VersionMinor = "13";
const char* const VersionBuild = "05";

QFont ArialFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    return font;
}

QLabel* MakeLabel(QDialog* dialog, const char* name, const QRect& geometry, bool arial)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    if (arial)
        label->setFont(ArialFont());
    return label;
}
}  // namespace

void Ui_aboutDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("aboutDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(422, 340);
    dialog->setMinimumSize(422, 340);
    dialog->setMaximumSize(422, 340);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));
    dialog->setWindowOpacity(0.5);
    dialog->setAutoFillBackground(true);
    okBtn = new QPushButton(dialog);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setGeometry(180, 300, 75, 23);
    verLabel = MakeLabel(dialog, "verLabel", QRect(70, 40, 241, 41), true);
    copyrightLabel = MakeLabel(dialog, "copyrightLabel", QRect(69, 82, 291, 51), true);
    LinkLabel = MakeLabel(dialog, "LinkLabel", QRect(70, 210, 241, 51), true);
    LinkLabel->setTextFormat(Qt::AutoText);
    LinkLabel->setOpenExternalLinks(true);
    LinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // An address broken over two lines reads as two, and the notice's
    // rectangle overlaps the version's: both shrink rather than wrap.
    TextFit::KeepOnOneLine(LinkLabel);
    TextFit::KeepOnOneLine(copyrightLabel);
    FWVersionLabel = MakeLabel(dialog, "FWVersionLabel", QRect(70, 140, 213, 16), false);
    appVersionLabel = MakeLabel(dialog, "appVersionLabel", QRect(71, 72, 194, 27), false);
    bootloaderVersionLabel = MakeLabel(dialog, "bootloaderVersionLabel", QRect(70, 190, 241, 21), false);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_aboutDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("aboutDialog", "About"));
    okBtn->setText(QCoreApplication::translate("aboutDialog", "OK"));
    verLabel->setText(QStringLiteral(
        "<html><head/><body><p><span style=\" font-weight:600;\">Sciventa</span></p></body></html>"));
    copyrightLabel->setText(QCoreApplication::translate(
        "aboutDialog",
        "<html><head/><body><p><span style=\" font-weight:600;\">Vantorq Education. All rights reserved.</span></p></body></html>"));
    // 12 pt through the label's font rather than in the text, so that the
    // address can take a smaller size where the font is wider.
    LinkLabel->setText(QStringLiteral(
        "<html><head/><body><p><a href=\"https://www.vantorq-education.example\"><span style=\" "
        "text-decoration: underline; color:#0000ff;\">www.vantorq-education.example</span></a></p></body></html>"));
    appVersionLabel->setText(QStringLiteral("v4.01.02"));
}

aboutDialog::aboutDialog(QWidget* parent) : QDialog(parent), ui(new Ui_aboutDialog)
{
    ui->setupUi(this);
    int versions[6] = {0, 0, 0, 0, 0, 0};
    // The connected logger says its own versions (it did so on connecting);
    // the set-up record only has them once a status answer came in.
    CLogicManager* logic = CoreAccess::LogicManager();
    if (ILogger* connected = logic ? logic->GetActiveLogger() : nullptr) {
        connected->GetVersionInfo(&versions[0], &versions[1], &versions[2], &versions[3], &versions[4],
                                  &versions[5]);
    } else if (CSetupInfo* setup = CoreAccess::SetupInfo()) {
        const CSetupListsRecord reported = setup->LoggerSetup();
        std::copy(std::begin(reported.m_Versions), std::end(reported.m_Versions), versions);
    }
    ui->appVersionLabel->setText(ProgramVersion());
    ui->FWVersionLabel->setText(tr("Firmware Version: ") + VersionNumber(versions[0], versions[1]));
    ui->bootloaderVersionLabel->setText(tr("Boot-Loader Version: ") + VersionNumber(versions[4], versions[5]));
    // The box keeps its size whatever the fonts and the language: texts that
    // do not fit wrap or shrink, the link and the notice stay whole.
    TextFit::KeepFitted(this);
}

aboutDialog::~aboutDialog() { delete ui; }

QString aboutDialog::ProgramVersion()
{
    return QStringList{QLatin1String(VersionMajor), QLatin1String(VersionMinor), QLatin1String(VersionBuild)}.join(
        QLatin1Char('.'));
}

QString aboutDialog::VersionNumber(int major, int minor)
{
    return QString::asprintf("%d.%02d", int(qint16(major)), int(qint16(minor)));
}

void aboutDialog::on_okBtn_clicked() { accept(); }

void aboutDialog::on_versionLabel_linkActivated(QString) {}
