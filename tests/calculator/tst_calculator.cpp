/*
 * Opens real calculator windows in a workspace and drives them as a user would, clicking keys by
 * object name and reading the expression and answer lines back. Every test gets its own workspace
 * from init(), and cleanup() deletes it again, so nothing typed in one test reaches the next. The
 * tests cover key insertion, typing limits, answer and error texts, the result kept after a
 * failure, and the angle mode held by each window.
 */
#include "App/Window/WorkspaceBase.h"
#include "Gui/Calculator/Calculator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
// A calculator set up in a workspace, as the workspace manager opens one.
CCalculator* OpenCalculator(CWorkspaceBase& workspace)
{
    auto* calc = new CCalculator(&workspace);
    workspace.addSubWindow(calc);
    calc->SetupWindow();
    calc->show();
    return calc;
}

// The object names are the contract with the window, in exactly this spelling; findChild returns
// null for a name it does not find.
QLineEdit* Expression(CCalculator* calc) { return calc->findChild<QLineEdit*>(QStringLiteral("display_excercise")); }
QLineEdit* Answer(CCalculator* calc) { return calc->findChild<QLineEdit*>(QStringLiteral("display_answer")); }
void Click(CCalculator* calc, const char* name)
{
    // Looked up as QAbstractButton so that the radio buttons rb_radians and rb_degrees can be
    // clicked like the keys. A missing name fails the test with that name, but QVERIFY2 returns
    // only from this helper.
    auto* button = calc->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}
}  // namespace

class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each data row, so every row of
    // answers() starts with a fresh workspace.
    void init()
    {
        m_pWorkspace = new CWorkspaceBase;
        m_pWorkspace->resize(900, 500);
        m_pWorkspace->show();
    }
    // Runs after a failed test too, when a QVERIFY has already returned from the test early.
    void cleanup() { delete m_pWorkspace; }

    // An ordinary test despite its name: QtTest gives special treatment to init and cleanup, not
    // to setup.
    void setup()
    {
        CCalculator* calc = OpenCalculator(*m_pWorkspace);
        QCOMPARE(calc->windowTitle(), QStringLiteral("Calculator"));
        QVERIFY(calc->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(Answer(calc)->isReadOnly());
        QCOMPARE(calc->findChild<QPushButton*>(QStringLiteral("btn_back"))->text(), QStringLiteral("\u2190"));
        QCOMPARE(calc->findChild<QPushButton*>(QStringLiteral("btn_sqrt"))->text(), QStringLiteral("\u221a"));
        QVERIFY(calc->findChild<QRadioButton*>(QStringLiteral("rb_degrees"))->isChecked());
        // The search covers nested children, and radio buttons are not QPushButtons, so adding or
        // removing one push button changes this count.
        QCOMPARE(calc->findChildren<QPushButton*>().size(), 40);
    }

    // Keys insert at the cursor; a function key leaves the cursor inside its brackets.
    void keysInsertAtTheCursor()
    {
        CCalculator* calc = OpenCalculator(*m_pWorkspace);
        Click(calc, "btn_digit_2");
        Click(calc, "btn_multiply");
        Click(calc, "btn_sin");
        QCOMPARE(Expression(calc)->text(), QStringLiteral("2*SIN()"));
        // "2*SIN()" has seven characters; position 6 lies between the brackets, which is why the
        // next two digits give SIN(90).
        QCOMPARE(Expression(calc)->cursorPosition(), 6);
        Click(calc, "btn_digit_9");
        Click(calc, "btn_digit_0");
        QCOMPARE(Expression(calc)->text(), QStringLiteral("2*SIN(90)"));
        Click(calc, "btn_equal");
        QCOMPARE(Answer(calc)->text(), QStringLiteral("2"));

        // ")" leaves the cursor in front of it, "(" behind it.
        Click(calc, "btn_clear");
        // The cursor stays at 0, so the "(" clicked next lands in front of the ")" and the text
        // reads "()".
        Click(calc, "btn_rightBracket");
        QCOMPARE(Expression(calc)->cursorPosition(), 0);
        Click(calc, "btn_leftBracket");
        QCOMPARE(Expression(calc)->text(), QStringLiteral("()"));
        QCOMPARE(Expression(calc)->cursorPosition(), 1);
    }

    void backAndClear()
    {
        CCalculator* calc = OpenCalculator(*m_pWorkspace);
        Expression(calc)->setText(QStringLiteral("123"));
        // With the cursor put at the front, the back key must still take the last character: "123"
        // becomes "12". The old answer stays until clear.
        Expression(calc)->setCursorPosition(0);
        Click(calc, "btn_equal");
        QCOMPARE(Answer(calc)->text(), QStringLiteral("123"));
        Click(calc, "btn_back");
        QCOMPARE(Expression(calc)->text(), QStringLiteral("12"));
        QCOMPARE(Answer(calc)->text(), QStringLiteral("123"));
        Click(calc, "btn_clear");
        QVERIFY(Expression(calc)->text().isEmpty());
        QVERIFY(Answer(calc)->text().isEmpty());
        Click(calc, "btn_back");
        QVERIFY(Expression(calc)->text().isEmpty());
    }

    // The line refuses what the evaluator does not read; the keys are not filtered.
    void typingIsFiltered()
    {
        CCalculator* calc = OpenCalculator(*m_pWorkspace);
        QLineEdit* line = Expression(calc);
        line->setFocus();
        // The space, the underscore and the comma are refused one by one while the other keys
        // pass, leaving "1+23".
        QTest::keyClicks(line, QStringLiteral("1 +_2,3"));
        QCOMPARE(line->text(), QStringLiteral("1+23"));
        line->clear();
        QTest::keyClicks(line, QString(256, QLatin1Char('9')));
        QCOMPARE(line->text().size(), 255);
        // Typing stopped at 255 characters, yet ten key clicks still go in: 255 + 10 = 265.
        for (int i = 0; i < 10; ++i)
            Click(calc, "btn_digit_1");
        QCOMPARE(line->text().size(), 265);
        // Enter evaluates too.
        line->setText(QStringLiteral("1/3"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(Answer(calc)->text(), QStringLiteral("0.3333333333"));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "" << "Missing Operand";
        QTest::newRow("1/3") << "1/3" << "0.3333333333";
        QTest::newRow("FACT(5)") << "FACT(5)" << "120";
        QTest::newRow("TAN(90)") << "TAN(90)" << "1.633123935e+16";
        QTest::newRow("FOO(1)") << "FOO(1)" << "Unknown Function";
        // 600 * 2 + 1 = 1201 characters. They are set as text, not typed, so the typing limit of
        // 255 does not cut them and the refusal comes from the evaluation.
        QTest::newRow("long") << QStringLiteral("1+").repeated(600) + QStringLiteral("1") << "Expression too long";
        QTest::newRow("tiny") << "0.00000000001" << "1e-11";
    }
    void answers()
    {
        QFETCH(QString, expression);
        QFETCH(QString, answer);
        CCalculator* calc = OpenCalculator(*m_pWorkspace);
        Expression(calc)->setText(expression);
        Click(calc, "btn_equal");
        QCOMPARE(Answer(calc)->text(), answer);
        // The expression stays for correction.
        QCOMPARE(Expression(calc)->text(), expression);
    }

    void resultKeepsTheLastValue()
    {
        CCalculator* calc = OpenCalculator(*m_pWorkspace);
        CalcResult r = calc->EvaluateExpression(QStringLiteral("2+2"));
        QVERIFY(r.ok);
        QCOMPARE(r.value, 4.0);
        r = calc->EvaluateExpression(QStringLiteral("1/0"));
        QVERIFY(!r.ok);
        // A failed evaluation leaves the last good value, 4, in the result, so callers must look
        // at ok before using value.
        QCOMPARE(r.value, 4.0);
        QCOMPARE(r.message, QStringLiteral("Overflow"));
        QCOMPARE(calc->ErrorText(-18), QStringLiteral("NaN"));
        QCOMPARE(calc->ErrorText(0), QString());
        QCOMPARE(calc->ErrorText(-25), QString());
    }

    // Each window computes in the angle mode its own buttons show, whatever
    // other calculators were opened or switched since.
    void angleModePerWindow()
    {
        CCalculator* first = OpenCalculator(*m_pWorkspace);
        Click(first, "rb_radians");
        Expression(first)->setText(QStringLiteral("SIN(90)"));
        Click(first, "btn_equal");
        QCOMPARE(Answer(first)->text(), QStringLiteral("0.8939966636"));

        CCalculator* second = OpenCalculator(*m_pWorkspace);
        Expression(second)->setText(QStringLiteral("SIN(90)"));
        Click(second, "btn_equal");
        QCOMPARE(Answer(second)->text(), QStringLiteral("1"));
        // Evaluated again after the second window worked in degrees: a mode shared between windows
        // would turn this answer into 1.
        Click(first, "btn_equal");
        QCOMPARE(Answer(first)->text(), QStringLiteral("0.8939966636"));

        Click(first, "rb_degrees");
        Click(first, "btn_equal");
        QCOMPARE(Answer(first)->text(), QStringLiteral("1"));
    }

private:
    CWorkspaceBase* m_pWorkspace = nullptr;
};

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
