#pragma once
#include <QDialog>

class Ui_CosmarionDialog;
class XMLRPC;

// The login dialog of the online lab service Cosmarion. It holds no login
// state of its own: it reads and writes the upload client's.
class CosmarionDialog : public QDialog
{
    Q_OBJECT
public:
    // `client` defaults to the logic manager's upload client.
    explicit CosmarionDialog(QWidget* parent, XMLRPC* client = nullptr);
    ~CosmarionDialog() override;

    void InitDialog();
    Ui_CosmarionDialog* Form() const { return m_pUi; }

    // The side of the square the avatar picture is fitted into.
    static constexpr int AvatarSide = 48;

public Q_SLOTS:
    void onLogin();
    void onLogout();
    void onOk();
    void onCancel();
    void ServerReplied(bool accepted, bool networkFailure);
    void done(int result) override;

private:
    // Abandons the login check the dialog waits for, if any.
    void LeaveLogin();
    void SetInputsEnabled(bool enabled);
    // A failure on the status line: the dialog's own words, then the
    // service's text or the network's reason.
    void SetStatus(const QString& headline, const QString& detail);

    Ui_CosmarionDialog* m_pUi;
    XMLRPC* m_pClient;
    // The form's height, the least the dialog has.
    int m_nBaseHeight = 0;
    // This dialog sent a login check.
    bool m_bSentLogin = false;
};
