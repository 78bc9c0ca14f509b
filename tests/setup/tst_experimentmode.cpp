/*
 * Drives the experiment mode dialog through its widgets and checks what it shows and what it
 * stores. Each test builds its own Opened, which loads values into a dialog and initialises it,
 * then changes combo boxes, buttons or text and compares the widgets with the dialog's members.
 * Tests that press Done also create a Boxes, which answers message boxes through the shared Modal
 * responder and keeps their texts. It has to exist before the click, so that a refusal is
 * recorded.
 */
#include "App/Window/Modal.h"
#include "Gui/Setup/ExperimentModeDialog.h"
#include "ui_ExperimentModeDialog.h"

#include <QMessageBox>
#include <QtTest>

namespace {
QStringList Items(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A dialog opened as the workspace opens it.
struct Opened {
    // The default of -1 for measurement or method means nothing chosen yet, which the lists show
    // as a placeholder row.
    Opened(int inputs, int measurement = -1, int method = -1, int runMode = 1, float width = 3.0f,
           float distance = 20.0f)
    {
        // InitDialog receives just the run mode, so the stored choices and lengths must already be
        // in the members when it runs.
        dialog.m_Measurement = measurement;
        dialog.m_Method = method;
        dialog.m_FlagWidth = width;
        dialog.m_GateDistance = distance;
        dialog.m_TimingInputCount = inputs;
        dialog.InitDialog(runMode);
        dialog.EnableModes(inputs);
        ui = dialog.m_pUi;
    }
    CExperimentModeDialog dialog;
    // Borrowed from the dialog, so it must not be used after the Opened is gone.
    Ui::CExperimentModeDialog* ui;
};

// Message boxes answered and remembered.
struct Boxes {
    Boxes()
    {
        // The responder captures this object, so the destructor has to clear it or a later dialog
        // would call into a dead Boxes. Dialogs other than message boxes also get Ok, but leave no
        // text.
        Modal::SetResponder([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d))
                texts << box->text();
            return int(QMessageBox::Ok);
        });
    }
    ~Boxes() { Modal::SetResponder(nullptr); }
    QStringList texts;
};
}  // namespace

class TestExperimentMode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshOpening()
    {
        Opened o(2);
        QCOMPARE(Items(o.ui->measurementComboBox),
                 (QStringList{"Measurement", "Time", "Velocity", "Acceleration"}));
        QCOMPARE(Items(o.ui->methodComboBox), (QStringList{"Method", "At one gate", "Between gates"}));
        QVERIFY(!o.ui->methodComboBox->isEnabled());
        // isHidden reads the widget's own flag, so the check works even when the dialog itself is
        // not on screen.
        QVERIFY(o.ui->timingImage->isHidden());
        QVERIFY(o.ui->timingParameterEdit->isHidden());
        QVERIFY(o.ui->timingRunButton->isChecked());
        QVERIFY(!o.ui->okButton->isEnabled());

        // The placeholder takes row 0, so row 1 is Time and is stored as 0. Choosing it removes
        // the placeholder, and from then on row and stored value agree.
        o.ui->measurementComboBox->setCurrentIndex(1);  // Time
        QCOMPARE(o.dialog.m_Measurement, 0);
        QCOMPARE(Items(o.ui->measurementComboBox), (QStringList{"Time", "Velocity", "Acceleration"}));
        QCOMPARE(Items(o.ui->methodComboBox),
                 (QStringList{"Method", "At one gate", "Between gates", "Pendulum (one gate)"}));
        QVERIFY(o.ui->methodComboBox->isEnabled());
        QVERIFY(!o.ui->okButton->isEnabled());
        // The method list still has its placeholder, so row 3, the pendulum, is stored as 2.
        o.ui->methodComboBox->setCurrentIndex(3);
        QCOMPARE(o.dialog.m_Method, 2);
        QVERIFY(o.ui->okButton->isEnabled());
        QVERIFY(!o.ui->timingImage->isHidden());
        QVERIFY(o.ui->timingParameterEdit->isHidden());
        // QPixmap has no equality operator, so the pictures are compared as images.
        QCOMPARE(o.ui->timingImage->pixmap()->toImage(),
                 QPixmap(QStringLiteral(":/images/TimingWizard/online/pendulum.png")).toImage());
        // Another measurement: back to the placeholder method, Done off.
        o.ui->measurementComboBox->setCurrentIndex(1);
        QCOMPARE(o.dialog.m_Method, -1);
        QVERIFY(!o.ui->okButton->isEnabled());
    }

    void lengthsFollowTheMethod()
    {
        Opened o(2, 1, 0);
        QCOMPARE(o.ui->parameterLabel->text(), QStringLiteral("Width"));
        QCOMPARE(o.ui->timingParameterEdit->text(), QStringLiteral("3"));
        QCOMPARE(o.ui->unitLabel->text(), QStringLiteral("cm"));
        // A stored method leaves no placeholder here, so row 1 is "Between gates", and the edit
        // switches from the width to the distance.
        o.ui->methodComboBox->setCurrentIndex(1);
        QCOMPARE(o.ui->parameterLabel->text(), QStringLiteral("Distance"));
        QCOMPARE(o.ui->timingParameterEdit->text(), QStringLiteral("20"));
        QTest::keyClicks(o.ui->timingParameterEdit, QString());
        o.ui->timingParameterEdit->clear();
        QTest::keyClicks(o.ui->timingParameterEdit, QStringLiteral("12.5"));
        QCOMPARE(o.dialog.m_GateDistance, 12.5f);
        // Going to the other method and back shows that each length is kept separately: 3 for the
        // width, 12.5 for the distance.
        o.ui->methodComboBox->setCurrentIndex(0);
        QCOMPARE(o.ui->timingParameterEdit->text(), QStringLiteral("3"));
        o.ui->methodComboBox->setCurrentIndex(1);
        QCOMPARE(o.ui->timingParameterEdit->text(), QStringLiteral("12.5"));
    }

    // One gate: a stored "between gates" becomes what the list shows.
    void storedMethodNoLongerOffered_data()
    {
        QTest::addColumn<int>("measurement");
        QTest::addColumn<int>("handedOn");
        QTest::newRow("time") << 0 << 0;
        QTest::newRow("velocity") << 1 << 0;
        QTest::newRow("acceleration") << 2 << 0;
    }
    void storedMethodNoLongerOffered()
    {
        QFETCH(int, measurement);
        QFETCH(int, handedOn);
        // Method 1 is stored but one input cannot offer it, so the list falls back to "At one
        // gate" and Done must hand on 0, not the old 1.
        Opened o(1, measurement, 1);
        QCOMPARE(o.ui->methodComboBox->currentText(), QStringLiteral("At one gate"));
        Boxes boxes;
        o.dialog.on_okButton_clicked();
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(o.dialog.m_Method, handedOn);
    }

    void noTimingInput()
    {
        // A timing run is requested with run mode 1, yet without inputs the dialog must fall back
        // to mode 0 and still allow Done.
        Opened o(0, 0, 0, 1);
        QVERIFY(!o.ui->timingRunButton->isEnabled());
        QCOMPARE(o.dialog.RunMode(), 0);
        QCOMPARE(o.ui->modesTab->currentIndex(), 0);
        QVERIFY(o.ui->okButton->isEnabled());
    }

    void doneRefusesBadLengths_data()
    {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<int>("method");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("distance");
        QTest::addColumn<QString>("message");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("negative width") << 1 << 1 << 0 << -1.0f << 20.0f << "Paramter cannot be negative.";
        QTest::newRow("negative width, normal run") << 0 << 1 << 0 << -1.0f << 20.0f
                                                    << "Paramter cannot be negative.";
        // Method 0 uses the width, yet an infinite distance is still refused: both lengths must be
        // finite and not negative, whichever is in use.
        QTest::newRow("infinite distance") << 1 << 0 << 0 << 3.0f << inf << "Paramter cannot be negative.";
        // Comparisons with NaN are false, so a plain "below 0" test would let this value through.
        QTest::newRow("not a number") << 1 << 0 << 0 << std::nanf("") << 20.0f << "Paramter cannot be negative.";
        QTest::newRow("velocity, width 0") << 1 << 1 << 0 << 0.0f << 20.0f << "The length must be above 0.";
        QTest::newRow("acceleration, distance 0") << 1 << 2 << 1 << 3.0f << 0.0f << "The length must be above 0.";
        QTest::newRow("time, width 0 is fine") << 1 << 0 << 0 << 0.0f << 20.0f << "";
        // The above-0 rule covers just the length the method uses, and Time is exempt from it, as
        // the row before shows.
        QTest::newRow("velocity, unused distance 0") << 1 << 1 << 0 << 3.0f << 0.0f << "";
    }
    void doneRefusesBadLengths()
    {
        QFETCH(int, runMode);
        QFETCH(int, measurement);
        QFETCH(int, method);
        QFETCH(float, width);
        QFETCH(float, distance);
        QFETCH(QString, message);
        Opened o(2, measurement, method, runMode, width, distance);
        Boxes boxes;
        o.dialog.on_okButton_clicked();
        if (message.isEmpty()) {
            QVERIFY(boxes.texts.isEmpty());
            QCOMPARE(o.dialog.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(boxes.texts, QStringList{message});
            // Result 0 means the dialog was not accepted.
            QCOMPARE(o.dialog.result(), 0);
        }
    }

    void modeButtonsActAsAPair()
    {
        Opened o(2, -1, -1, 0);
        QVERIFY(o.ui->normalRunButton->isChecked());
        o.ui->timingRunButton->click();
        QCOMPARE(o.dialog.RunMode(), 1);
        QVERIFY(!o.ui->normalRunButton->isChecked());
        o.ui->timingRunButton->click();  // already chosen: stays chosen
        QVERIFY(o.ui->timingRunButton->isChecked());
        o.ui->normalRunButton->click();
        QCOMPARE(o.dialog.RunMode(), 0);
        // Losing every timing input while a timing run is chosen.
        o.ui->timingRunButton->click();
        // Called directly on the open dialog, to show that the run mode drops from 1 to 0 without
        // a new InitDialog.
        o.dialog.EnableModes(0);
        QCOMPARE(o.dialog.RunMode(), 0);
    }
};

QTEST_MAIN(TestExperimentMode)
#include "tst_experimentmode.moc"
