#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One number of the expression text. A negative value written back into the
// text carries the marker "_" after its digits instead of a sign.
struct ExprOperand {
    int start = 0;
    int last = 0;
    QString text;
    bool negative = false;
    double value = 0.0;
};

// One operator or function name; a function name keeps the case it was typed in.
struct ExprToken {
    int start = 0;
    int last = 0;
    QString text;
    bool function = false;
};

// The calculator's evaluator. It rewrites the expression text: the innermost
// bracket (with a function name in front of it) is replaced by the fixed
// ten-decimal text of its value until no bracket is left, then the operators
// are applied level by level, each result written back and the text scanned
// anew. Window-free; one shared instance serves every calculator window.
class CExpressionParser
{
public:
    enum Code {
        Ok = 0,
        InvalidOperand = -1,
        UnknownOperator = -2,
        UnknownFunction = -3,
        MissingBracket = -4,
        UnclosedBracket = -5,
        MissingOperand = -6,
        MissingOpperand = -7,
        MissingOperation = -8,
        FunctionMissingBracket = -11,
        FactorialInvalidOperand = -12,
        SqrtInvalidOperand = -13,
        LnInvalidOperand = -14,
        LogInvalidOperand = -15,
        InverseInvalidOperand = -16,
        Overflow = -17,
        NotANumber = -18,
        ExpressionTooLong = -19,
    };
    static constexpr int MessageCount = 20;
    // Every step rescans the whole text, and the keypad can make an
    // expression of any length: longer input is refused outright.
    static constexpr int MaxExpressionLength = 1024;

    CExpressionParser();

    // The instance every calculator window uses, made on first use.
    static CExpressionParser* Shared();

    // Fills the operator and function tables and the messages; degrees.
    void Init();

    // The value with *code 0, or 0.0 with a negative code. The text is the
    // caller's copy and is rewritten freely.
    double Evaluate(QString expression, int* code);

    // Untranslated message of a code from -19 to -1; empty for any other.
    QString Message(int code) const;

    bool m_bRadians = false;
    QString m_Messages[MessageCount];
    QStringList m_FunctionNames;
    QStringList m_Operators;

private:
    struct Lists {
        QList<int> open;
        QList<int> close;
        QList<ExprOperand> operands;
        QList<ExprToken> tokens;
        void Clear();
    };

    int Tokenize(QString& text, Lists& lists, bool markersAllowed) const;
    int ScanStructure(QString& text, Lists& lists) const;
    static int CheckBrackets(const QList<int>& open, const QList<int>& close);
    static int EndOfNumber(const QString& text, int first);
    static int EndOfName(const QString& text, int first);
    int OperatorIndex(const QString& text) const;
    int FunctionIndex(const QString& text) const;
    double EvaluateFlat(QString text, int* code) const;
    int ApplyOperatorLevel(int a, int b, QString& text, Lists& lists) const;
    static bool FoldLeadingMinus(QString& text, Lists& lists);
    double ApplyFunction(int k, double x, int* code) const;
    static QString WriteValue(double v);
};
