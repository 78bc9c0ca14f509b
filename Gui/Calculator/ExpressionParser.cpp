/*
 * Evaluates calculator expressions by shrinking their text step by step. Evaluate refuses overlong
 * input, has ScanStructure check the typed text once, then works from the inside out: EvaluateFlat
 * computes a bracket's content, ApplyFunction applies a name in front of it, and WriteValue turns
 * the value back into text. Tokenize runs again after each rewrite, because the positions in Lists
 * hold only for the text they were read from. Failures travel as negative codes that Message
 * translates into text. The angle mode m_bRadians outlives a call and is common to the users of
 * the Shared instance.
 */
#include "Gui/Calculator/ExpressionParser.h"

#include <QVector>
#include <QtGlobal>

#include <cmath>

namespace {
// Shown through CCalculator::tr: the English text is the translation key.
const char* const s_MessageTexts[CExpressionParser::MessageCount] = {
    QT_TRANSLATE_NOOP("CCalculator", "Unknown Error"),
    QT_TRANSLATE_NOOP("CCalculator", "Invalid opperand"),
    QT_TRANSLATE_NOOP("CCalculator", "Unknown Operator"),
    QT_TRANSLATE_NOOP("CCalculator", "Unknown Function"),
    QT_TRANSLATE_NOOP("CCalculator", "Missing Bracket"),
    QT_TRANSLATE_NOOP("CCalculator", "Unclosed Bracket"),
    QT_TRANSLATE_NOOP("CCalculator", "Missing Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "Missing Opperand"),
    QT_TRANSLATE_NOOP("CCalculator", "Missing Operation"),
    QT_TRANSLATE_NOOP("CCalculator", "Missing Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "Function Missing Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "Function Missing Bracket"),
    QT_TRANSLATE_NOOP("CCalculator", "Factorial Invalid Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "SQRT Invalid Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "LN Invalid Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "LOG Invalid Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "INVERSE Invalid Operand"),
    QT_TRANSLATE_NOOP("CCalculator", "Overflow"),
    QT_TRANSLATE_NOOP("CCalculator", "NaN"),
    QT_TRANSLATE_NOOP("CCalculator", "Expression too long"),
};

// FunctionIndex returns a position in this table and ApplyFunction reads it as a Function value,
// so the table and the enum must keep the same order.
const char* const s_FunctionNames[] = {
    "ABS",  "SQRT", "FACT", "LN",   "LOG",     "EXP",     "SIN",     "COS",
    "TAN",  "ARCSIN", "ARCCOS", "ARCTAN", "RAD", "DEG",   "SINH",    "COSH",
    "TANH", "ARCSINH", "ARCCOSH", "ARCTANH", "INT", "INVERSE",
};

enum Function { Abs, Sqrt, Fact, Ln, Log, Exp, Sin, Cos, Tan, ArcSin, ArcCos, ArcTan, Rad, Deg,
                Sinh, Cosh, Tanh, ArcSinh, ArcCosh, ArcTanh, Int, Inverse };
// The values are positions in m_Operators, which Init fills in the order + - * / ^.
enum Operator { Add, Subtract, Multiply, Divide, Power };

constexpr double DegreesToRadians = 0.017453292519943295;
constexpr double RadiansToDegrees = 57.29577951308232;

// Kinds of the elements the structure check walks over.
enum Element { None, Number, OperatorElement, FunctionElement, Open, Close };

bool IsSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// A result that is not a finite number ends the evaluation.
int ResultCode(double v)
{
    if (std::isnan(v))
        return CExpressionParser::NotANumber;
    if (std::isinf(v))
        return CExpressionParser::Overflow;
    return CExpressionParser::Ok;
}

// Both ways of carrying a sign can meet: after FoldLeadingMinus the value itself may be negative,
// and a marker then cancels it, so "-3_" counts as 3.
double Signed(const ExprOperand& op) { return op.negative ? -op.value : op.value; }

// The product of 1 to n itself: exact as far as a double holds it, and it
// stops as soon as it overflows instead of running on to n.
double Factorial(double n)
{
    // Stays 1 for 0 and 1. 170! still fits a double; 171! becomes infinite, ends the loop and is
    // reported as Overflow by ResultCode.
    double v = 1.0;
    for (double i = 2; i <= n && std::isfinite(v); ++i)
        v *= i;
    return v;
}

// A function outside its domain fails with its own code instead of a value.
template <typename F>
double Guarded(bool outside, int failure, F f, int* code)
{
    // On success *code is left untouched, so the caller must have set it to Ok before.
    if (outside) {
        *code = failure;
        return 0.0;
    }
    return f();
}
}  // namespace

void CExpressionParser::Lists::Clear()
{
    open.clear();
    close.clear();
    operands.clear();
    tokens.clear();
}

CExpressionParser::CExpressionParser() { Init(); }

CExpressionParser* CExpressionParser::Shared()
{
    // Made on the first call and never deleted, so the pointer stays usable until the program
    // ends.
    static CExpressionParser* s_pInstance = new CExpressionParser;
    return s_pInstance;
}

// A repeated call rebuilds the tables instead of appending to them, and puts the angle mode back
// to degrees.
void CExpressionParser::Init()
{
    m_Operators = QStringList{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                              QStringLiteral("/"), QStringLiteral("^")};
    m_FunctionNames.clear();
    for (const char* name : s_FunctionNames)
        m_FunctionNames << QString::fromLatin1(name);
    for (int i = 0; i < MessageCount; ++i)
        m_Messages[i] = QString::fromLatin1(s_MessageTexts[i]);
    m_bRadians = false;
}

QString CExpressionParser::Message(int code) const
{
    // A code is the negated table position: -4 reads entry 4, "Missing Bracket". Ok, positive
    // codes and codes from -20 down give an empty string.
    if (code < 0 && code > -MessageCount)
        return m_Messages[-code];
    return QString();
}

QString CExpressionParser::WriteValue(double v)
{
    // A negative value keeps its sign in the marker, so that the operator in
    // front of it is not read as a subtraction; zero never carries a sign.
    if (v < 0)
        return QString::number(-v, 'f', 10) + QLatin1Char('_');
    return QString::number(v == 0 ? 0.0 : v, 'f', 10);
}

int CExpressionParser::EndOfNumber(const QString& text, int first)
{
    int i = first;
    while (i < text.size() && (text.at(i).isDigit() || text.at(i) == QLatin1Char('.')))
        ++i;
    return i;
}

int CExpressionParser::EndOfName(const QString& text, int first)
{
    int i = first;
    while (i < text.size() && text.at(i).isLetter())
        ++i;
    return i;
}

int CExpressionParser::OperatorIndex(const QString& text) const { return m_Operators.indexOf(text); }

int CExpressionParser::FunctionIndex(const QString& text) const
{
    for (int i = 0; i < m_FunctionNames.size(); ++i)
        if (text.compare(m_FunctionNames.at(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Sorts the text into the four lists from left to right and simplifies runs of signs in the text
// itself: "5--3" becomes "5+3", "5+-3" becomes "5-3" and "--5" becomes "5". Callers must go on
// with the changed text, since the positions refer to it. After a failure the lists are only
// partly filled.
int CExpressionParser::Tokenize(QString& text, Lists& lists, bool markersAllowed) const
{
    lists.Clear();
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('_')) {
            // Only the rewriting puts a marker, right behind a number.
            if (!markersAllowed || lists.operands.isEmpty() || lists.operands.last().last != i - 1
                || lists.operands.last().negative)
                return UnknownOperator;
            // The marker is not counted in last, so the true end of a negative operand is last +
            // 1.
            lists.operands.last().negative = true;
            ++i;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            (c == QLatin1Char('(') ? lists.open : lists.close).append(i);
            ++i;
        } else if (c.isDigit()) {
            // A number has to begin with a digit; ".5" falls through to the operator branch and
            // ends as UnknownOperator.
            const int end = EndOfNumber(text, i);
            ExprOperand op;
            op.start = i;
            op.last = end - 1;
            op.text = text.mid(i, end - i);
            bool ok = false;
            op.value = op.text.toDouble(&ok);
            if (!ok || !std::isfinite(op.value))
                return InvalidOperand;
            lists.operands.append(op);
            i = end;
        } else if (c.isLetter()) {
            const int end = EndOfName(text, i);
            ExprToken t;
            t.start = i;
            t.last = end - 1;
            t.text = text.mid(i, end - i);
            t.function = true;
            if (FunctionIndex(t.text) < 0)
                return UnknownFunction;
            lists.tokens.append(t);
            i = end;
        } else {
            if (OperatorIndex(QString(c)) < 0)
                return UnknownOperator;
            // Only "+" and "-" in front start a run. In 2*-3 the minus becomes a token of its own
            // and ScanStructure refuses two operators in a row; 2*(-3) is accepted.
            const bool afterSign = i > 0 && IsSign(text.at(i - 1));
            if (afterSign && c == QLatin1Char('+')) {
                // i stays where it is, because the next character has moved into this place.
                text.remove(i, 1);
            } else if (afterSign && c == QLatin1Char('-')) {
                // A run of signs collapses into one: the new "-" merges with
                // the sign token in front of it.
                if (lists.tokens.isEmpty() || lists.tokens.last().start != i - 1)
                    return UnknownOperator;
                ExprToken& prev = lists.tokens.last();
                if (prev.text == QLatin1String("-") && prev.start == 0) {
                    // Merging two leading minus signs into "+" would leave a plus at the start,
                    // which ScanStructure refuses, so both go and the scan starts over.
                    text.remove(0, 2);
                    lists.Clear();
                    i = 0;
                } else {
                    const QChar merged = prev.text == QLatin1String("-") ? QLatin1Char('+') : QLatin1Char('-');
                    prev.text = QString(merged);
                    text[prev.start] = merged;
                    text.remove(i, 1);
                }
            } else {
                ExprToken t;
                t.start = t.last = i;
                t.text = QString(c);
                lists.tokens.append(t);
                ++i;
            }
        }
    }
    return Ok;
}

// Both lists are ascending, so the brackets nest properly exactly when the counts match and each
// i-th close lies behind the i-th open. For ")(" the close is at 0 and the open at 1, which gives
// UnclosedBracket.
int CExpressionParser::CheckBrackets(const QList<int>& open, const QList<int>& close)
{
    if (open.size() != close.size())
        return MissingBracket;
    for (int i = close.size() - 1; i >= 0; --i)
        if (close.at(i) <= open.at(i))
            return UnclosedBracket;
    return Ok;
}

// Checks the typed text before anything is computed. Markers are forbidden in this scan, so a
// typed "_" cannot pass for the sign of a value.
int CExpressionParser::ScanStructure(QString& text, Lists& lists) const
{
    if (int code = Tokenize(text, lists, false))
        return code;
    if (!lists.tokens.isEmpty()) {
        const ExprToken& first = lists.tokens.first();
        if (first.start == 0 && !first.function && first.text != QLatin1String("-"))
            return MissingOpperand;
    }
    if (int code = CheckBrackets(lists.open, lists.close))
        return code;

    // The element starting at each position, and where it ends.
    const int n = text.size();
    QVector<Element> kind(n, None);
    QVector<int> last(n, -1);
    QVector<bool> minus(n, false);
    for (const ExprOperand& op : lists.operands) {
        kind[op.start] = Number;
        last[op.start] = op.last;
    }
    for (const ExprToken& t : lists.tokens) {
        kind[t.start] = t.function ? FunctionElement : OperatorElement;
        last[t.start] = t.last;
        minus[t.start] = t.text == QLatin1String("-");
    }
    for (int p : lists.open) {
        kind[p] = Open;
        last[p] = p;
    }
    for (int p : lists.close) {
        kind[p] = Close;
        last[p] = p;
    }

    // Jumps from element to element and judges each one by its right neighbour: in 2(3) the number
    // meets an open bracket and an operator is missing.
    int pos = -1;
    while (pos < n - 1) {
        const int at = pos + 1;
        const Element e = kind.at(at);
        if (e == None)
            break;
        const int after = last.at(at) + 1;
        const Element next = after < n ? kind.at(after) : None;
        switch (e) {
        case Number:
            if (next == FunctionElement || next == Open)
                return MissingOperation;
            break;
        case OperatorElement:
            if (next == None || next == OperatorElement)
                return MissingOpperand;
            break;
        case FunctionElement:
            // A name at the very end passes here; "SIN" alone fails later in EvaluateFlat, which
            // finds no operand.
            if (next != None && next != Open)
                return FunctionMissingBracket;
            break;
        case Open:
            if (next == None)
                return MissingBracket;
            // A minus may follow an open bracket as a sign, as in (-3); another operator there
            // would lack its left operand.
            if (next == Close || (next == OperatorElement && !minus.at(after)))
                return MissingOpperand;
            break;
        case Close:
            // Two values side by side, ")(" included, lack an operator.
            if (next == Number || next == FunctionElement || next == Open)
                return MissingOperation;
            break;
        case None:
            break;
        }
        pos = last.at(at);
    }
    return Ok;
}

double CExpressionParser::Evaluate(QString expression, int* code)
{
    int c = Ok;
    double result = 0.0;
    Lists lists;
    // The limit covers the input only; the text may grow past it when values are written back with
    // ten decimals.
    if (expression.size() > MaxExpressionLength) {
        c = ExpressionTooLong;
    } else {
        c = ScanStructure(expression, lists);
        // The first closing bracket and the last opening one before it enclose text without
        // brackets, as EvaluateFlat needs. Each round removes one pair, so the loop comes to an
        // end.
        while (c == Ok && !lists.open.isEmpty() && !lists.close.isEmpty()) {
            const int close = lists.close.first();
            int open = -1;
            for (int p : lists.open)
                if (p < close)
                    open = p;
            if (open < 0) {
                c = UnclosedBracket;
                break;
            }
            double v = EvaluateFlat(expression.mid(open + 1, close - open - 1), &c);
            if (c != Ok)
                break;
            int start = open;
            for (const ExprToken& t : lists.tokens) {
                if (t.last == open - 1 && t.function) {
                    const int k = FunctionIndex(t.text);
                    if (k >= 0) {
                        v = ApplyFunction(k, v, &c);
                        start = t.start;
                    }
                    break;
                }
            }
            if (c != Ok)
                break;
            // The function name goes together with its brackets: in 2+SIN(30), in degrees,
            // positions 2 to 8 are replaced and the text becomes 2+0.5000000000.
            expression.replace(start, close - start + 1, WriteValue(v));
            // The replacement moved what follows it, so the lists are rebuilt. Markers are allowed
            // from here on, because WriteValue may have put one.
            c = Tokenize(expression, lists, true);
        }
        if (c == Ok)
            result = EvaluateFlat(expression, &c);
    }
    if (c == Ok)
        c = ResultCode(result);
    *code = c;
    if (c != Ok)
        return 0.0;
    // Turns a negative zero into a plain one, since both compare equal to 0.
    return result == 0 ? 0.0 : result;
}

// Computes text without brackets on its own copy. One level after the other rewrites it: 2+3*4
// becomes 2+12.0000000000 and then 14.
double CExpressionParser::EvaluateFlat(QString text, int* code) const
{
    Lists lists;
    *code = Tokenize(text, lists, true);
    if (*code != Ok)
        return 0.0;
    if (lists.operands.isEmpty()) {
        *code = MissingOperand;
        return 0.0;
    }
    if (lists.tokens.isEmpty()) {
        if (lists.operands.size() > 1) {
            *code = MissingOperation;
            return 0.0;
        }
        return Signed(lists.operands.first());
    }
    if (lists.operands.size() == 1) {
        // A single value with a sign in front: "-5", or "-3.0000000000_", which is what -(-3)
        // turns into and which gives 3.
        if (lists.tokens.size() == 1 && text.startsWith(QLatin1Char('-')))
            return -Signed(lists.operands.first());
        *code = MissingOpperand;
        return 0.0;
    }
    // The order is the precedence. A leading minus waits for the additive level, so -2^2 is -4,
    // while (-2)^2 is 4.
    const int levels[3][2] = {{Power, Power}, {Multiply, Divide}, {Add, Subtract}};
    for (const auto& level : levels) {
        *code = ApplyOperatorLevel(level[0], level[1], text, lists);
        if (*code != Ok)
            return 0.0;
    }
    if (!lists.tokens.isEmpty()) {
        *code = MissingOpperand;
        return 0.0;
    }
    if (lists.operands.size() != 1) {
        *code = lists.operands.isEmpty() ? MissingOperand : MissingOperation;
        return 0.0;
    }
    // A sign folded at the additive level exists only in the lists, so the result is read from
    // them and not from the text.
    return Signed(lists.operands.first());
}

// Makes a leading minus part of the first operand, so that -4+1 is computed as (-4)+1. Without
// such a sign nothing changes and the result is true. Another Tokenize of the text would lose the
// sign, so the folded lists must be used before the next scan.
bool CExpressionParser::FoldLeadingMinus(QString& text, Lists& lists)
{
    if (!text.startsWith(QLatin1Char('-')))
        return true;
    if (lists.operands.isEmpty() || lists.tokens.isEmpty())
        return false;
    // The sign moves into the value; the digits stay unsigned in the text.
    lists.operands.first().value = -lists.operands.first().value;
    lists.tokens.removeFirst();
    text.remove(0, 1);
    for (ExprOperand& op : lists.operands) {
        --op.start;
        --op.last;
    }
    for (ExprToken& t : lists.tokens) {
        --t.start;
        --t.last;
    }
    return true;
}

// Applies operators a and b until neither is left, leftmost first, so equal rank groups from the
// left: 10-4-3 is 3 and 2^3^2 is 64.
int CExpressionParser::ApplyOperatorLevel(int a, int b, QString& text, Lists& lists) const
{
    const bool additive = a == Add;
    if (int code = Tokenize(text, lists, true))
        return code;
    if (additive && !FoldLeadingMinus(text, lists))
        return MissingOpperand;
    for (;;) {
        int t = -1;
        int op = -1;
        for (const ExprToken& token : lists.tokens) {
            if (token.function)
                continue;
            const int k = OperatorIndex(token.text);
            if (k == a || k == b) {
                t = token.start;
                op = k;
                break;
            }
        }
        if (t < 0)
            return Ok;
        if (lists.operands.size() < 2)
            return MissingOpperand;
        int left = -1;
        for (int i = 0; i + 1 < lists.operands.size(); ++i) {
            const ExprOperand& o = lists.operands.at(i);
            // In "2.0000000000_^2" the digits end at 11, the marker is at 12 and the operator at
            // 13, hence t - 2 for a negative operand.
            if (o.last == (o.negative ? t - 2 : t - 1)) {
                left = i;
                break;
            }
        }
        if (left < 0)
            return MissingOpperand;
        // These references point into lists and hold only until Tokenize rebuilds it below.
        const ExprOperand& l = lists.operands.at(left);
        const ExprOperand& r = lists.operands.at(left + 1);
        if (r.start != t + 1)
            return MissingOpperand;
        const double x = Signed(l);
        const double y = Signed(r);
        double v = 0.0;
        switch (op) {
        case Add: v = x + y; break;
        case Subtract: v = x - y; break;
        case Multiply: v = x * y; break;
        case Divide: v = x / y; break;
        default: v = std::pow(x, y); break;
        }
        // Division by zero is caught here: 1/0 is infinite and gives Overflow, 0/0 gives
        // NotANumber.
        if (int code = ResultCode(v))
            return code;
        // The right operand's marker has to go too; left behind, it would be read as the sign of
        // the result.
        const int end = r.last + (r.negative ? 1 : 0);
        text.replace(l.start, end - l.start + 1, WriteValue(v));
        if (int code = Tokenize(text, lists, true))
            return code;
        if (additive && !FoldLeadingMinus(text, lists))
            return MissingOpperand;
    }
}

double CExpressionParser::ApplyFunction(int k, double x, int* code) const
{
    *code = Ok;
    // Only sine, cosine, tangent and their inverses follow the angle mode; the hyperbolic
    // functions do not.
    const double angleIn = m_bRadians ? 1.0 : DegreesToRadians;
    const double angleOut = m_bRadians ? 1.0 : RadiansToDegrees;
    double v = 0.0;
    switch (k) {
    case Abs: v = std::fabs(x); break;
    case Sqrt: v = Guarded(x < 0, SqrtInvalidOperand, [x] { return std::sqrt(x); }, code); break;
    case Fact:
        v = Guarded(x < 0 || x > 2147483647.0 || std::floor(x) != x, FactorialInvalidOperand,
                    [x] { return Factorial(x); }, code);
        break;
    // Zero passes this check and the one for LOG: its logarithm is minus infinity, which
    // ResultCode reports as Overflow.
    case Ln: v = Guarded(x < 0, LnInvalidOperand, [x] { return std::log(x); }, code); break;
    case Log: v = Guarded(x < 0, LogInvalidOperand, [x] { return std::log10(x); }, code); break;
    case Exp: v = std::exp(x); break;
    case Sin: v = std::sin(x * angleIn); break;
    case Cos: v = std::cos(x * angleIn); break;
    case Tan: v = std::tan(x * angleIn); break;
    // The inverse functions have no domain check here: ARCSIN(2) yields NaN and ends as
    // NotANumber.
    case ArcSin: v = std::asin(x) * angleOut; break;
    case ArcCos: v = std::acos(x) * angleOut; break;
    case ArcTan: v = std::atan(x) * angleOut; break;
    // RAD takes radians and returns degrees, DEG does the reverse, both whatever the angle mode:
    // RAD(1) is about 57.3.
    case Rad: v = x * RadiansToDegrees; break;
    case Deg: v = x * DegreesToRadians; break;
    case Sinh: v = std::sinh(x); break;
    case Cosh: v = std::cosh(x); break;
    case Tanh: v = std::tanh(x); break;
    case ArcSinh: v = std::asinh(x); break;
    case ArcCosh: v = std::acosh(x); break;
    case ArcTanh: v = std::atanh(x); break;
    case Int: v = std::trunc(x); break;
    case Inverse: v = Guarded(x == 0, InverseInvalidOperand, [x] { return 1.0 / x; }, code); break;
    default: *code = UnknownFunction; break;
    }
    // A code set by Guarded or the default case must survive, so the value is examined only while
    // the code is still Ok.
    if (*code == Ok)
        *code = ResultCode(v);
    return *code == Ok ? v : 0.0;
}
