#include "Base/SciventaSignals.h"
#include "App/Window/SciventaWindow.h"
#include "App/Window/WorkspaceBase.h"
#include "Core/Data/DataBranch.h"
#include "Core/Data/DataManager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A workspace with a store and a hub of its own, that records which window
// it was told is current.
class TestWorkspace : public CWorkspaceBase
{
public:
    TestWorkspace()
    {
        m_pSignals = &hub;
        SetDataStore(&store);
    }
    void MakeCurrentWindow(CSciventaWindow* window) override { current = window; }
    void SelectOtherWindow(CSciventaWindow* closing) override { closed = closing; }

    CSciventaSignals hub;
    CDataManager store;
    CSciventaWindow* current = nullptr;
    CSciventaWindow* closed = nullptr;
};

// Opens the activation tracking that graph and table windows use.
class TrackedWindow : public CSciventaWindow
{
public:
    using CSciventaWindow::CSciventaWindow;
    void Track() { FollowActivation(); }
};
}  // namespace

class TestWindowBase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The window reaches store and hub through the workspace it was given,
    // whatever its widget parent is.
    void reachesTheCoreThroughItsWorkspace_data()
    {
        QTest::addColumn<bool>("otherParent");
        QTest::newRow("workspace is the parent") << false;
        QTest::newRow("another parent") << true;
    }
    void reachesTheCoreThroughItsWorkspace()
    {
        QFETCH(bool, otherParent);
        TestWorkspace workspace;
        QWidget elsewhere;
        CSciventaWindow* window = otherParent ? new CSciventaWindow(&elsewhere, &workspace, Qt::SubWindow)
                                              : new CSciventaWindow(&workspace, Qt::SubWindow);
        QCOMPARE(window->m_pWindowsManager, static_cast<CWorkspaceBase*>(&workspace));
        QCOMPARE(window->DataStore(), &workspace.store);
        QCOMPARE(window->Signals(), &workspace.hub);

        QSignalSpy modified(&workspace.hub, SIGNAL(HasNewDataToSave()));
        window->SetModified();
        QCOMPARE(modified.count(), 1);

        // A series created in the store is found by key through the window.
        CDataFolder* run = window->DataStore()->CreateFolder();
        QVERIFY(run);
        const int key = window->DataStore()->CreateBranch(2, 10.0, 0, 0, -1);
        QVERIFY(window->DataStore()->GetBranch(key));
        delete window;
    }

    void withoutWorkspaceNothingBreaks()
    {
        QWidget parent;
        CSciventaWindow window(&parent, nullptr, Qt::SubWindow);
        QVERIFY(!window.DataStore());
        QVERIFY(!window.Signals());
        QVERIFY(!window.Catalogue());
        window.SetModified();  // no hub: nothing to tell, no crash
    }

    void activationReachesTheWorkspace()
    {
        TestWorkspace workspace;
        workspace.resize(800, 600);
        auto* first = new TrackedWindow(&workspace, Qt::SubWindow);
        auto* second = new TrackedWindow(&workspace, Qt::SubWindow);
        first->Track();
        second->Track();
        workspace.addSubWindow(first);
        workspace.addSubWindow(second);
        workspace.show();
        first->show();
        second->show();
        workspace.setActiveSubWindow(first);
        QTRY_COMPARE(workspace.current, static_cast<CSciventaWindow*>(first));
        workspace.setActiveSubWindow(second);
        QTRY_COMPARE(workspace.current, static_cast<CSciventaWindow*>(second));
    }

    void baseFactoriesMakeNothing()
    {
        CWorkspaceBase workspace;
        QVERIFY(!workspace.CreateGraphWindow());
        QVERIFY(!workspace.CreateTableWindow());
        QVERIFY(!workspace.CreateMeterWindow());
        QVERIFY(!workspace.CurrentGraphWindow());
        QVERIFY(!workspace.DataStore());
    }
};

QTEST_MAIN(TestWindowBase)
#include "tst_windowbase.moc"
