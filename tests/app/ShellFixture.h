#pragma once
#include "Base/SciventaSignals.h"
#include "App/CustomRunButton.h"
#include "App/MainWindow.h"
#include "App/Window/Modal.h"
#include "App/RunCommands.h"

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

// Records what the run control asks of the logic manager and answers its
// questions.
struct FakeRunCommands : CRunCommands {
    QStringList sent;
    bool allow = true;
    bool connected = true;
    bool IsLoggerAllowToRun() override { return allow; }
    bool IsLoggerConnected() override { return connected; }
    double GetConnectedLoggerType() override { return 70.0; }
    bool GetTallyonSearchFlag() override { return false; }
    void StartLoggersDetection() override { sent << QStringLiteral("Detect"); }
    void StopCmd() override { sent << QStringLiteral("Stop"); }
    void ManualSampleToQueu() override { sent << QStringLiteral("Manual"); }
    void SendDownloadCmd() override { sent << QStringLiteral("Download"); }
    QList<int> LastFolderKeys() override { return {}; }
    void ClearDataStore() override { sent << QStringLiteral("Clear"); }
    void ClearOnLineFunctions() override {}
    void StartLiveUpload(const QList<int>&) override { sent << QStringLiteral("LiveUpload"); }
    void StopUpload() override { sent << QStringLiteral("StopUpload"); }
    void EndExperiment() override { sent << QStringLiteral("EndExperiment"); }
};

// Answers modal boxes from `answers` (OK when it runs out) and keeps their texts.
struct BoxRecorder {
    QStringList seen;
    QList<int> answers;
    BoxRecorder()
    {
        Modal::SetResponder([this](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            seen << (box ? box->text() : dialog->windowTitle());
            return answers.isEmpty() ? int(QMessageBox::Ok) : answers.takeFirst();
        });
    }
    ~BoxRecorder() { Modal::SetResponder(nullptr); }
};

// The main window's start-up without the logger search, so that no detection
// result can arrive in the middle of a test.
inline void BuildShell(MainWindow& w, FakeRunCommands* commands)
{
    w.m_WindowsManager.SetRunCommands(commands);
    w.CreateRunButtons();
    w.SetupLayout();
    w.m_WindowsManager.Init();
    w.ConnectSignals();
    w.ArrangeTopBar();
    w.resize(1280, 1000);
}

// The shell with its language menu, menus and tool bars too.
inline void BuildShellWithBars(MainWindow& w, FakeRunCommands* commands)
{
    BuildShell(w, commands);
    w.m_MultiLanguage.CreateMenu();
    w.CreateMenus();
    w.CreateToolBars();
}
