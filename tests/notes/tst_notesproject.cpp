/*
 * Saves notes windows to a project file and reads them back, then drives the edit commands of the
 * windows manager with several windows open. Both tests build a main window of their own and close
 * its data windows first, so the window counts and order come only from what the test creates.
 * Editors, buttons and combo boxes are reached by object name inside a notes window, while colours
 * and alignment are read from its fields.
 */
#include "App/ProjectWorkspace.h"
#include "App/WindowsManager.h"
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "Gui/Calculator/Calculator.h"
#include "Gui/Notes/NotesWindow.h"
#include "tests/app/ShellFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {
// The string has to match the editor's object name: findChild returns null otherwise, and the
// callers use the result at once.
QTextEdit* EditorOf(cnoteswindow* notes) { return notes->findChild<QTextEdit*>(QStringLiteral("textEdit")); }

// Keeps creation order, so index 0 is the note created first; the round trip relies on this to
// tell its two notes apart.
QList<cnoteswindow*> NotesWindows(CWindowsManager& wm)
{
    QList<cnoteswindow*> found;
    for (QMdiSubWindow* sub : wm.subWindowList(QMdiArea::CreationOrder))
        if (auto* notes = qobject_cast<cnoteswindow*>(sub))
            found << notes;
    return found;
}
}  // namespace

class TestNotesProject : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests and moves the QStandardPaths locations to test directories, away
    // from the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Two notes windows through the real project writer and reader.
    void roundTripThroughTheProject()
    {
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        CWindowsManager& wm = w.m_WindowsManager;
        wm.CloseAllDataWindows();

        cnoteswindow* first = wm.CreateNotesWindow();
        first->setWindowTitle(QStringLiteral("Method"));
        first->setGeometry(40, 60, 400, 240);
        EditorOf(first)->setHtml(QStringLiteral("<p>Step <b>one</b></p><p align=\"center\">two</p>"));
        first->findChild<QComboBox*>(QStringLiteral("cb_fontSize"))->setCurrentText(QStringLiteral("18"));
        first->findChild<QAbstractButton*>(QStringLiteral("btn_italic"))->setChecked(true);
        first->findChild<QComboBox*>(QStringLiteral("cb_textAlignment"))->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, so the slot is called by hand, as a user's
        // choice would do. The reopened note must then report 0x0002.
        first->on_cb_textAlignment_activated(2);
        first->m_TextColor = QColor(200, 0, 0);
        first->m_BackgroundColor = QColor(255, 255, 0);
        cnoteswindow* second = wm.CreateNotesWindow();
        // Typed text that looks like markup: if the project read it back as HTML, the tags would
        // vanish from toPlainText.
        EditorOf(second)->setPlainText(QStringLiteral("<b>typed, not markup</b>"));
        wm.CreateCalculatorWindow();  // never saved
        // Geometry and HTML are read back from the window before it closes, not taken from the
        // literals above. The editor rewrites markup in its own form, so only one toHtml result
        // can be compared with another.
        const QRect firstGeometry = first->geometry();
        const QString firstHtml = EditorOf(first)->toHtml();

        CProjectWorkspace ws(&wm);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.svb"));
        QCOMPARE(CProjectSaver::Instance().Save(&ws, path), 0);
        wm.CloseAllDataWindows();
        // Without this check, notes left open from before could pass for ones read from the file.
        QVERIFY(NotesWindows(wm).isEmpty());
        QCOMPARE(CProjectLoader::Instance().Open(&ws, path), 0);

        // Two notes are expected although three windows were open at the save, because the
        // calculator stays out of the file.
        const QList<cnoteswindow*> read = NotesWindows(wm);
        QCOMPARE(read.size(), 2);
        cnoteswindow* again = read.at(0);
        QCOMPARE(again->windowTitle(), QStringLiteral("Method"));
        QCOMPARE(again->geometry(), firstGeometry);
        QCOMPARE(EditorOf(again)->toHtml(), firstHtml);
        QCOMPARE(again->findChild<QComboBox*>(QStringLiteral("cb_fontSize"))->currentText(), QStringLiteral("18"));
        QVERIFY(again->findChild<QAbstractButton*>(QStringLiteral("btn_italic"))->isChecked());
        QVERIFY(!again->findChild<QAbstractButton*>(QStringLiteral("btn_bold"))->isChecked());
        QCOMPARE(again->m_TextColor, QColor(200, 0, 0));
        QCOMPARE(again->m_BackgroundColor, QColor(255, 255, 0));
        QCOMPARE(again->m_Alignment, 0x0002);
        QCOMPARE(EditorOf(read.at(1))->toPlainText(), QStringLiteral("<b>typed, not markup</b>"));
        for (QMdiSubWindow* sub : wm.subWindowList())
            QVERIFY(!qobject_cast<CCalculator*>(sub));
    }

    // Undo, redo, cut, copy and paste act on the active notes window only.
    void editCommandsReachTheActiveNotes()
    {
        FakeRunCommands commands;
        MainWindow w;
        BuildShell(w, &commands);
        w.show();
        CWindowsManager& wm = w.m_WindowsManager;
        wm.CloseAllDataWindows();
        cnoteswindow* a = wm.CreateNotesWindow();
        cnoteswindow* b = wm.CreateNotesWindow();
        CCalculator* calc = wm.CreateCalculatorWindow();
        EditorOf(a)->setPlainText(QStringLiteral("alpha"));
        EditorOf(b)->setPlainText(QStringLiteral("beta"));

        wm.setActiveSubWindow(a);
        QCOMPARE(wm.activeSubWindow(), static_cast<QMdiSubWindow*>(a));
        EditorOf(a)->selectAll();
        // Cut also leaves "alpha" on the clipboard, which the paste into b needs further down.
        wm.onCut();
        QCOMPARE(EditorOf(a)->toPlainText(), QString());
        QCOMPARE(EditorOf(b)->toPlainText(), QStringLiteral("beta"));
        wm.onUndo();
        QCOMPARE(EditorOf(a)->toPlainText(), QStringLiteral("alpha"));
        wm.onRedo();
        QCOMPARE(EditorOf(a)->toPlainText(), QString());
        // Puts "alpha" back into a for the later checks. Undo changes the document, not the
        // clipboard.
        wm.onUndo();

        wm.setActiveSubWindow(b);
        // setPlainText leaves the cursor at the start, where the paste would give "alphabeta";
        // moving it to the end gives "betaalpha".
        QTextCursor end = EditorOf(b)->textCursor();
        end.movePosition(QTextCursor::End);
        EditorOf(b)->setTextCursor(end);
        wm.onPaste();
        QCOMPARE(EditorOf(b)->toPlainText(), QStringLiteral("betaalpha"));
        EditorOf(b)->selectAll();
        wm.onCopy();

        // Another kind of window: the commands do nothing.
        wm.setActiveSubWindow(calc);
        wm.onPaste();
        wm.onUndo();
        QCOMPARE(EditorOf(a)->toPlainText(), QStringLiteral("alpha"));
        QCOMPARE(EditorOf(b)->toPlainText(), QStringLiteral("betaalpha"));

        // The copy made in b reaches a.
        wm.setActiveSubWindow(a);
        // With everything selected the paste replaces "alpha" instead of adding to it.
        EditorOf(a)->selectAll();
        wm.onPaste();
        QCOMPARE(EditorOf(a)->toPlainText(), QStringLiteral("betaalpha"));
    }
};

QTEST_MAIN(TestNotesProject)
#include "tst_notesproject.moc"
