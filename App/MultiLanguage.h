#pragma once
#include "Base/ShellExport.h"
#include <QActionGroup>
#include <QObject>
#include <QString>

class QSignalMapper;

// The eight interface languages, the stored choice and the language menu.
// A choice takes effect at the next start.
class MultiLanguage : public QObject
{
    Q_OBJECT
public:
    static constexpr int LanguageCount = 8;

    explicit MultiLanguage(QObject* parent = nullptr);
    ~MultiLanguage() override;

    SV_SHELL_EXPORT void LoadSelectedLanguage();  // exported for the plug-in's test (tests/app/tst_videoplugin)
    void SaveSelectedLanguage();
    void CreateMenu();
    // The code of the selected language ("en" for an index outside the table).
    QString SelectedCode() const;

    QString m_LanguageNames[LanguageCount];
    QString m_LanguageCodes[LanguageCount];
    QActionGroup m_ActionGroup;
    QSignalMapper* m_pSignalMapper;
    int m_SelectedLanguage = 0;
    QString m_SettingsPath;

public Q_SLOTS:
    void SelectLanguage(int index);
};
