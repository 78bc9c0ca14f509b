#pragma once
#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QTextEdit;

// Asks for the text of a graph annotation.
class CAddAnnotationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CAddAnnotationDialog(QWidget* parent = nullptr);
    // Presets the edit; the text is taken as plain text, never as markup.
    void SetText(const QString& text);
    QTextEdit* Edit() const { return annotEdit; }
    QString text;

public Q_SLOTS:
    void accept() override;

private:
    QDialogButtonBox* buttonBox = nullptr;
    QLabel* annotLabel = nullptr;
    QTextEdit* annotEdit = nullptr;
};
