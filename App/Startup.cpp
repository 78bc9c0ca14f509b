#include "App/Startup.h"

#include "App/Base/Constants.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Startup {
void InstallTranslations(QApplication& app, const QString& code, QTranslator& qtTranslator,
                         QTranslator& appTranslator, const QString& folder)
{
    const QDir programDir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    if (qtTranslator.load(programDir.filePath(QStringLiteral("qt_") + code))
        || qtTranslator.load(QStringLiteral("qt_") + code,
                             QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    if (appTranslator.load(programDir.filePath(QStringLiteral("sciventa_") + code)))
        app.installTranslator(&appTranslator);
}

void ApplyApplicationSettings()
{
    QCoreApplication::setApplicationVersion(ApplicationVersion);
    QCoreApplication::setOrganizationName(OrganisationName);
    QCoreApplication::setOrganizationDomain(OrganisationDomain);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, true);
}
}  // namespace Startup
