#include "App/CosmarionDialog.h"

#include "Base/CoreAccess.h"
#include "App/MainWindow.h"
#include "Core/Logic/LogicManager.h"
#include "Online/XMLRPC.h"
#include "ui_CosmarionDialog.h"

#include <QLabel>
#include <QLayout>
#include <QPixmap>

namespace {
constexpr int kLoginActionId = 51;
// A service's fault text may be long; this much of it is shown.
constexpr int kMaxDetailChars = 300;

void SetLoginChecked(bool checked)
{
    if (g_pMainWindow)
        g_pMainWindow->SetCosmarionActionChecked(checked, kLoginActionId);
}
}  // namespace

CosmarionDialog::CosmarionDialog(QWidget* parent, XMLRPC* client)
    : QDialog(parent), m_pUi(new Ui_CosmarionDialog), m_pClient(client)
{
    if (!m_pClient)
        m_pClient = XMLRPC::Of(CoreAccess::LogicManager());
    m_pUi->setupUi(this);
    m_pUi->StatusLabel->hide();
    m_nBaseHeight = height();
}

CosmarionDialog::~CosmarionDialog()
{
    LeaveLogin();
    // The typed password leaves no copy behind in the edit.
    m_pUi->PasswordEdit->clear();
    delete m_pUi;
}

void CosmarionDialog::InitDialog()
{
    Ui_CosmarionDialog& ui = *m_pUi;
    if (m_pClient && m_pClient->m_bLoggedIn) {
        ui.okButton->setText(tr("Logout"));
        ui.cancelButton->setText(tr("OK"));
        ui.avatarLabel->show();
        ui.userNameLabel->show();
        ui.PasswordEdit->hide();
        ui.userLabel->hide();
        ui.passwordLabel->hide();
        ui.UserNameEdit->hide();
        ui.userNameLabel->setText(m_pClient->m_DisplayName);
        // The picture replaces the form's text; an empty picture shows nothing.
        QPixmap picture;
        if (!m_pClient->m_Avatar.isNull())
            picture = QPixmap::fromImage(m_pClient->m_Avatar.scaled(AvatarSide, AvatarSide, Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation));
        ui.avatarLabel->setPixmap(picture);
        ui.avatarLabel->setAlignment(Qt::AlignCenter);
        connect(ui.okButton, SIGNAL(released()), this, SLOT(onLogout()));
        connect(ui.cancelButton, SIGNAL(released()), this, SLOT(onOk()));
        return;
    }
    ui.okButton->setText(tr("Login"));
    ui.cancelButton->setText(tr("Cancel"));
    ui.PasswordEdit->show();
    ui.PasswordEdit->clear();
    ui.UserNameEdit->show();
    ui.UserNameEdit->clear();
    ui.avatarLabel->hide();
    ui.userNameLabel->hide();
    if (m_pClient && m_pClient->Endpoint().scheme() == QLatin1String("http")) {
        // The service speaks plain HTTP only: the user is told before typing.
        ui.StatusLabel->setText(tr("Warning: the password travels unencrypted."));
        ui.StatusLabel->show();
    }
    connect(ui.okButton, SIGNAL(released()), this, SLOT(onLogin()));
    connect(ui.cancelButton, SIGNAL(released()), this, SLOT(onCancel()));
    if (m_pClient)
        connect(m_pClient, SIGNAL(ValidationReplied(bool,bool)), this, SLOT(ServerReplied(bool,bool)));
}

void CosmarionDialog::SetInputsEnabled(bool enabled)
{
    // Cancel stays usable while the login is checked: it abandons the check.
    m_pUi->okButton->setEnabled(enabled);
    m_pUi->PasswordEdit->setEnabled(enabled);
    m_pUi->UserNameEdit->setEnabled(enabled);
}

void CosmarionDialog::LeaveLogin()
{
    // An upload's network failure also reaches the dialog: the check it sent
    // may still be out after the inputs came back.
    if (m_bSentLogin && m_pClient && m_pClient->IsLoginPending())
        m_pClient->AbandonLogin();
    m_bSentLogin = false;
}

void CosmarionDialog::done(int result)
{
    // Cancel, Escape and the title bar's close button all end here: a login
    // the user left must not complete behind the user's back.
    LeaveLogin();
    QDialog::done(result);
}

void CosmarionDialog::onLogin()
{
    m_pUi->StatusLabel->setText(tr("Please Wait..."));
    m_pUi->StatusLabel->show();
    auto* packet = new XMLPacket;
    packet->m_nType = 0;
    if (m_pClient) {
        m_pClient->m_LoginName = m_pUi->UserNameEdit->text();
        m_pClient->SetPassword(m_pUi->PasswordEdit->text());
    }
    SetInputsEnabled(false);
    if (m_pClient) {
        m_bSentLogin = true;
        m_pClient->AddPacket(packet);
    } else {
        delete packet;
    }
}

void CosmarionDialog::ServerReplied(bool accepted, bool networkFailure)
{
    if (accepted) {
        m_pUi->StatusLabel->hide();
        SetLoginChecked(true);
        done(0);
        return;
    }
    QString headline = networkFailure ? tr("Network error.") : tr("Authentification failed.");
    QString detail;
    if (m_pClient) {
        const int fault = m_pClient->LoginFault();
        if (!networkFailure && fault != 0 && fault != 2)
            headline = tr("The service refused the login (fault %1).").arg(fault);
        detail = m_pClient->LoginFailure();
    }
    SetStatus(headline, detail);
    SetInputsEnabled(true);
    SetLoginChecked(false);
}

void CosmarionDialog::SetStatus(const QString& headline, const QString& detail)
{
    QLabel* label = m_pUi->StatusLabel;
    // The service's text is shown as sent, never read as markup, under the
    // dialog's own words.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(detail.isEmpty() ? headline : headline + QLatin1Char('\n') + detail.left(kMaxDetailChars));
    label->show();
    // The dialog keeps its width and grows in height as far as the reason
    // needs: a cut reason would tell nothing.
    if (QLayout* box = layout()) {
        const int need =
            box->hasHeightForWidth() ? box->totalHeightForWidth(width()) : box->totalMinimumSize().height();
        setFixedHeight(qMax(m_nBaseHeight, need));
    }
}

void CosmarionDialog::onLogout()
{
    if (m_pClient)
        m_pClient->Logout();
    SetLoginChecked(false);
    done(0);
}

void CosmarionDialog::onOk() { done(0); }

void CosmarionDialog::onCancel() { done(0); }
