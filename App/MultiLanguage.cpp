/*
 * Keeps the chosen interface language as a row index, stores it in a settings file and offers it
 * in an exclusive group of checkable actions. A checked action reaches SelectLanguage through the
 * signal mapper, which stores the index at once. LoadSelectedLanguage has to run before
 * CreateMenu, because building the menu already saves the current index.
 */
#include "App/MultiLanguage.h"

#include "Base/Paths.h"
#include "App/Window/Modal.h"

#include <QAction>
#include <QSettings>
#include <QSignalMapper>

MultiLanguage::MultiLanguage(QObject* parent)
    : QObject(parent), m_ActionGroup(nullptr), m_pSignalMapper(new QSignalMapper(this))
{
    const char* names[LanguageCount] = {"English", "Russian", "Deutsch", "Lithuanian",
                                        "French",  "Czech",   "Slovak",  "Polish"};
    // Row i must match names[i]. The settings file holds the row number, so reordering rows would
    // change the meaning of saved choices.
    const char* codes[LanguageCount] = {"en", "ru", "de", "lt", "fr", "cs", "sk", "pl"};
    for (int i = 0; i < LanguageCount; ++i) {
        m_LanguageNames[i] = tr(names[i]);
        m_LanguageCodes[i] = QString::fromLatin1(codes[i]);
    }
    m_SettingsPath = Paths::ConfigFile(QStringLiteral("SciventaLangSettings.ini"));
}

MultiLanguage::~MultiLanguage() = default;

void MultiLanguage::LoadSelectedLanguage()
{
    // Stays false if the callback never runs, which also ends in English.
    bool ok = false;
    int index = 0;
    Paths::ReadSettingsFile(m_SettingsPath, [&](QSettings& settings) {
        settings.beginGroup(QStringLiteral("Language"));
        index = settings.value(QStringLiteral("Selected"), 0).toInt(&ok);
        settings.endGroup();
    });
    // The index picks a row of an eight-row table: anything else means English.
    m_SelectedLanguage = (ok && index >= 0 && index < LanguageCount) ? index : 0;
}

void MultiLanguage::SaveSelectedLanguage()
{
    Paths::EditSettingsFile(m_SettingsPath, [this](QSettings& settings) {
        settings.beginGroup(QStringLiteral("Language"));
        settings.setValue(QStringLiteral("Selected"), m_SelectedLanguage);
        settings.endGroup();
    });
}

QString MultiLanguage::SelectedCode() const
{
    if (m_SelectedLanguage < 0 || m_SelectedLanguage >= LanguageCount)
        return m_LanguageCodes[0];
    return m_LanguageCodes[m_SelectedLanguage];
}

void MultiLanguage::CreateMenu()
{
    m_ActionGroup.setExclusive(true);
    for (int i = 0; i < LanguageCount; ++i) {
        QAction* action = new QAction(m_LanguageNames[i], this);
        action->setCheckable(true);
        // Joined to the group before the mapper, so that the unchecked old entry
        // reports before the newly checked one.
        m_ActionGroup.addAction(action);
        connect(action, SIGNAL(changed()), m_pSignalMapper, SLOT(map()));
        m_pSignalMapper->setMapping(action, i);
    }
    connect(m_pSignalMapper, SIGNAL(mapped(int)), this, SLOT(SelectLanguage(int)));
    const int checked = (m_SelectedLanguage >= 0 && m_SelectedLanguage < LanguageCount) ? m_SelectedLanguage : 0;
    // The signals are already connected, so this check calls SelectLanguage with the current
    // index: no message appears, but the file is written.
    m_ActionGroup.actions().at(checked)->setChecked(true);
}

// Runs for both actions of a switch. From 0 to 2, the call with 0 changes nothing and saves 0; the
// call with 2 shows the message and saves 2. In the reverse order the old language would win.
void MultiLanguage::SelectLanguage(int index)
{
    if (index != m_SelectedLanguage)
        Modal::About(nullptr, QString(), tr("Changes will take effect after restarting Sciventa."));
    if (index >= 0 && index < LanguageCount)
        m_SelectedLanguage = index;
    SaveSelectedLanguage();
}
