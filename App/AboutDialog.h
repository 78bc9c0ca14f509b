#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The about box's form, built in code.
class Ui_aboutDialog
{
public:
    QPushButton* okBtn;
    QLabel* verLabel;
    QLabel* copyrightLabel;
    QLabel* LinkLabel;
    QLabel* FWVersionLabel;
    QLabel* appVersionLabel;
    QLabel* bootloaderVersionLabel;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Product name, program version and the connected logger's firmware and
// boot-loader versions.
class aboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit aboutDialog(QWidget* parent = nullptr);
    ~aboutDialog() override;

    // "%d.%02d" of two version numbers taken as signed 16-bit values.
    static QString VersionNumber(int major, int minor);
    static QString ProgramVersion();

    Ui_aboutDialog* ui;

private Q_SLOTS:
    void on_okBtn_clicked();
    void on_versionLabel_linkActivated(QString);
};
