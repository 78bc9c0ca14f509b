#pragma once
#include "Base/ShellExport.h"
#include <QMessageBox>
#include <functional>

class QDialog;
class QUrl;

// Every modal dialog and message box of the program runs through here, so a
// test can answer it instead of a person (no test may hang on exec()).
namespace Modal {
// Gets the dialog about to run and returns what exec() would have returned
// (a QMessageBox::StandardButton for message boxes, a QDialog::DialogCode
// otherwise).
using Responder = std::function<int(QDialog* dialog)>;
SV_SHELL_EXPORT void SetResponder(Responder responder);  // exported for the plug-in's test (tests/app/tst_videoplugin)
bool HasResponder();

int Exec(QDialog* dialog);

// A modal message box; returns the button that closed it.
SV_SHELL_EXPORT QMessageBox::StandardButton Ask(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                QMessageBox::Icon icon = QMessageBox::NoIcon);
// The toolkit's about box: one OK button, no icon.
SV_SHELL_EXPORT void About(QWidget* parent, const QString& title, const QString& text);

// File choices: gets the caption, the proposed folder or file and the filter
// and returns the chosen path (empty = cancelled). While only a dialog
// responder is set, file dialogs answer "cancelled".
using FileResponder = std::function<QString(const QString& caption, const QString& proposed, const QString& filter)>;
void SetFileResponder(FileResponder responder);
SV_SHELL_EXPORT QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);

// Help pages, links and written files go to the desktop's handler; a test
// captures them and answers whether the desktop opened them.
using UrlResponder = std::function<bool(const QUrl& url)>;
void SetUrlResponder(UrlResponder responder);
bool OpenUrl(const QUrl& url);

// A file the program has just written goes to the desktop's program for it;
// a message says where it was saved and, when no program opens it, that too.
void ShowSavedFile(const QString& path);
}  // namespace Modal
