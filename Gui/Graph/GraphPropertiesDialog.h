#pragma once
#include "Gui/Graph/PlotRecord.h"

#include <QColor>
#include <QDialog>
#include <QList>

class CGraphWindow;
class QComboBox;
class QCheckBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The properties form, laid out at fixed places.
class Ui_CGraphProperties
{
public:
    QDialogButtonBox* buttonBox;
    QLabel* plotsLabel;
    QComboBox* plotsComboBox;
    QCheckBox* autoScaleCheckBox;
    QLabel* colorLabel;
    QWidget* layoutWidget;
    QHBoxLayout* horizontalLayout;
    QLabel* minLabel;
    QLineEdit* minEdit;
    QLabel* maxLabel;
    QLineEdit* maxEdit;
    QPushButton* colorButton;
    QLabel* unitLabel;
    QComboBox* unitComboBox;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// The modal dialog that sets, plot by plot, the Y range, colour and unit
// prefix of a graph. It edits copies and writes them back on OK, matched to
// the graph's plots by key.
class CGraphProperties : public QDialog
{
    Q_OBJECT
public:
    explicit CGraphProperties(QWidget* parent = nullptr);
    ~CGraphProperties() override;

    void Fill(CGraphWindow* graph);
    void ShowPlot(int index);

    Ui_CGraphProperties* ui;
    CGraphWindow* m_pGraph = nullptr;
    QList<CPlotRecord> m_Plots;
    int m_CurrentPlot = 0;
    bool m_bFilling = false;
    QColor m_SelectedColor;
    int m_SelectedPrefix = 0;

private Q_SLOTS:
    void on_plotsComboBox_currentIndexChanged(int index);
    void on_autoScaleCheckBox_clicked(bool checked);
    void on_colorButton_clicked();
    void on_buttonBox_accepted();
    void on_unitComboBox_currentIndexChanged(int index);

private:
    // Takes the widgets' settings into the shown plot's copy; false (with a
    // message, nothing taken) when an edited limit is no finite number or
    // the range is empty.
    bool StoreShownPlot();

    // The limit texts as shown: a limit whose text the user left alone keeps
    // its exact value.
    QString m_ShownMin;
    QString m_ShownMax;
};
