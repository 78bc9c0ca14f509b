/*
 * Runs a calculator window whose keys edit one line of text and whose answer comes from an
 * expression parser. The inserting keys go through InsertText, which keeps the cursor where typing
 * should go on. The equals key and Enter pass the whole line to EvaluateExpression, which sets the
 * angle mode, calls the parser and records the outcome in m_Result. The parser is one shared
 * object, so its mode is written anew before each evaluation. SetupWindow must run before the keys
 * respond, as it makes the connections and initialises the parser.
 */
#include "Gui/Calculator/Calculator.h"

#include "Gui/Calculator/ExpressionParser.h"
#include "ui_Calculator.h"

#include <QRegExpValidator>

namespace {
// The keys that insert text; each has its slot on_<name>_clicked.
const char* const s_InsertingKeys[] = {
    "btn_digit_0", "btn_digit_1", "btn_digit_2", "btn_digit_3", "btn_digit_4", "btn_digit_5",
    "btn_digit_6", "btn_digit_7", "btn_digit_8", "btn_digit_9", "btn_dot", "btn_add",
    "btn_subtract", "btn_multiply", "btn_divide", "btn_power", "btn_leftBracket", "btn_rightBracket",
    "btn_sqrt", "btn_int", "btn_ln", "btn_log", "btn_exp", "btn_factorial",
    "btn_inverse", "btn_sin", "btn_cos", "btn_tan", "btn_arcsin", "btn_arccos",
    "btnarctan", "btn_sinh", "btn_cosh", "btn_tanh", "btn_arcsinh", "btn_arccosh",
    "btn_arctanh",
};
}  // namespace

// The form is built on an inner widget that becomes the window's content. Signals are not
// connected to this class here; SetupWindow does that.
CCalculator::CCalculator(CWorkspaceBase* workspace, Qt::WindowFlags flags)
    : CSciventaWindow(workspace, flags), m_pUi(new Ui_CCalculator)
{
    auto* inner = new QWidget(this);
    m_pUi->setupUi(inner);
    setWidget(inner);
}

// Frees the struct of pointers; the widgets belong to the inner widget, a child of this window.
CCalculator::~CCalculator() { delete m_pUi; }

// Call it once after construction, since a second call would connect the keys twice and make each
// click insert its text twice. With WA_DeleteOnClose the window deletes itself when closed, so it
// must live on the heap and pointers to it end there.
void CCalculator::SetupWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/images/transperentIcon.png")));
    setWindowTitle(tr("Calculator"));

    m_pUi->display_excercise->clear();
    m_pUi->display_excercise->setAlignment(Qt::AlignRight);
    // The last hyphen in the brackets is a literal minus, and the caret is literal because it is
    // not first. Spaces and commas cannot be typed. An empty line matches too, so Enter still
    // emits returnPressed on it.
    m_pValidator = new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9()+*/^.-]{0,255}")), this);
    m_pUi->display_excercise->setValidator(m_pValidator);
    m_pUi->display_answer->setAlignment(Qt::AlignRight);
    m_pUi->display_answer->setReadOnly(true);

    m_pUi->btn_equal->setText(tr("="));
    m_pUi->btn_back->setText(QStringLiteral("\u2190"));
    m_pUi->btn_sqrt->setText(QStringLiteral("\u221a"));
    m_pUi->rb_degrees->setText(tr("Degrees"));
    m_pUi->rb_radians->setText(tr("Radians"));

    // Done before the keys are connected, so the parser is initialised by the time a click can
    // evaluate something.
    CExpressionParser::Shared()->Init();
    m_pUi->display_excercise->setFocus();

    // The form's connect-by-name ran on the inner widget: connect here.
    for (const char* name : s_InsertingKeys) {
        auto* button = findChild<QPushButton*>(QLatin1String(name));
        // Builds at run time the string that SLOT() would give; the leading 1 is the macro's mark
        // for a slot. "btn_sin" becomes "1on_btn_sin_clicked()". A key name must therefore match
        // both the form's object name and its slot, and a mismatch shows up as a failed connect at
        // run time, not as a build error.
        const QByteArray slot = QByteArray("1on_") + name + "_clicked()";
        connect(button, SIGNAL(clicked()), this, slot.constData());
    }
    connect(m_pUi->btn_back, SIGNAL(clicked()), this, SLOT(on_btn_back_clicked()));
    connect(m_pUi->btn_clear, SIGNAL(clicked()), this, SLOT(on_btn_clear_clicked()));
    connect(m_pUi->btn_equal, SIGNAL(clicked()), this, SLOT(on_btn_equal_clicked()));
    connect(m_pUi->display_excercise, SIGNAL(returnPressed()), this, SLOT(on_btn_equal_clicked()));
    connect(m_pUi->rb_radians, SIGNAL(clicked(bool)), this, SLOT(on_rb_radians_clicked(bool)));
    connect(m_pUi->rb_degrees, SIGNAL(clicked(bool)), this, SLOT(on_rb_degrees_clicked(bool)));
}

// Returns a copy of m_Result, which lives on between calls. A failure leaves the earlier value in
// place, and a success leaves the earlier message, so read ok first. After a result of 5, a
// failing expression gives ok false with value still 5.
CalcResult CCalculator::EvaluateExpression(const QString& expression)
{
    CExpressionParser* parser = CExpressionParser::Shared();
    // The angle mode is this window's own: another calculator opened or
    // switched since must not change what this one computes.
    parser->m_bRadians = m_pUi->rb_radians->isChecked();
    // Zero stands for success; another code is turned into text by ErrorText.
    int code = 0;
    const double value = parser->Evaluate(expression, &code);
    if (code == 0) {
        m_Result.value = value;
        m_Result.ok = true;
    } else {
        m_Result.ok = false;
        m_Result.message = ErrorText(code);
    }
    return m_Result;
}

QString CCalculator::ErrorText(int code) { return CExpressionParser::Shared()->Message(code); }

// Inserts at the cursor and does not replace a selection. With focus false the cursor stays at the
// end, where setText puts it.
void CCalculator::InsertText(const QString& text, bool focus)
{
    QLineEdit* line = m_pUi->display_excercise;
    // Read before setText, which moves the cursor.
    const int p = line->cursorPosition();
    QString expression = line->text();
    expression.insert(p, text);
    line->setText(expression);
    if (focus) {
        line->setFocus(Qt::OtherFocusReason);
        // Text ending in a bracket leaves the cursor just before it, ready for the argument.
        // "SIN()" inserted at position 2 of "1+" gives 2 + 5 - 1 = 6, between the brackets; "7"
        // gives 2 + 1 = 3.
        line->setCursorPosition(p + text.size() - (text.endsWith(QLatin1Char(')')) ? 1 : 0));
    }
}

void CCalculator::on_btn_digit_0_clicked() { InsertText(QStringLiteral("0"), true); }
void CCalculator::on_btn_digit_1_clicked() { InsertText(QStringLiteral("1"), true); }
void CCalculator::on_btn_digit_2_clicked() { InsertText(QStringLiteral("2"), true); }
void CCalculator::on_btn_digit_3_clicked() { InsertText(QStringLiteral("3"), true); }
void CCalculator::on_btn_digit_4_clicked() { InsertText(QStringLiteral("4"), true); }
void CCalculator::on_btn_digit_5_clicked() { InsertText(QStringLiteral("5"), true); }
void CCalculator::on_btn_digit_6_clicked() { InsertText(QStringLiteral("6"), true); }
void CCalculator::on_btn_digit_7_clicked() { InsertText(QStringLiteral("7"), true); }
void CCalculator::on_btn_digit_8_clicked() { InsertText(QStringLiteral("8"), true); }
void CCalculator::on_btn_digit_9_clicked() { InsertText(QStringLiteral("9"), true); }
void CCalculator::on_btn_dot_clicked() { InsertText(QStringLiteral("."), true); }
void CCalculator::on_btn_add_clicked() { InsertText(QStringLiteral("+"), true); }
void CCalculator::on_btn_subtract_clicked() { InsertText(QStringLiteral("-"), true); }
void CCalculator::on_btn_multiply_clicked() { InsertText(QStringLiteral("*"), true); }
void CCalculator::on_btn_divide_clicked() { InsertText(QStringLiteral("/"), true); }
void CCalculator::on_btn_power_clicked() { InsertText(QStringLiteral("^"), true); }
void CCalculator::on_btn_leftBracket_clicked() { InsertText(QStringLiteral("("), true); }
void CCalculator::on_btn_rightBracket_clicked() { InsertText(QStringLiteral(")"), true); }
// Function keys insert the name with an empty pair of brackets, relying on InsertText to place the
// cursor inside. The names must be ones the parser knows.
void CCalculator::on_btn_sqrt_clicked() { InsertText(QStringLiteral("SQRT()"), true); }
void CCalculator::on_btn_int_clicked() { InsertText(QStringLiteral("INT()"), true); }
void CCalculator::on_btn_ln_clicked() { InsertText(QStringLiteral("LN()"), true); }
void CCalculator::on_btn_log_clicked() { InsertText(QStringLiteral("LOG()"), true); }
void CCalculator::on_btn_exp_clicked() { InsertText(QStringLiteral("EXP()"), true); }
void CCalculator::on_btn_factorial_clicked() { InsertText(QStringLiteral("FACT()"), true); }
void CCalculator::on_btn_inverse_clicked() { InsertText(QStringLiteral("INVERSE()"), true); }
void CCalculator::on_btn_sin_clicked() { InsertText(QStringLiteral("SIN()"), true); }
void CCalculator::on_btn_cos_clicked() { InsertText(QStringLiteral("COS()"), true); }
void CCalculator::on_btn_tan_clicked() { InsertText(QStringLiteral("TAN()"), true); }
void CCalculator::on_btn_arcsin_clicked() { InsertText(QStringLiteral("ARCSIN()"), true); }
void CCalculator::on_btn_arccos_clicked() { InsertText(QStringLiteral("ARCCOS()"), true); }
// The name has no underscore after btn, matching the "btnarctan" entry from which SetupWindow
// builds the slot string.
void CCalculator::on_btnarctan_clicked() { InsertText(QStringLiteral("ARCTAN()"), true); }
void CCalculator::on_btn_sinh_clicked() { InsertText(QStringLiteral("SINH()"), true); }
void CCalculator::on_btn_cosh_clicked() { InsertText(QStringLiteral("COSH()"), true); }
void CCalculator::on_btn_tanh_clicked() { InsertText(QStringLiteral("TANH()"), true); }
void CCalculator::on_btn_arcsinh_clicked() { InsertText(QStringLiteral("ARCSINH()"), true); }
void CCalculator::on_btn_arccosh_clicked() { InsertText(QStringLiteral("ARCCOSH()"), true); }
void CCalculator::on_btn_arctanh_clicked() { InsertText(QStringLiteral("ARCTANH()"), true); }

// Removes the last character of the line wherever the cursor is, so "SIN()" becomes "SIN(". An
// empty line stays empty.
void CCalculator::on_btn_back_clicked()
{
    QString expression = m_pUi->display_excercise->text();
    expression.chop(1);
    m_pUi->display_excercise->setText(expression);
}

// Empties both displays but leaves m_Result and the angle mode as they are.
void CCalculator::on_btn_clear_clicked()
{
    m_pUi->display_excercise->clear();
    m_pUi->display_answer->clear();
}

void CCalculator::on_btn_equal_clicked()
{
    const CalcResult r = EvaluateExpression(m_pUi->display_excercise->text());
    // Ten significant digits: 1/3 shows as 0.3333333333. A failure shows the message in place of a
    // number, looked up by tr() at run time; without a translation the message itself appears.
    if (r.ok)
        m_pUi->display_answer->setText(QString::number(r.value, 'g', 10));
    else
        m_pUi->display_answer->setText(tr(r.message.toUtf8().constData()));
}

// Writes the shared parser's mode at once. This window's own results do not depend on it, because
// EvaluateExpression sets the mode again from rb_radians.
void CCalculator::on_rb_degrees_clicked(bool checked) { CExpressionParser::Shared()->m_bRadians = !checked; }
void CCalculator::on_rb_radians_clicked(bool checked) { CExpressionParser::Shared()->m_bRadians = checked; }
