/*
 * Gives the table tests a workspace that builds real table windows, a helper for numeric series,
 * and two observers for what the code under test reports or asks. Windows are created, shown and
 * sized as subwindows, and a block read from a stream goes into a new window of its own. Dialogs
 * are answered through one shared responder in Modal, so only one Answers object can be in effect
 * at a time.
 */
#pragma once
#include "Base/Constants.h"
#include "App/Window/DataKeyDrag.h"
#include "App/Window/Modal.h"
#include "Gui/Table/TableColumn.h"
#include "Gui/Table/TableDelegate.h"
#include "Gui/Table/TableModel.h"
#include "Gui/Table/TableWindow.h"
#include "fakes/TestWorkspace.h"

#include <QFontDialog>
#include <QMessageBox>
#include <QMimeData>

// A workspace of table windows; closing the current one makes the newest
// other one current.
class TableTestWorkspace : public TestWorkspace<CTableWindow, ProjectTag::TableWindow>
{
public:
    ~TableTestWorkspace() override
    {
        // Cleared before the windows go, so no dialog raised during teardown reaches a responder
        // set by a test.
        Modal::SetResponder(nullptr);
        // Called here because virtual calls made from the base destructor would no longer reach
        // the overrides below.
        TearDown();
    }

    CTableWindow* CreateTableWindow() override
    {
        auto* t = new CTableWindow(this, Qt::SubWindow);
        addSubWindow(t);
        t->SetupWindow();
        t->show();
        return t;
    }
    CTableWindow* CurrentTableWindow() const override { return current; }
    void SelectOtherWindow(CSciventaWindow* closing) override
    {
        if (closing != current)
            return;
        current = nullptr;
        // There is no break, so the last match wins: with A, B and C listed and C closing, current
        // becomes A, then B.
        for (CTableWindow* t : Tables())
            if (t != closing)
                current = t;
    }

    int LoadWindowBlock(qint16 tag, QDataStream& stream) override
    {
        // Other tags return 0 and leave the stream unread.
        return tag == ProjectTag::TableWindow ? CreateTableWindow()->LoadFromStream(stream) : 0;
    }
    void ShowImportedRun(const QList<int>&) override {}

    QList<CTableWindow*> Tables() const { return Windows(); }

    // A series in `run`: X from `firstX` on, Y the given values.
    int AddSeries(CDataFolder* run, int kind, const QVector<double>& ys, const QString& name = QStringLiteral("S"),
                  const QString& unit = QString(), double firstX = 0.0, double rate = 0.1, int rateIndex = 6)
    {
        return AddSeriesFrom(run, kind, ys, name, unit, firstX, rate, rateIndex);
    }
};

inline QVector<double> Ramp(int n, double step = 1.0, double start = 0.0)
{
    // Ramp(3, 2.0, 1.0) gives 1, 3, 5.
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = start + i * step;
    return v;
}

// Counts the project's "modified" reports.
struct ModifiedCounter : QObject {
    explicit ModifiedCounter(CSciventaSignals* hub)
    {
        // The counter is the context object, so the connection ends with it.
        connect(hub, &CSciventaSignals::HasNewDataToSave, this, [this] { ++count; });
    }
    int count = 0;
};

// Answers every font dialog with `font`, and records message boxes, answering
// them with `answer`.
struct Answers {
    QFont font;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList asked;
    Answers()
    {
        // The lambda holds this, so the destructor must clear it before the members go.
        Modal::SetResponder([this](QDialog* d) {
            if (auto* f = qobject_cast<QFontDialog*>(d)) {
                f->setCurrentFont(font);
                return int(QDialog::Accepted);
            }
            if (auto* m = qobject_cast<QMessageBox*>(d)) {
                asked << m->text();
                return int(answer);
            }
            return int(QDialog::Rejected);
        });
    }
    ~Answers() { Modal::SetResponder(nullptr); }
};
