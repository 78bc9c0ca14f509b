#pragma once
#include <QMessageBox>
#include <functional>

class QDialog;

// Every modal dialog and message box of the program runs through here, so a
// test can answer it instead of a person (no test may hang on exec()).
namespace Modal {
// Gets the dialog about to run and returns what exec() would have returned
// (a QMessageBox::StandardButton for message boxes, a QDialog::DialogCode
// otherwise).
using Responder = std::function<int(QDialog* dialog)>;
void SetResponder(Responder responder);
bool HasResponder();

int Exec(QDialog* dialog);

// A modal message box; returns the button that closed it.
QMessageBox::StandardButton Ask(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                QMessageBox::Icon icon = QMessageBox::NoIcon);
// The toolkit's about box: one OK button, no icon.
void About(QWidget* parent, const QString& title, const QString& text);
}  // namespace Modal
