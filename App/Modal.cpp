/*
 * Shows modal dialogs through one program-wide responder, which can answer in place of the user;
 * without one, the dialog's own exec() runs. About passes through Ask, and Ask through Exec.
 */
#include "App/Modal.h"

#include <QDialog>

namespace {
Modal::Responder& TheResponder()
{
    static Modal::Responder responder;
    return responder;
}
}  // namespace

namespace Modal {
void SetResponder(Responder responder) { TheResponder() = std::move(responder); }
bool HasResponder() { return static_cast<bool>(TheResponder()); }

int Exec(QDialog* dialog)
{
    // An empty responder tests false, so setting one brings back exec().
    if (Responder& responder = TheResponder())
        return responder(dialog);
    return dialog->exec();
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    // The box dies on return, so a responder must not keep its pointer.
    return static_cast<QMessageBox::StandardButton>(Exec(&box));
}

void About(QWidget* parent, const QString& title, const QString& text)
{
    Ask(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}
}  // namespace Modal
