// The workspace manager's project, edit, help, about and firmware commands
// and the analysis and online-service commands.
#include "App/WindowsManager.h"

#include "App/AboutDialog.h"
#include "App/CosmarionDialog.h"
#include "Core/Data/DataBranch.h"
#include "Base/CoreAccess.h"
#include "Base/SciventaSignals.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/RunCommands.h"
#include "Base/Constants.h"
#include "Core/Data/SetupInfo.h"
#include "Core/Logic/LogicManager.h"
#include "Gui/Analysis/AverageDialog.h"
#include "Gui/Analysis/CurveFitDialog.h"
#include "Gui/Analysis/FunctionsDialog.h"
#include "Gui/Analysis/StatisticsDialog.h"
#include "Gui/Graph/GraphWindow.h"
#include "Gui/History/HistoryWindow.h"
#include "Gui/Notes/NotesWindow.h"
#include "Gui/Setup/ExperimentModeDialog.h"
#include "Gui/Setup/SetupWindow.h"
#include "Gui/Setup/TimingWizard.h"
#include "Online/XMLRPC.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QUrl>

#include "App/ProjectWorkspace.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"

namespace {
// Returns a reference into the project saver's single instance, so assigning to it or clearing it
// changes the file that the next Save writes to. The title, Save, New and Open all work on this
// one string. While it is empty, SaveProject asks for a name.
QString& SaverFileName()
{
    return CProjectSaver::Instance().m_FileName;
}
}  // namespace

QString CWindowsManager::CurrentProjectFile() const { return SaverFileName(); }

QString CWindowsManager::ProjectBaseName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // The cut is at the first dot, not the last: "pendulum.run2.svb" gives "pendulum". Without a
    // dot indexOf returns -1, and left(-1) gives back the whole name.
    return name.left(name.indexOf(QLatin1Char('.')));
}

// With a file the title becomes the main window's own title, a hyphen and the base name. The name
// is read from the saver, so the saver's file name must be up to date before this is called.
void CWindowsManager::SetProjectTitle(bool withFile)
{
    QString title = m_pMainWindow->m_Title;
    if (withFile)
        title += QLatin1Char('-') + ProjectBaseName(CurrentProjectFile());
    m_pMainWindow->setWindowTitle(title);
}

// Marks the project as saved: the title shows the current file and the unsaved flag is cleared.
// Callers set the saver's file name first, or the title would show the previous project.
void CWindowsManager::onNoMoredataToSave()
{
    SetProjectTitle(true);
    m_bUnsavedData = false;
}

QString CWindowsManager::GetDataDirectory()
{
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (locations.isEmpty())
        return QString();
    QDir dir(locations.first());
    const QString sub = QStringLiteral("Sciventa");
    // cd fails when the folder does not exist, so it is created and entered on a second try. If it
    // cannot be created, dir has not moved and the documents folder itself is returned.
    if (!dir.cd(sub) && dir.mkpath(sub))
        dir.cd(sub);
    return dir.path();
}

// Writes the project to `path`, asking for a name when it is empty. A failure
// after a name was chosen is shown with that name and keeps the unsaved flag.
int CWindowsManager::SaveProject(const QString& current)
{
    // A result set by a test takes the place of the whole save: no file dialog opens, nothing is
    // written, and the title and the unsaved flag stay as they are. As with a real save, 0 and -1
    // are silent and other values show a message.
    if (m_StandInSaveResult != NoStandIn) {
        if (m_StandInSaveResult != 0 && m_StandInSaveResult != -1)
            Modal::Ask(this, QString(), tr("Save failed"), QMessageBox::Ok, QMessageBox::Ok);
        return m_StandInSaveResult;
    }
    QString path = current;
    if (path.isEmpty()) {
        path = Modal::GetSaveFileName(this, tr("Save File"),
                                      CProjectSaver::SuggestedFileName(GetDataDirectory(), QDateTime::currentDateTime()),
                                      tr("svb Files") + QStringLiteral(" (*.svb)"));
        // Cancelling the file dialog is reported as -1, which is neither success nor a failed
        // save, so no message follows. MayDiscardWorkspace still treats it as not saved.
        if (path.isEmpty())
            return -1;
        // Only a name typed in the dialog is completed; a path handed in by the caller is used as
        // it stands.
        path = CProjectSaver::CompleteFileName(path);
    }
    CProjectWorkspace workspace(this);
    // This is a copy, not a reference, and it is taken before Save runs. The old name can
    // therefore be put back after a failure, whatever Save did to the saver's field.
    const QString target = SaverFileName();
    const int result = CProjectSaver::Instance().Save(&workspace, path);
    if (result != 0) {
        // The old file is intact: the project stays aimed at it (a failed
        // Save As must not point the next Save at the target that failed).
        SaverFileName() = target;
        // Said in words, with the reason: the old file is still there and
        // the work is still unsaved, so the user can free room and retry.
        QString text = tr("Save failed: %1").arg(QDir::toNativeSeparators(path));
        // The reason goes on a line of its own below the path, and is left out when the saver
        // gives none.
        const QString reason = CProjectSaver::Instance().LastError();
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        Modal::Ask(this, QString(), text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        return result;
    }
    // The loader and the saver each keep a file name; after a good save both name the same file.
    // This comes before onNoMoredataToSave, which builds the title from the saver's name.
    CProjectLoader::Instance().m_FileName = CProjectSaver::Instance().m_FileName;
    onNoMoredataToSave();
    return 0;
}

int CWindowsManager::OnSave() { return SaveProject(CurrentProjectFile()); }

// The empty text makes SaveProject ask for a name even when the project has one. The result can be
// dropped because SaveProject has already shown any failure.
void CWindowsManager::OnSaveAs() { SaveProject(QString()); }

// The windows are closed before the store is cleared, so none is left open on runs that are gone.
// The history list is emptied last.
void CWindowsManager::EmptyWorkspace()
{
    CloseAllDataWindows();
    m_pRunCommands->ClearDataStore();
    if (m_pHistoryWindow)
        m_pHistoryWindow->Clear();
}

// Tells whether the current project may be replaced. It may when nothing is unsaved, or when the
// user declines to save. Cancel keeps it, and so does a save after Yes that fails or whose file
// dialog is cancelled, since only a result of 0 from OnSave counts.
bool CWindowsManager::MayDiscardWorkspace()
{
    if (!m_bUnsavedData)
        return true;
    // On Yes the question has saved once already; the project is saved again
    // and only a second success lets the workspace go.
    const QMessageBox::StandardButton answer = m_pMainWindow->AskSaveChanges();
    if (answer == QMessageBox::Cancel)
        return false;
    return answer != QMessageBox::Yes || OnSave() == 0;
}

// Nothing is touched until MayDiscardWorkspace agrees. The new project has one empty graph window,
// a title without a file and no saver name, so its first Save asks where to write.
void CWindowsManager::OnNew()
{
    if (!MayDiscardWorkspace())
        return;
    EmptyWorkspace();
    CreateGraphWindow();
    SetProjectTitle(false);
    SaverFileName().clear();
    InitWindowsArrangement();
}

void CWindowsManager::OnOpen()
{
    // The file is chosen first: cancelling leaves the workspace as it was.
    const QString path = Modal::GetOpenFileName(
        this, tr("Load File"), GetDataDirectory(),
        QStringLiteral("%1  (*.%2);;%3  (*.%4)").arg(tr("Sciventa4 files"), QStringLiteral("svb"), tr("Ostra files"),
                                                     QStringLiteral("osb")));
    if (path.isEmpty())
        return;
    // Asked only after a file was chosen and before the loader runs, because the loader may empty
    // the workspace.
    if (!MayDiscardWorkspace())
        return;
    // The loader empties the workspace itself, once it has accepted the
    // file's header and data tree: a file it refuses costs nothing.
    CProjectWorkspace workspace(this);
    CProjectLoader& loader = CProjectLoader::Instance();
    const int result = loader.Open(&workspace, path);
    // A nonzero result alone does not mean the old project survived. Once the loader has touched
    // the workspace the old content is gone, so a partly read file takes the same path as an
    // opened one.
    if (result == 0 || loader.WorkspaceTouched()) {
        // The file is on screen: opened, or opened with a part not read.
        SaverFileName() = loader.m_FileName;
        // The history list is built from the loaded runs, so this has to follow loader.Open.
        if (m_pHistoryWindow)
            m_pHistoryWindow->RebuildFromRuns(true);
        onNoMoredataToSave();
        // The loader's own warning is used only after a result of 0. A failure that got this far
        // has already changed the workspace, so it is reported as a damaged end.
        const CProjectLoader::OpenWarning warning =
            result == 0 ? loader.Warning() : CProjectLoader::DamagedEndWarning;
        if (warning != CProjectLoader::NoWarning) {
            SetProjectTitle(false);  // no name: the next Save asks for one
            Modal::Ask(this, tr("Sciventa4"),
                       CProjectLoader::WarningText(warning, loader.ImportedRuns(), loader.ImportedSeries()),
                       QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        }
        // A separate message that can follow the warning above. %n takes the number of window
        // blocks in the file and %1 the number opened: with 12 blocks and 10 opened, the text
        // names 12 and then 10.
        if (workspace.SkippedDataWindows() > 0)
            Modal::Ask(this, tr("Sciventa4"),
                       tr("This project has %n data windows; only the first %1 were opened. The data of every "
                          "run has been read. Saving the project keeps only the opened windows.",
                          nullptr, workspace.DataWindowBlocks())
                           .arg(workspace.OpenedDataWindows()),
                       QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    // Refused: the current project is still there, under its name. A
    // mobile file is refused in its own words.
    switch (loader.LastImportMessage()) {
    case CProjectLoader::CannotOpenMessage:
        Modal::Ask(this, tr("Sciventa4"), CProjectLoader::CannotOpenText(), QMessageBox::Ok);
        break;
    case CProjectLoader::NotSupportedMessage:
        Modal::Ask(this, QStringLiteral("Sciventa4"), CProjectLoader::NotSupportedText(), QMessageBox::Ok,
                   QMessageBox::Ok, QMessageBox::Warning);
        break;
    case CProjectLoader::TooLargeMessage:
        Modal::Ask(this, tr("Sciventa4"), CProjectLoader::TooLargeText(), QMessageBox::Ok, QMessageBox::Ok,
                   QMessageBox::Warning);
        break;
    case CProjectLoader::NotMobileMessage:
        Modal::Ask(this, tr("Sciventa4"), CProjectLoader::NotMobileText(QDir::toNativeSeparators(path)),
                   QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        break;
    // The import gave no message of its own, so the text is made from the result code. Cancelled
    // stays silent because the user ended the loading.
    case CProjectLoader::NoMessage:
        if (result != CProjectLoader::Cancelled)  // every refusal says why
            Modal::Ask(this, tr("Sciventa4"), CProjectLoader::RefusalText(result, QDir::toNativeSeparators(path)),
                       QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        break;
    }
}

namespace {
// Returns the active sub-window if it is a notes window, otherwise null; qobject_cast also gives
// null when no window is active. The five edit commands below rely on this and do nothing unless a
// notes window is active.
cnoteswindow* ActiveNotes(QMdiArea* area)
{
    QMdiSubWindow* sub = area->activeSubWindow();
    return qobject_cast<cnoteswindow*>(sub);
}
}  // namespace

void CWindowsManager::onUndo() { if (cnoteswindow* notes = ActiveNotes(this)) notes->Undo(); }
void CWindowsManager::onRedo() { if (cnoteswindow* notes = ActiveNotes(this)) notes->Redo(); }
void CWindowsManager::onCut() { if (cnoteswindow* notes = ActiveNotes(this)) notes->Cut(); }
void CWindowsManager::onCopy() { if (cnoteswindow* notes = ActiveNotes(this)) notes->Copy(); }
void CWindowsManager::onPaste() { if (cnoteswindow* notes = ActiveNotes(this)) notes->Paste(); }

QString CWindowsManager::HelpPagePath(const QString& programDir, const QString& code)
{
    auto page = [&](const QString& language) {
        return programDir + QStringLiteral("/Help/") + language + QStringLiteral("/index.html");
    };
    const QString path = page(code);
    // Only the page for the requested language is checked. The English path is returned without a
    // check, so the caller has to handle a page that does not open, as ShowHelp does.
    return QFileInfo::exists(path) ? path : page(QStringLiteral("en"));
}

void CWindowsManager::ShowHelp()
{
    const QString page =
        HelpPagePath(QCoreApplication::applicationDirPath(), m_pMainWindow->m_MultiLanguage.SelectedCode());
    if (!Modal::OpenUrl(QUrl::fromLocalFile(page)))
        Modal::Ask(nullptr, QString(),
                   tr("The help page %1 cannot be shown: no program on this computer opens it.")
                       .arg(QDir::toNativeSeparators(page)),
                   QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Information);
}

void CWindowsManager::onAbout()
{
    aboutDialog dialog(this);
    Modal::Exec(&dialog);
}

QString CWindowsManager::FirmwareVersionText(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int at = name.indexOf(QLatin1String("ver"));
    // Takes up to four characters after the first "ver", matching case: "logger_ver2.15.bin" has
    // it at position 7, so the text starts at 10 and is "2.15". A shorter rest gives a shorter
    // text.
    return at < 0 ? QString() : name.mid(at + 3, 4);
}

// Prepares a firmware update and then signals it. The order matters: the image is chosen and
// checked, its name is handed to the logic manager, the set-up timer is stopped and the progress
// dialog is shown, and only then does the signal go out. Each early return leaves all of that
// untouched.
void CWindowsManager::onFirmWareUpdate()
{
    if (m_pRunCommands->GetTallyonSearchFlag())
        return;
    QString folder = GetDataDirectory();
    // GetDataDirectory is empty when the system reports no documents location; the file dialog
    // then starts in the home folder.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path = Modal::GetOpenFileName(this, tr("Select firmware file", "For firmware update"), folder,
                                                tr("Firmware Files") + QStringLiteral(" (*.bin)"));
    if (path.isEmpty())
        return;
    // Refused before anything reaches the logger: an empty image or one past
    // what the block counter can address would leave it without firmware.
    const qint64 size = QFileInfo(path).size();
    // A file that no longer exists has size 0 and is refused here too. The largest size accepted
    // is 65536 * 1024 = 67108864 bytes; one byte more is refused.
    if (size <= 0 || size > MaxFirmwareBytes) {
        Modal::Ask(this, tr("Firmware update"),
                   tr("The file %1 is not a usable firmware image.").arg(QDir::toNativeSeparators(path)),
                   QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    if (CLogicManager* logic = CoreAccess::LogicManager())
        logic->m_FirmwareFile.setFileName(path);
    if (m_pSetupWindow)
        m_pSetupWindow->StopSetupTimer(true);
    m_pProgressDialog->setMaximum(100);
    m_pProgressDialog->setLabelText(
        tr("Updating firmware to version %1, please do not turn off or disconnect your logger")
            .arg(FirmwareVersionText(path)));
    // A non-modal dialog shown with show() returns at once, so the signal below is sent while the
    // dialog is on screen.
    m_pProgressDialog->setModal(false);
    m_pProgressDialog->show();
    // Sent last, so that whoever handles it finds the file name set and the progress dialog ready.
    m_pSignals->SignalUserFirmwareUpdate();
}

// ---- Analysis and online service ----

int CWindowsManager::CountTimingInputs(const CSetupInfo& setup, const CSensorInfo& catalogue, double loggerType,
                                       bool statusRule)
{
    const QList<QPair<int, int>> entries = setup.LoggerSetup().m_PortEntries;
    // The status rule accepts only logger types 12.0 and 70.0, the latter only with port entries.
    // The button's rule skips this test and goes on to the entries for every type.
    if (statusRule && loggerType != 12.0 && (loggerType != 70.0 || entries.isEmpty()))
        return 0;
    // A kind outside the catalogue's range gives -1, which matches neither sensor id tested below,
    // so a bad entry is not counted and never indexes the array.
    auto sensorId = [&](int kind) {
        return kind >= 0 && kind < SensorKindCount ? int(catalogue.m_Sensors[kind].m_SensorId) : -1;
    };
    int count = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const int kind = entries[i].second;
        // For type 12.0 the entry's kind alone decides, under both rules, and the selected sensors
        // are not looked at: kinds 2, 5, 2 give a count of 2.
        if (loggerType == 12.0) {
            count += kind == 2 ? 1 : 0;
            continue;
        }
        // Port entries and selected sensors are paired by position. The selection list may be
        // shorter, and the ports beyond its end then have no selected sensor.
        const CSelectedSensor* selected = i < setup.m_SelectedSensorList.size() ? setup.m_SelectedSensorList[i] : nullptr;
        if (statusRule && (!selected || !selected->AnySet()))
            continue;
        const int id = sensorId(kind);
        // Id 76 counts by itself, id 74 only when its selected sensor has kind 2. Take type 70.0
        // with three ports: a set 76, a 74 of kind 1, and a 76 with nothing selected. The button's
        // rule gives 2; the status rule skips the last port and gives 1.
        if (id == 76 || (id == 74 && selected && selected->m_nSensorKind == 2))
            ++count;
    }
    return count;
}

void CWindowsManager::OnExperimentModeButton()
{
    CLogicManager* logic = CoreAccess::LogicManager();
    if (!logic || !m_pSetupWindow)
        return;
    // Counts by the looser button rule. While the dialog is open, a logger status report counts
    // again by the stricter rule and may change the modes on offer.
    const int count = CountTimingInputs(*m_pSetupWindow->GetSetupInfo(), logic->m_SensorInfo, m_LoggerType, false);
    CSetupInfo* setup = m_pSetupWindow->GetSetupInfo();
    CExperimentModeDialog dialog(this);
    dialog.m_Measurement = setup->m_nTimingMeasurement;
    dialog.m_Method = setup->m_nTimingMethod;
    dialog.m_FlagWidth = float(setup->m_dFlagWidth);
    dialog.m_GateDistance = float(setup->m_dGateDistance);
    dialog.m_TimingInputCount = count;
    dialog.InitDialog(m_pMainWindow->m_ExperimentMode);
    dialog.EnableModes(count);
    // Lets OnLoggerStatusArrived reach the dialog while Exec runs. The dialog lives on this
    // function's stack, so both branches below call AcceptExperimentMode, which clears the pointer
    // before the dialog is destroyed.
    m_pExperimentModeDialog = &dialog;
    if (Modal::Exec(&dialog) == QDialog::Accepted) {
        // Done: the main window's mode first, then the timing choice.
        m_pMainWindow->SetExperimentMode(dialog.RunMode());
        AcceptExperimentMode(true);
    } else {
        AcceptExperimentMode(false);
    }
}

void CWindowsManager::AcceptExperimentMode(bool accepted)
{
    if (accepted && m_pExperimentModeDialog && m_pSetupWindow) {
        CSetupInfo* setup = m_pSetupWindow->GetSetupInfo();
        // The dialog's values are written only if the set-up agrees to be edited; otherwise the
        // four timing settings keep their old values.
        if (setup->BeginEdit()) {
            setup->m_nTimingMeasurement = m_pExperimentModeDialog->m_Measurement;
            setup->m_nTimingMethod = m_pExperimentModeDialog->m_Method;
            setup->m_dFlagWidth = double(m_pExperimentModeDialog->m_FlagWidth);
            setup->m_dGateDistance = double(m_pExperimentModeDialog->m_GateDistance);
        }
    }
    // Cleared whether the dialog was accepted or not. A pointer left behind would make the next
    // logger status report call into a destroyed dialog.
    m_pExperimentModeDialog = nullptr;
}

// The status value itself is not used; each report just triggers a new count from the current
// set-up and logger type.
void CWindowsManager::OnLoggerStatusArrived(int)
{
    CLogicManager* logic = CoreAccess::LogicManager();
    if (!logic || !m_pSetupWindow)
        return;
    const int count = CountTimingInputs(*m_pSetupWindow->GetSetupInfo(), logic->m_SensorInfo, m_LoggerType, true);
    if (m_pExperimentModeDialog)
        m_pExperimentModeDialog->EnableModes(count);
    // Mode 1 is dropped to 0 once no timing input is left. Other modes stay as they are, and a
    // count above 0 does not switch mode 1 on.
    if (count == 0 && m_pMainWindow->m_ExperimentMode == 1)
        m_pMainWindow->SetExperimentMode(0);
}

// Returns the selected plot's key, or -1 for none. Without a current graph window the three
// outputs are not written, so callers set them to -1 beforehand.
int CWindowsManager::GetCursorRange(int* first, int* last, int* xKey) const
{
    // No graph window counts as no selected plot.
    if (!m_pCurrentGraphWindow)
        return -1;
    return m_pCurrentGraphWindow->GetCursorRange(first, last, xKey);
}

void CWindowsManager::GetPlotKeys(QList<int>* keys) const
{
    if (m_pCurrentGraphWindow)
        m_pCurrentGraphWindow->GetPlotKeys(keys);
}

CSetupInfo* CWindowsManager::GetSetupInfo() const
{
    return m_pSetupWindow ? m_pSetupWindow->GetSetupInfo() : nullptr;
}

// Makes a new result known in two steps: it is added under its source in the history list, then
// announced by signal. The signal takes the new key first and the source key second, the reverse
// of this method's parameters.
void CWindowsManager::AnnounceFunctionResult(int sourceKey, int newKey, int third, bool deletable, bool expand)
{
    if (m_pHistoryWindow) {
        m_pHistoryWindow->insertChild(sourceKey, newKey, deletable);
        if (expand)
            m_pHistoryWindow->ExpandItem();
    }
    if (m_pSignals)
        Q_EMIT m_pSignals->newFunctionData(newKey, sourceKey, third);
}

void CWindowsManager::onCurveFitFunc()
{
    // The workspace is passed twice, as the parent widget and as the analysis host through which
    // the dialog reaches the plot, the functions and the history.
    CurveFitDialog dialog(this, this);
    dialog.Init();
    Modal::Exec(&dialog);
}

void CWindowsManager::onMathFunc()
{
    FunctionsDialog dialog(this, this);
    dialog.Init();
    Modal::Exec(&dialog);
}

// A fresh wizard per opening; how it ended changes nothing here.
void CWindowsManager::onPhotogateFunc()
{
    TimingWizard wizard(this, &m_Functions);
    wizard.InitWizard();
    Modal::Exec(&wizard);
}

void CWindowsManager::onStatisticsFunc()
{
    int first = -1, last = -1, xKey = -1;
    const int key = GetCursorRange(&first, &last, &xKey);
    // Checked before the dialog is built, so StartCalculation always gets a real plot key. xKey is
    // filled only because GetCursorRange asks for it.
    if (key == -1) {
        Modal::About(this, tr("Error"), tr("Please select plot."));
        return;
    }
    StatisticsDialog dialog(this, this);
    dialog.StartCalculation(key, first, last);
    Modal::Exec(&dialog);
}

void CWindowsManager::onAveragingFunc()
{
    int first = -1, last = -1, xKey = -1;
    const int key = GetCursorRange(&first, &last, &xKey);
    if (key == -1) {
        Modal::About(this, tr("Error"), tr("Please select plot."));
        return;
    }
    // As with the statistics, the key and range are read once, before the dialog opens, and handed
    // to it.
    AverageDialog dialog(this, this);
    dialog.Init(key, first, last);
    Modal::Exec(&dialog);
}

namespace {
// The direct commands: one analysis of the selected plot over the cursor range.
void RunDirectAnalysis(CWindowsManager* workspace, short id, bool expand)
{
    int first = -1, last = -1, xKey = -1;
    const int key = workspace->GetCursorRange(&first, &last, &xKey);
    if (key == -1) {
        Modal::About(workspace, CWindowsManager::tr("Error"), CWindowsManager::tr("Please select plot."));
        return;
    }
    CDataBranch* result =
        workspace->m_Functions.Calculate(id, key, false, first, last, xKey, false, 1.0, 1.0, 0.0, QString(), QString());
    // When Calculate returns null nothing is announced, and the history stays as it was. A result
    // is entered as not deletable, with the x key as the signal's third value.
    if (result)
        workspace->AnnounceFunctionResult(key, result->m_Key, xKey, false, expand);
}
}  // namespace

void CWindowsManager::onLinearCurveFitFunc()
{
    // Of the four direct commands, only this one expands the history entry to show its result.
    RunDirectAnalysis(this, AnalysisFunction::LinearFit, true);
}

void CWindowsManager::onQuadraticCurveFitFunc()
{
    RunDirectAnalysis(this, AnalysisFunction::PolynomialFitTwoTerms, false);
}

void CWindowsManager::onDerivativeMathFunc()
{
    RunDirectAnalysis(this, AnalysisFunction::Derivative, false);
}

void CWindowsManager::onIntegralMathFunc()
{
    RunDirectAnalysis(this, AnalysisFunction::Integral, false);
}

void CWindowsManager::onSlopeFunc()
{
    if (!m_pCurrentGraphWindow)
        return;
    int first = -1, second = -1, xKey = -1;
    m_pCurrentGraphWindow->GetCursorRange(&first, &second, &xKey);
    // The first cursor position decides here, not the returned key: one placed cursor is enough,
    // while the area command needs two. Calling the command again turns slope mode off.
    if (first != -1) {
        m_pCurrentGraphWindow->SetSlopeMode(!m_pCurrentGraphWindow->m_bSlopeMode);
        return;
    }
    Modal::About(this, tr("Error"), tr("Please select plot."));
    // Choosing a checkable action has already ticked it, so the tick is taken back when the mode
    // did not change. sender() is null when the method is called directly, and the cast then skips
    // this.
    if (auto* action = qobject_cast<QAction*>(sender()))
        action->setChecked(false);
}

void CWindowsManager::onAreaFunc()
{
    if (!m_pCurrentGraphWindow)
        return;
    int first = -1, second = -1, xKey = -1;
    const int key = m_pCurrentGraphWindow->GetCursorRange(&first, &second, &xKey);
    // An area needs a plot and both ends of a range, so a missing second cursor is refused even
    // when a plot is selected.
    if (key != -1 && second != -1) {
        m_pCurrentGraphWindow->SetAreaMode(!m_pCurrentGraphWindow->m_bAreaMode);
        return;
    }
    Modal::About(this, tr("Error"), tr("Please place two cursors on a plot."));
    if (auto* action = qobject_cast<QAction*>(sender()))
        action->setChecked(false);
}

void CWindowsManager::onEnableCosmarion()
{
    CosmarionDialog dialog(this);
    dialog.InitDialog();
    Modal::Exec(&dialog);
}

void CWindowsManager::onUpload2Cosmarion()
{
    // No graph window and a graph window without plots get the same message, so the key list below
    // comes from a window that has at least one plot.
    if (!m_pCurrentGraphWindow || m_pCurrentGraphWindow->GetPlotCount() <= 0) {
        Modal::About(this, tr("Error"), tr("No plots"));
        return;
    }
    QList<int> keys;
    m_pCurrentGraphWindow->GetPlotKeys(&keys);
    if (XMLRPC* client = XMLRPC::Of(CoreAccess::LogicManager()))
        client->UploadRecordedRun(keys);
}

// Goes through m_pRunCommands, not straight to the client as the other upload commands do, so a
// test that put in its own run commands receives the call.
void CWindowsManager::onStopUpload2Cosmarion() { m_pRunCommands->StopUpload(); }

void CWindowsManager::onOnlineUpload2Cosmarion()
{
    XMLRPC* client = XMLRPC::Of(CoreAccess::LogicManager());
    // One command both starts and stops the live upload by flipping the flag. It has no effect
    // without a client or before a login.
    if (client && client->m_bLoggedIn)
        client->m_bLiveUpload = !client->m_bLiveUpload;
}
