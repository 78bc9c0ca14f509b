#pragma once
#include "Base/ShellExport.h"
#include <QString>

class MainWindow;
class QApplication;
class QTranslator;

// Start-up steps of main that tests run too.
namespace Startup {
// Loads "qt_<code>" and "sciventa_<code>" from the program's folder (or
// `folder` when given; the toolkit's own file also from the system's Qt
// translations) and installs them; a missing file leaves the texts in their
// source language.
void InstallTranslations(QApplication& app, const QString& code, QTranslator& qtTranslator,
                         QTranslator& appTranslator, const QString& folder = QString());
// Version, organisation and the interface effects.
void ApplyApplicationSettings();
// The program's start: the language, translations and settings, Init, and
// the window shown over the whole screen. The translators stay installed.
SV_SHELL_EXPORT void ShowMainWindow(QApplication& app, MainWindow& window, QTranslator& qtTranslator, QTranslator& appTranslator);
}  // namespace Startup
