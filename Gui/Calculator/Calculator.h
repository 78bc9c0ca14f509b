#pragma once
#include "App/Window/SciventaWindow.h"

#include <QString>

class QRegExpValidator;
class Ui_CCalculator;

// The last evaluation of a calculator window.
struct CalcResult {
    double value = 0.0;
    bool ok = false;
    QString message;
};

// A scientific calculator in the workspace: keys and typing build an
// expression, "=" or Enter shows its value or the message of its failure.
// Never saved with the project.
class CCalculator : public CSciventaWindow
{
    Q_OBJECT
public:
    CCalculator(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalculator() override;

    void SetupWindow() override;

    CalcResult EvaluateExpression(const QString& expression);
    QString ErrorText(int code);
    // Inserts at the cursor; with focus, the cursor ends behind the text, or
    // inside the brackets of a function.
    void InsertText(const QString& text, bool focus);

public Q_SLOTS:
    void on_btn_digit_0_clicked();
    void on_btn_digit_1_clicked();
    void on_btn_digit_2_clicked();
    void on_btn_digit_3_clicked();
    void on_btn_digit_4_clicked();
    void on_btn_digit_5_clicked();
    void on_btn_digit_6_clicked();
    void on_btn_digit_7_clicked();
    void on_btn_digit_8_clicked();
    void on_btn_digit_9_clicked();
    void on_btn_dot_clicked();
    void on_btn_add_clicked();
    void on_btn_subtract_clicked();
    void on_btn_multiply_clicked();
    void on_btn_divide_clicked();
    void on_btn_power_clicked();
    void on_btn_leftBracket_clicked();
    void on_btn_rightBracket_clicked();
    void on_btn_sqrt_clicked();
    void on_btn_int_clicked();
    void on_btn_ln_clicked();
    void on_btn_log_clicked();
    void on_btn_exp_clicked();
    void on_btn_factorial_clicked();
    void on_btn_inverse_clicked();
    void on_btn_sin_clicked();
    void on_btn_cos_clicked();
    void on_btn_tan_clicked();
    void on_btn_arcsin_clicked();
    void on_btn_arccos_clicked();
    void on_btnarctan_clicked();
    void on_btn_sinh_clicked();
    void on_btn_cosh_clicked();
    void on_btn_tanh_clicked();
    void on_btn_arcsinh_clicked();
    void on_btn_arccosh_clicked();
    void on_btn_arctanh_clicked();
    void on_btn_back_clicked();
    void on_btn_clear_clicked();
    void on_btn_equal_clicked();
    void on_rb_degrees_clicked(bool checked);
    void on_rb_radians_clicked(bool checked);

private:
    CalcResult m_Result;
    Ui_CCalculator* m_pUi;
    QRegExpValidator* m_pValidator = nullptr;
};
