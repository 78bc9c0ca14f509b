/*
 * Sends message boxes, dialogs, file choices and links either to an installed responder or to the
 * toolkit. There are three separate responder slots, for dialogs, files and URLs, and an empty one
 * lets the real thing run. Ask builds its box and passes it to Exec, and the two file functions
 * share one helper that also looks at the dialog slot.
 */
#include "App/Window/Modal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QUrl>

namespace {
// Built on first use, so a responder can be set during static initialisation without depending on
// its order.
Modal::Responder& TheResponder()
{
    static Modal::Responder responder;
    return responder;
}
Modal::FileResponder& TheFileResponder()
{
    static Modal::FileResponder responder;
    return responder;
}
Modal::UrlResponder& TheUrlResponder()
{
    static Modal::UrlResponder responder;
    return responder;
}
}  // namespace

namespace Modal {
// An empty function takes the responder away again and brings back the real dialogs.
void SetResponder(Responder responder) { TheResponder() = std::move(responder); }
bool HasResponder() { return static_cast<bool>(TheResponder()); }

int Exec(QDialog* dialog)
{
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
    // The box lives on this stack frame, so a responder must not keep the pointer; the int it
    // returns is taken as a StandardButton as it stands.
    return static_cast<QMessageBox::StandardButton>(Exec(&box));
}

void About(QWidget* parent, const QString& title, const QString& text)
{
    Ask(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void SetFileResponder(FileResponder responder) { TheFileResponder() = std::move(responder); }

namespace {
using DialogFunction = QString (*)(QWidget*, const QString&, const QString&, const QString&, QString*,
                                   QFileDialog::Options);
QString AskFileName(DialogFunction dialog, QWidget* parent, const QString& caption, const QString& proposed,
                    const QString& filter)
{
    if (FileResponder& responder = TheFileResponder())
        return responder(caption, proposed, filter);
    // The static QFileDialog functions do not pass through Exec, so the dialog responder could not
    // answer them and they would wait for a person.
    if (HasResponder())
        return QString();
    return dialog(parent, caption, proposed, filter, nullptr, QFileDialog::Options());
}
}  // namespace

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    return AskFileName(&QFileDialog::getOpenFileName, parent, caption, proposed, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    return AskFileName(&QFileDialog::getSaveFileName, parent, caption, proposed, filter);
}

void SetUrlResponder(UrlResponder responder) { TheUrlResponder() = std::move(responder); }

bool OpenUrl(const QUrl& url)
{
    if (UrlResponder& responder = TheUrlResponder())
        return responder(url);
    return QDesktopServices::openUrl(url);
}

void ShowSavedFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The opening is tried before the message is shown, because its result picks the text.
    const QString text = OpenUrl(QUrl::fromLocalFile(path))
        ? QCoreApplication::translate("Modal", "Saved to %1.").arg(shown)
        : QCoreApplication::translate("Modal", "Saved to %1. No program on this computer opens this file.").arg(shown);
    Ask(nullptr, QString(), text, QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Information);
}
}  // namespace Modal
