/*
 * Asks which table lines to print: all of them or a range. setupUi creates the widgets at fixed
 * places and wires the handlers by name, and the constructor adds the texts. SetLineRange has to
 * supply the limits; after that the two edit handlers keep the range in order, FirstLine and
 * LastLine report the choice, and Print and Preview close the dialog and emit a signal.
 */
#include "Gui/Table/PrintTableDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void Ui_Dialog_printTable::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("Dialog_printTable"));
    dialog->resize(380, 200);
    dialog->setMinimumSize(380, 200);
    // Minimum and maximum are equal, so the size is fixed and the absolute positions below fit:
    // the button row ends at 146 + 51 = 197 of 200.
    dialog->setMaximumSize(380, 200);
    gb_printType = new QGroupBox(dialog);
    gb_printType->setObjectName(QStringLiteral("gb_printType"));
    gb_printType->setGeometry(10, 10, 361, 129);
    RB_printAll = new QRadioButton(gb_printType);
    RB_printAll->setObjectName(QStringLiteral("RB_printAll"));
    RB_printAll->setGeometry(10, 26, 82, 21);
    RB_printLines = new QRadioButton(gb_printType);
    RB_printLines->setObjectName(QStringLiteral("RB_printLines"));
    RB_printLines->setGeometry(10, 48, 82, 24);
    horizontalLayoutWidget = new QWidget(gb_printType);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(10, 80, 160, 31);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    LE_fromLine = new QLineEdit(horizontalLayoutWidget);
    LE_fromLine->setObjectName(QStringLiteral("LE_fromLine"));
    horizontalLayout->addWidget(LE_fromLine);
    label_to_line = new QLabel(horizontalLayoutWidget);
    label_to_line->setObjectName(QStringLiteral("label_to_line"));
    horizontalLayout->addWidget(label_to_line);
    LE_toLine = new QLineEdit(horizontalLayoutWidget);
    LE_toLine->setObjectName(QStringLiteral("LE_toLine"));
    LE_toLine->setInputMask(QString());
    horizontalLayout->addWidget(LE_toLine);
    horizontalLayoutWidget_2 = new QWidget(dialog);
    horizontalLayoutWidget_2->setObjectName(QStringLiteral("horizontalLayoutWidget_2"));
    horizontalLayoutWidget_2->setGeometry(10, 146, 361, 51);
    horizontalLayout_2 = new QHBoxLayout(horizontalLayoutWidget_2);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    btn_print = new QPushButton(horizontalLayoutWidget_2);
    btn_print->setObjectName(QStringLiteral("btn_print"));
    horizontalLayout_2->addWidget(btn_print);
    btn_preview = new QPushButton(horizontalLayoutWidget_2);
    btn_preview->setObjectName(QStringLiteral("btn_preview"));
    horizontalLayout_2->addWidget(btn_preview);
    btn_cancel = new QPushButton(horizontalLayoutWidget_2);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    horizontalLayout_2->addWidget(btn_cancel);
    // Finds slots by the object names set above, so it has to come after all the children exist.
    // Renaming LE_toLine, for instance, would cut off on_LE_toLine_editingFinished without a build
    // error.
    QMetaObject::connectSlotsByName(dialog);
}

Dialog_printTable::Dialog_printTable(QWidget* parent) : QDialog(parent), ui(new Ui_Dialog_printTable)
{
    ui->setupUi(this);
    setWindowTitle(tr("Print Preview"));
    ui->gb_printType->setTitle(tr("Print Type"));
    ui->RB_printAll->setText(tr("All"));
    ui->RB_printLines->setText(tr("Lines"));
    ui->label_to_line->setText(tr("To"));
    ui->btn_print->setText(tr("Print"));
    ui->btn_preview->setText(tr("Preview"));
    ui->btn_cancel->setText(tr("Cancel"));
    ui->RB_printAll->setAutoExclusive(true);
    ui->RB_printLines->setAutoExclusive(true);
    // RB_printLines is already unchecked and emits no toggled here, so the two fields are disabled
    // by hand to match.
    ui->RB_printAll->setChecked(true);
    ui->LE_fromLine->setEnabled(false);
    ui->LE_toLine->setEnabled(false);
}

Dialog_printTable::~Dialog_printTable() { delete ui; }

// A last line of 0 counts as no rows: Print and Preview are disabled and Cancel takes the focus.
void Dialog_printTable::SetLineRange(int first, int last)
{
    m_FromLine = m_MinLine = first;
    m_ToLine = m_MaxLine = last;
    // A line edit does not own its validator, so the dialog is the parent. The handlers below
    // depend on it: editingFinished comes only when the text is within the range.
    auto* validator = new QIntValidator(first, last, this);
    ui->LE_fromLine->setValidator(validator);
    ui->LE_toLine->setValidator(validator);
    ui->LE_fromLine->setText(QString::number(first));
    ui->LE_toLine->setText(QString::number(last));
    const bool rows = last != 0;
    ui->btn_print->setEnabled(rows);
    ui->btn_preview->setEnabled(rows);
    (rows ? ui->btn_print : ui->btn_cancel)->setFocus(Qt::OtherFocusReason);
}

// With limits 1 to 40 and 5 to 9 typed, All gives 1 and 40 while Lines gives 5 and 9; the typed
// numbers are kept when switching.
int Dialog_printTable::FirstLine() const { return ui->RB_printAll->isChecked() ? m_MinLine : m_FromLine; }

int Dialog_printTable::LastLine() const { return ui->RB_printAll->isChecked() ? m_MaxLine : m_ToLine; }

void Dialog_printTable::on_RB_printLines_toggled(bool on)
{
    ui->LE_fromLine->setEnabled(on);
    ui->LE_toLine->setEnabled(on);
}

void Dialog_printTable::on_LE_fromLine_editingFinished()
{
    m_FromLine = ui->LE_fromLine->text().toInt();
    // Keeps the range in order by moving the other end: with 5 to 9, typing 12 here makes it 12 to
    // 12. setText emits no editingFinished, so the member is set as well.
    if (m_ToLine < m_FromLine) {
        ui->LE_toLine->setText(ui->LE_fromLine->text());
        m_ToLine = m_FromLine;
    }
}

void Dialog_printTable::on_LE_toLine_editingFinished()
{
    m_ToLine = ui->LE_toLine->text().toInt();
    if (m_FromLine > m_ToLine) {
        ui->LE_fromLine->setText(ui->LE_toLine->text());
        m_FromLine = m_ToLine;
    }
}

void Dialog_printTable::on_btn_cancel_clicked() { close(); }

void Dialog_printTable::on_btn_print_clicked()
{
    // Closed first, so the dialog is off the screen while the receivers work; its line numbers can
    // still be read then.
    close();
    emit btnPrintClicked();
}

void Dialog_printTable::on_btn_preview_clicked()
{
    close();
    emit btnPrintPreviewClicked();
}
