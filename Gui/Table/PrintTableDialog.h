#pragma once
#include <QDialog>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The form of the table's print dialog.
class Ui_Dialog_printTable
{
public:
    void setupUi(QDialog* dialog);

    QGroupBox* gb_printType = nullptr;
    QRadioButton* RB_printAll = nullptr;
    QRadioButton* RB_printLines = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* LE_fromLine = nullptr;
    QLabel* label_to_line = nullptr;
    QLineEdit* LE_toLine = nullptr;
    QWidget* horizontalLayoutWidget_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* btn_print = nullptr;
    QPushButton* btn_preview = nullptr;
    QPushButton* btn_cancel = nullptr;
};

// All rows or a range of lines (counted from 1), then print or preview. The
// table window keeps one, shown without being modal.
class Dialog_printTable : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog_printTable(QWidget* parent = nullptr);
    ~Dialog_printTable() override;

    void SetLineRange(int first, int last);
    int FirstLine() const;
    int LastLine() const;

    int m_FromLine = 0;
    int m_MinLine = 0;
    int m_ToLine = 0;
    int m_MaxLine = 0;
    Ui_Dialog_printTable* ui = nullptr;

Q_SIGNALS:
    void btnPrintClicked();
    void btnPrintPreviewClicked();

public Q_SLOTS:
    void on_RB_printLines_toggled(bool on);
    void on_LE_fromLine_editingFinished();
    void on_LE_toLine_editingFinished();
    void on_btn_cancel_clicked();
    void on_btn_print_clicked();
    void on_btn_preview_clicked();
};
