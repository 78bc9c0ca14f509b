#include "App/CosmarionDialog.h"
#include "App/MainWindow.h"
#include "App/Window/MultiAction.h"
#include "app/ShellFixture.h"
#include "Core/Logic/LogicManager.h"
#include "Online/XMLRPC.h"
#include "PeerFixture.h"
#include "TextFit.h"
#include "ui_CosmarionDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestCosmarionDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loginViews_data();
    void loginViews();
    void leaveWhileWaiting_data();
    void leaveWhileWaiting();
    void actionFollowsLogin();

private:
    // Returns null for an unknown id. Init checks the login action, so the tests can use that one
    // directly.
    MultiAction* Action(int id) const
    {
        for (MultiAction* a : m_pShell->m_CosmarionActions)
            if (a->GetId() == id)
                return a;
        return nullptr;
    }
    MultiAction* LoginAction() const { return Action(51); }
    XMLRPC* NewClient(const CPeer& peer, const QString& knobs = QString())
    {
        // The address is set before the client is made, so it is in place whenever the client
        // looks for it. The peer must already be running, because its port is part of the URL.
        qputenv("SV_ONLINE_ENDPOINT", peer.Url(knobs).toString().toUtf8());
        // The shell's old client is deleted before it is replaced. The new one belongs to this
        // slot and is deleted by cleanup, so callers must not delete the returned pointer.
        delete m_pShell->m_pLogicManager->m_pUpload;
        auto* client = new XMLRPC;
        m_pShell->m_pLogicManager->m_pUpload = client;
        return client;
    }

    // A member and not a local of init, because the shell is given its address and goes on living
    // after init returns.
    FakeRunCommands m_Commands;
    MainWindow* m_pShell = nullptr;
};

void TestCosmarionDialog::init()
{
    m_pShell = new MainWindow;
    BuildShell(*m_pShell, &m_Commands);
    // A failure here keeps the test itself from running, so no test works with a missing login
    // action.
    QVERIFY(LoginAction());
}

void TestCosmarionDialog::cleanup()
{
    // The client goes first and its pointer is cleared, so nothing in the shell's teardown can
    // reach a deleted client. The test's own peer is already gone by now.
    delete m_pShell->m_pLogicManager->m_pUpload;
    m_pShell->m_pLogicManager->m_pUpload = nullptr;
    delete m_pShell;
    m_pShell = nullptr;
    // The next init builds its shell before NewClient runs, and must not find the address of a
    // peer that has stopped.
    qunsetenv("SV_ONLINE_ENDPOINT");
}

void TestCosmarionDialog::loginViews_data()
{
    // The knobs become part of the URL path and choose how the peer behaves. An empty status means
    // that the login is expected to succeed.
    QTest::addColumn<QString>("knobs");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("status");
    // Every failure ends the wait, with the service's text or the network's
    // reason under the dialog's own words.
    QTest::newRow("accepted") << "" << "secret" << "";
    QTest::newRow("refused") << "" << "wrong" << "Authentification failed.\nAuthentication failed";
    QTest::newRow("other fault") << "fault" << "secret"
                                 << "The service refused the login (fault 7).\nService unavailable";
    // The fault in the reply takes precedence over the HTTP status: the user sees the service's
    // text, unlike in the plain "HTTP 500" row.
    QTest::newRow("fault with HTTP 500") << "locked" << "secret"
                                         << "The service refused the login (fault 5).\nAccount locked";
    QTest::newRow("HTTP 500") << "http500" << "secret" << "Network error.\nthe service answered with HTTP status 500";
    // No reply comes at all here. A client that sent the request again by itself would show 2
    // ValidateUser calls, where the test accepts 1.
    QTest::newRow("closed before the answer")
        << "hangup" << "secret" << "Network error.\nThe server closed the connection before it answered";
}

void TestCosmarionDialog::loginViews()
{
    QFETCH(QString, knobs);
    QFETCH(QString, password);
    QFETCH(QString, status);
    // Declared before the dialogs, so it outlives them and no dialog loses its service halfway.
    CPeer peer;
    XMLRPC* client = NewClient(peer, knobs);
    const bool accepted = status.isEmpty();

    CosmarionDialog dialog(m_pShell);
    dialog.InitDialog();
    dialog.show();
    Ui_CosmarionDialog* ui = dialog.Form();
    QVERIFY(ui->UserNameEdit->isVisible() && ui->PasswordEdit->isVisible());
    QVERIFY(!ui->avatarLabel->isVisible());
    QCOMPARE(ui->okButton->text(), QStringLiteral("Login"));
    // A plain-HTTP service: the user is told before typing.
    QVERIFY(ui->StatusLabel->isVisible());
    QVERIFY(ui->StatusLabel->text().contains(QStringLiteral("unencrypted")));
    ui->UserNameEdit->setText(QStringLiteral("user"));
    ui->PasswordEdit->setText(password);
    QTest::mouseClick(ui->okButton, Qt::LeftButton);
    // Checked straight after the click, before the test goes back to waiting for events, so the
    // waiting state is seen and not the result.
    QCOMPARE(ui->StatusLabel->text(), QStringLiteral("Please Wait..."));
    // Cancel stays usable: it abandons the check.
    QVERIFY(!ui->okButton->isEnabled() && ui->cancelButton->isEnabled());
    QVERIFY(!ui->UserNameEdit->isEnabled() && !ui->PasswordEdit->isEnabled());

    if (accepted) {
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QVERIFY(client->m_bLoggedIn);
        QVERIFY(LoginAction()->isChecked());
        // The picture may come after the dialog has closed, so it has a wait of its own; the
        // second dialog needs it in place.
        QTRY_VERIFY_WITH_TIMEOUT(!client->m_Avatar.isNull(), 10000);
        // The next opening shows the logged-in view with the picture fitted.
        CosmarionDialog again(m_pShell);
        again.InitDialog();
        again.show();
        QCOMPARE(again.Form()->userNameLabel->text(), QStringLiteral("Test User"));
        QCOMPARE(again.Form()->okButton->text(), QStringLiteral("Logout"));
        QCOMPARE(again.Form()->cancelButton->text(), QStringLiteral("OK"));
        QVERIFY(!again.Form()->UserNameEdit->isVisible() && !again.Form()->passwordLabel->isVisible());
        const QPixmap picture = again.Form()->avatarLabel->pixmap(Qt::ReturnByValue);
        QVERIFY(!picture.isNull());
        // The picture is twice as wide as high: scaled to the side of the square, its height is
        // half of that, so the proportions are kept.
        QCOMPARE(picture.size(), QSize(CosmarionDialog::AvatarSide, CosmarionDialog::AvatarSide / 2));
        // The same button now logs out. The state is checked with no wait, so the logout must take
        // effect within the click.
        QTest::mouseClick(again.Form()->okButton, Qt::LeftButton);
        QVERIFY(!client->m_bLoggedIn);
        QVERIFY(!LoginAction()->isChecked());
        QVERIFY(!again.isVisible());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(ui->StatusLabel->text(), status, 10000);
        QVERIFY(dialog.isVisible());
        QVERIFY2(ClippedTexts(&dialog).isEmpty(), qPrintable(ClippedTexts(&dialog).join('\n')));
        // The dialog grew for the reason: nothing overlaps the buttons.
        QVERIFY(ui->StatusLabel->geometry().bottom() < ui->widget->geometry().top());
        // The button's position is relative to its parent widget, so its lower edge is converted
        // to dialog coordinates before it is compared with the height.
        QVERIFY(ui->okButton->mapTo(&dialog, QPoint(0, ui->okButton->height())).y() <= dialog.height());
        QVERIFY(ui->cancelButton->isEnabled() && ui->PasswordEdit->isEnabled());
        // One click, one request: the password went out once.
        QCOMPARE(peer.Calls(QStringLiteral("ValidateUser")).size(), 1);
        // The form is usable again and keeps the user name, so another try needs only the
        // password.
        QVERIFY(ui->okButton->isEnabled() && ui->UserNameEdit->isEnabled());
        QCOMPARE(ui->UserNameEdit->text(), QStringLiteral("user"));
        QVERIFY(!LoginAction()->isChecked());
        QVERIFY(!client->m_bLoggedIn);
    }
}

void TestCosmarionDialog::leaveWhileWaiting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title bar's close") << "close";
}

void TestCosmarionDialog::leaveWhileWaiting()
{
    // A login the user left stays left: the service's later "yes" logs
    // nobody in, and the next login works as usual.
    QFETCH(QString, how);
    CPeer peer;
    // The knob holds the login check at the peer until OpenGate, which lets the test choose when
    // the answer comes.
    XMLRPC* client = NewClient(peer, QStringLiteral("ValidateUser=gate@1"));
    {
        // The dialog lives only in this block, so it is already destroyed when the late answer
        // arrives.
        CosmarionDialog dialog(m_pShell);
        dialog.InitDialog();
        dialog.show();
        dialog.Form()->UserNameEdit->setText(QStringLiteral("user"));
        dialog.Form()->PasswordEdit->setText(QStringLiteral("secret"));
        QTest::mouseClick(dialog.Form()->okButton, Qt::LeftButton);
        // Leaving before the request reached the service could mean that no late answer ever came,
        // and the test would prove nothing.
        SV_WAIT_FOR(peer.Calls(QStringLiteral("ValidateUser")).size() == 1, 10000, "the login check to arrive");
        QVERIFY(dialog.Form()->cancelButton->isEnabled());
        if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog.Form()->cancelButton, Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
    }
    peer.OpenGate();
    // Both conditions are needed: the peer's log tells that the answer was sent, and the client's
    // count that nothing is pending on its side. The count alone could be 0 as soon as the login
    // was abandoned.
    SV_WAIT_FOR(peer.Calls(QStringLiteral("answered")).size() == 1 && client->CallsInFlight() == 0, 10000,
                "the service's late answer to reach the client");
    QVERIFY(!client->m_bLoggedIn);
    QVERIFY(client->m_DisplayName.isEmpty());
    // Brings the marks up to date with the client first, so the checks below do not read an old
    // state.
    m_pShell->updateActions();
    QVERIFY(!LoginAction()->isChecked());
    QVERIFY(!Action(52)->isEnabled());

    CosmarionDialog again(m_pShell);
    again.InitDialog();
    again.show();
    // The same client serves the new dialog, which must offer the login form and not the logged-in
    // view.
    QVERIFY(again.Form()->UserNameEdit->isVisible());
    again.Form()->UserNameEdit->setText(QStringLiteral("user"));
    again.Form()->PasswordEdit->setText(QStringLiteral("secret"));
    QTest::mouseClick(again.Form()->okButton, Qt::LeftButton);
    SV_WAIT_FOR(!again.isVisible(), 10000, "the second login to be accepted");
    QVERIFY(client->m_bLoggedIn);
    QVERIFY(LoginAction()->isChecked());
}

void TestCosmarionDialog::actionFollowsLogin()
{
    // A click toggles the mark by itself; the action update puts it back to
    // the login state, so Cancel never shows "logged in".
    CPeer peer;
    XMLRPC* client = NewClient(peer);
    // Stands in for the toggle that a click on a checkable action makes.
    LoginAction()->setChecked(true);
    m_pShell->updateActions();
    QVERIFY(!LoginAction()->isChecked());
    // The flag is set directly, so the update is tested in both directions without a login.
    client->m_bLoggedIn = true;
    m_pShell->updateActions();
    QVERIFY(LoginAction()->isChecked());
    // Back to logged out before cleanup deletes the client.
    client->m_bLoggedIn = false;
}

QTEST_MAIN(TestCosmarionDialog)
#include "tst_cosmariondialog.moc"
