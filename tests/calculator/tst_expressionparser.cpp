/*
 * Checks the expression evaluator on its own, without a window. Most tests are tables of
 * expressions, each evaluated by a fresh parser that returns a value and writes a code through a
 * pointer, 0 meaning success. Separate tests pin the radian mode, the length limit and the message
 * texts. The last two feed random texts and stored seeds to the fuzz entry point, one call per
 * text.
 */
#include "Gui/Calculator/ExpressionParser.h"
#include "fuzz/ExpressionFuzz.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {
// Expected outcome of one expression: a value (code 0) or a failure code.
struct Outcome {
    double value;
    int code;
};
Outcome Value(double v) { return {v, 0}; }
// A failure row expects the value 0.0 as well as the code, so evaluate() also pins what is
// returned on error.
Outcome Fails(int code) { return {0.0, code}; }
}  // namespace
// Lets an Outcome travel through a test data column; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

class TestExpressionParser : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with its _data twin by name: the twin fills the table, then the slot
    // runs once for each row.
    void evaluate_data();
    void evaluate();
    void factorialExact_data();
    void factorialExact();
    void radians_data();
    void radians();
    void lengthLimit();
    void messages();
    void randomTextsStaySound();
    void corpusReplay();

private:
    // The expression doubles as the row's name in the test log. It is decoded as UTF-8, which the
    // escaped rows at the end of the table depend on.
    static void Row(const char* expression, Outcome expected)
    {
        QTest::newRow(expression) << QString::fromUtf8(expression) << expected;
    }
};

void TestExpressionParser::evaluate_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<Outcome>("expected");
    using P = CExpressionParser;

    // Operator levels, grouping and the ten-decimal text in between.
    Row("2+3*4", Value(14));
    // Powers group from the left: (2^3)^2 = 8^2 = 64, where grouping from the right would give 2^9
    // = 512.
    Row("2^3^2", Value(64));
    // The power binds tighter than a leading minus, so this is -(2^2); the brackets in the next
    // row make the sign part of the base.
    Row("-2^2", Value(-4));
    Row("(-2)^2", Value(4));
    Row("10-4+2", Value(8));
    Row("8/2/2", Value(2));
    Row("1/3", Value(0.3333333333));
    Row("2/3", Value(0.6666666667));
    // 1/3 goes on as 0.3333333333, and three times that is 0.9999999999, not 1.
    Row("1/3*3", Value(0.9999999999));
    Row("0.00000000001", Value(1e-11));
    // The number has eleven decimals. Alone, as in the row above, it keeps its value; once an
    // operation is applied, ten decimals leave 0.
    Row("0.00000000001*1", Value(0));
    Row("1.", Value(1));
    // Functions, degree mode.
    Row("sin(30)", Value(0.5));
    Row("SIN(COS(0))", Value(0.0174524064));
    // Finite because 90 degrees has no exact value in radians as a double, so the tangent is huge
    // but not infinite.
    Row("TAN(90)", Value(16331239353195370.0));
    Row("sin(90)", Value(1));
    Row("Sin(90)", Value(1));
    Row("SIN(90)", Value(1));
    Row("ARCSIN(1)", Value(90));
    Row("ARCTAN(1)", Value(45));
    // RAD takes radians and gives degrees; DEG goes the other way, 180 to pi.
    Row("RAD(1)", Value(57.2957795131));
    Row("DEG(180)", Value(3.1415926536));
    Row("FACT(5)", Value(120));
    // INT cuts toward zero, so -2.7 gives -2 and not -3. The next row lies above 2147483647, so a
    // 32-bit integer could not hold its result.
    Row("INT(-2.7)", Value(-2));
    Row("INT(3000000000.7)", Value(3000000000.0));
    Row("ABS(0-2.5)", Value(2.5));
    Row("ABS(2.5)", Value(2.5));
    Row("INVERSE(4)", Value(0.25));
    Row("SQRT(2)", Value(1.4142135624));
    Row("LN(1)", Value(0));
    Row("LOG(1000)", Value(3));
    Row("EXP(1)", Value(2.7182818285));
    Row("SINH(0)+COSH(0)+TANH(0)", Value(1));
    Row("ARCSINH(0)+ARCCOSH(1)+ARCTANH(0)", Value(0));
    // Sign folding.
    Row("--5", Value(5));
    Row("---5", Value(-5));
    Row("5--3", Value(8));
    Row("5-+3", Value(2));
    Row("5+-3", Value(2));
    // The two minuses cancel and the plus changes nothing: 5+3 = 8.
    Row("5-+-3", Value(8));
    Row("-(-3)", Value(3));
    Row("2-(0-3)", Value(5));
    // A negative bracket result is accepted after "*", although the typed form 2*-3 is refused
    // further down.
    Row("2*(0-3)*4", Value(-24));
    Row("1-(0-2)*3", Value(7));
    Row("2^(0-1)", Value(0.5));
    Row("-(0-2)^3", Value(8));
    // Negative powers keep their sign in the marker.
    Row("2*(0-3)^3", Value(-54));
    Row("8/(0-2)^3", Value(-1));
    // Left grouping with a negative base: (-2)^3 = -8, then (-8)^2 = 64.
    Row("(0-2)^3^2", Value(64));
    Row("(0-2)^3+1", Value(-7));
    // A negative zero is zero.
    Row("2*(0*(0-1))", Value(0));
    Row("(0-0.00000000001)*1", Value(0));
    // Failures.
    Row("pi", Fails(P::UnknownFunction));
    Row("e", Fails(P::UnknownFunction));
    Row("FOO(1)", Fails(P::UnknownFunction));
    // A number needs a digit before its point, while "1." with nothing after it is accepted above.
    Row(".5", Fails(P::UnknownOperator));
    Row("2 3", Fails(P::UnknownOperator));
    Row("2,3", Fails(P::UnknownOperator));
    Row("1.2.3", Fails(P::InvalidOperand));
    Row("+5", Fails(P::MissingOpperand));
    Row("++5", Fails(P::MissingOpperand));
    Row("(--5)", Fails(P::MissingOpperand));
    // MissingOperand and MissingOpperand are two different codes one letter apart: empty text
    // gives the first, a lone "-" the second.
    Row("", Fails(P::MissingOperand));
    Row("(-)", Fails(P::MissingOperand));
    Row("SIN", Fails(P::MissingOperand));
    Row("-", Fails(P::MissingOpperand));
    Row("()", Fails(P::MissingOpperand));
    Row("2*-3", Fails(P::MissingOpperand));
    Row("2+", Fails(P::MissingOpperand));
    Row("2+SIN", Fails(P::MissingOpperand));
    Row("SIN30", Fails(P::FunctionMissingBracket));
    Row("(SIN)", Fails(P::FunctionMissingBracket));
    // Multiplication is never implied in these rows: a number or bracket directly beside a
    // function or another bracket is an error.
    Row("2SIN(30)", Fails(P::MissingOperation));
    Row("2(3)", Fails(P::MissingOperation));
    Row("(2)3", Fails(P::MissingOperation));
    Row("(2)(3)", Fails(P::MissingOperation));
    Row("(-2)(3)", Fails(P::MissingOperation));
    Row("((2)", Fails(P::MissingBracket));
    Row("(", Fails(P::MissingBracket));
    Row(")(", Fails(P::UnclosedBracket));
    // An infinite result counts as Overflow, as with LN(0) and ARCTANH(1), while an undefined one
    // such as 0/0 gives NotANumber.
    Row("1/0", Fails(P::Overflow));
    Row("LN(0)", Fails(P::Overflow));
    Row("EXP(1000)", Fails(P::Overflow));
    Row("ARCTANH(1)", Fails(P::Overflow));
    Row("10^300*10^300", Fails(P::Overflow));
    Row("0/0", Fails(P::NotANumber));
    Row("ARCSIN(2)", Fails(P::NotANumber));
    Row("ARCCOSH(0)", Fails(P::NotANumber));
    // Below zero LN has a code of its own; exactly zero is the Overflow row above.
    Row("LN(0-1)", Fails(P::LnInvalidOperand));
    Row("LN(-1)", Fails(P::LnInvalidOperand));
    Row("LOG(-1)", Fails(P::LogInvalidOperand));
    Row("SQRT(-1)", Fails(P::SqrtInvalidOperand));
    Row("INVERSE(0)", Fails(P::InverseInvalidOperand));
    Row("FACT(2.5)", Fails(P::FactorialInvalidOperand));
    Row("FACT(-1)", Fails(P::FactorialInvalidOperand));
    // One above the largest 32-bit signed integer, so the operand itself is refused. 2147483647
    // still passes that check and ends in Overflow, as does 171, whose factorial is the first too
    // large for a double.
    Row("FACT(2147483648)", Fails(P::FactorialInvalidOperand));
    Row("FACT(171)", Fails(P::Overflow));
    Row("FACT(2147483647)", Fails(P::Overflow));
    // The marker only comes from the rewriting; typed, it is refused.
    Row("_5", Fails(P::UnknownOperator));
    Row("5_", Fails(P::UnknownOperator));
    Row("5_+1", Fails(P::UnknownOperator));
    // Outside input: digits and letters of other scripts, overlong numbers.
    Row("\xd9\xa3+1", Fails(P::InvalidOperand));
    Row("\xc3\xa9(1)", Fails(P::UnknownFunction));
    Row("1\xe2\x80\x8b+1", Fails(P::UnknownOperator));
}

void TestExpressionParser::evaluate()
{
    QFETCH(QString, expression);
    QFETCH(Outcome, expected);
    CExpressionParser parser;
    // Preset to a value no row expects, so a parser that never writes the code fails the
    // comparison.
    int code = 1;
    const double v = parser.Evaluate(expression, &code);
    // The code is compared first because a failing QCOMPARE ends the test, and a wrong code says
    // more than the 0.0 that comes with it.
    QCOMPARE(code, expected.code);
    // QCOMPARE allows doubles a tiny relative difference, but against an expected 0 only zero
    // passes, so 1e-11 would fail the rows that must round away.
    QCOMPARE(v, expected.value);
}

void TestExpressionParser::factorialExact_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    double f = 1;
    // Up to 13 because 13! = 6227020800 is the first factorial that does not fit in 32 bits.
    for (int n = 0; n <= 13; ++n) {
        if (n > 1)
            f *= n;
        QTest::newRow(qPrintable(QStringLiteral("FACT(%1)").arg(n))) << n << f;
    }
    QTest::newRow("FACT(20)") << 20 << 2432902008176640000.0;
}

void TestExpressionParser::factorialExact()
{
    QFETCH(int, n);
    QFETCH(double, expected);
    CExpressionParser parser;
    int code = 1;
    QCOMPARE(parser.Evaluate(QStringLiteral("FACT(%1)").arg(n), &code), expected);
    QCOMPARE(code, 0);
    // The largest factorial a double holds still is a value.
    QVERIFY(parser.Evaluate(QStringLiteral("FACT(170)"), &code) > 7.25e306);
    QCOMPARE(code, 0);
}

void TestExpressionParser::radians_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("expected");
    QTest::newRow("SIN(90)") << "SIN(90)" << 0.8939966636;
    QTest::newRow("COS(0)") << "COS(0)" << 1.0;
    // Inverse functions follow the mode too: pi/4 here, against 45 in the degree table.
    QTest::newRow("ARCTAN(1)") << "ARCTAN(1)" << 0.7853981634;
    // RAD and DEG convert the same way in either mode.
    QTest::newRow("RAD(1)") << "RAD(1)" << 57.2957795131;
    QTest::newRow("DEG(180)") << "DEG(180)" << 3.1415926536;
}

void TestExpressionParser::radians()
{
    QFETCH(QString, expression);
    QFETCH(double, expected);
    CExpressionParser parser;
    parser.m_bRadians = true;
    int code = 1;
    QCOMPARE(parser.Evaluate(expression, &code), expected);
    QCOMPARE(code, 0);
    // Init() puts the parser back in degree mode, so radians have to be chosen after it, not
    // before.
    parser.Init();
    QVERIFY(!parser.m_bRadians);
}

void TestExpressionParser::lengthLimit()
{
    CExpressionParser parser;
    int code = 1;
    // 500 brackets around 1: reduced one at a time, no recursion.
    const QString nested = QString(500, QLatin1Char('(')) + QLatin1Char('1') + QString(500, QLatin1Char(')'));
    // 500 + 1 + 500 = 1001 characters, just inside the length limit.
    QCOMPARE(parser.Evaluate(nested, &code), 1.0);
    QCOMPARE(code, 0);
    // 1,024 characters are evaluated, 1,025 refused.
    const QString ones = QStringLiteral("+1").repeated(511);
    // Two digits plus 511 times "+1" make 2 + 1022 = 1024 characters, and 12 + 511 = 523. The
    // extra digit in "123" below is the one too many.
    QCOMPARE(parser.Evaluate(QStringLiteral("12") + ones, &code), 523.0);
    QCOMPARE(code, 0);
    QCOMPARE((QStringLiteral("12") + ones).size(), 1024);
    QCOMPARE(parser.Evaluate(QStringLiteral("123") + ones, &code), 0.0);
    QCOMPARE(code, int(CExpressionParser::ExpressionTooLong));
    // Long values written back make long texts (bench_calcnotes times them).
    const QString big = QStringLiteral("10^300") + QStringLiteral("+10^300").repeated(30);
    // The text passed in has only 6 + 30 * 7 = 216 characters, and 31 times 1e300 stays below the
    // double limit of about 1.8e308.
    QCOMPARE(parser.Evaluate(big, &code), 31e300);
    QCOMPARE(code, 0);
}

void TestExpressionParser::messages()
{
    CExpressionParser parser;
    // Texts are compared literally, spelling included, so rewording a message means changing it
    // here as well.
    QCOMPARE(parser.Message(-1), QStringLiteral("Invalid opperand"));
    QCOMPARE(parser.Message(-7), QStringLiteral("Missing Opperand"));
    QCOMPARE(parser.Message(-11), QStringLiteral("Function Missing Bracket"));
    QCOMPARE(parser.Message(-18), QStringLiteral("NaN"));
    QCOMPARE(parser.Message(-19), QStringLiteral("Expression too long"));
    // 0, -20 and 1 lie just outside the codes -1 to -19 and must give an empty text.
    QCOMPARE(parser.Message(0), QString());
    QCOMPARE(parser.Message(-20), QString());
    QCOMPARE(parser.Message(1), QString());
    QCOMPARE(CExpressionParser::Shared(), CExpressionParser::Shared());
}

void TestExpressionParser::randomTextsStaySound()
{
    // Texts over the evaluator's own alphabet reach its deeper paths far more
    // often than random bytes; every one must end soundly.
    static const char* const pieces[] = {"(", ")", "+", "-", "*", "/", "^", ".", "_", "0", "1", "2", "9",
                                         "0.5", "99999999", "SIN", "fact", "LN", "INVERSE", "ABS", "x", " "};
    // The fixed seed repeats the same 5000 texts on every run, so a failing round can be
    // reproduced.
    QRandomGenerator rng(21);
    for (int round = 0; round < 5000; ++round) {
        QByteArray text;
        // The upper bound is exclusive: 1 to 39 pieces of at most 8 characters, 312 in all, so the
        // length limit never cuts these texts off early.
        const int n = int(rng.bounded(1, 40));
        for (int i = 0; i < n; ++i)
            text += pieces[rng.bounded(int(sizeof(pieces) / sizeof(pieces[0])))];
        ExpressionFuzzOne(reinterpret_cast<const uint8_t*>(text.constData()), size_t(text.size()));
    }
}

void TestExpressionParser::corpusReplay()
{
    const QDir dir(QStringLiteral(SV_EXPRESSION_CORPUS));
    const QStringList seeds = dir.entryList(QDir::Files);
    // A missing or wrong directory lists no files, and the loop below would then pass without
    // testing anything.
    QVERIFY(seeds.size() >= 20);
    for (const QString& name : seeds) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // Every prefix of the short seeds, some of the long ones.
        const int step = data.size() <= 32 ? 1 : data.size() / 16;
        // Goes from the whole seed down. A 100-byte seed has step 6 and runs 17 lengths, 100, 94
        // and so on to 4; a seed of 33 bytes or more has a step of at least 2, so the loop always
        // ends.
        for (int n = data.size(); n >= 0; n -= step)
            ExpressionFuzzOne(reinterpret_cast<const uint8_t*>(data.constData()), size_t(n));
    }
}

// No widgets are used here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestExpressionParser)
#include "tst_expressionparser.moc"
