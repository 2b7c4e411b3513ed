// The dialog layer on a small fixture of its own: controls built from a
// template, keyboard, focus, data exchange, the system menu and help.
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/DialogWindow.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/WinApp.h"
#include "tests/qtcommon/ModalTest.h"

namespace
{
enum
{
    IDD_FIXTURE = 500,
    IDD_INNER = 501,
    IDC_TEXT = 10,
    IDC_OTHER = 11,
    IDC_NOTAB = 20,
    IDC_TWO = 21,
    IDC_OFF = 22,
    IDC_GO = 23,
    IDM_EXTRA = 0x0020,
};

constexpr DLGITEMTEMPLATE kFixtureItems[] = {
    { IDC_TEXT, CK_EDIT, nullptr, 5, 5, 60, 12, WS_TABSTOP | ES_RIGHT, "text" },
    { IDC_STATIC, CK_STATIC, "Label &x", 70, 5, 40, 8, SS_LEFT, nullptr },
    { IDC_STATIC, CK_STATIC, "A&&B", 70, 15, 40, 8, SS_LEFT | SS_NOPREFIX, nullptr },
    { IDC_NOTAB, CK_PUSHBUTTON, "NoTab", 5, 30, 30, 14, 0, nullptr },
    { IDC_TWO, CK_PUSHBUTTON, "Two", 40, 30, 30, 14, WS_TABSTOP, "second" },
    { IDC_OFF, CK_PUSHBUTTON, "Off", 75, 30, 30, 14, WS_TABSTOP | WS_DISABLED, nullptr },
    { IDC_GO, CK_PUSHBUTTON, "Go", 5, 50, 30, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, nullptr },
    { IDC_OTHER, CK_EDIT, nullptr, 40, 50, 30, 12, WS_TABSTOP, nullptr },
    { IDOK, CK_PUSHBUTTON, "OK", 75, 50, 30, 14, WS_TABSTOP, nullptr },
};

constexpr DLGITEMTEMPLATE kInnerItems[] = {
    { IDC_TEXT, CK_EDIT, nullptr, 5, 5, 60, 12, WS_TABSTOP, nullptr },
    { IDOK, CK_PUSHBUTTON, "OK", 5, 20, 30, 14, WS_TABSTOP, nullptr },
};

constexpr DLGTEMPLATE kDialogs[] = {
    { IDD_FIXTURE, "Fixture \xB1", 120, 70, "MS Sans Serif", 8, DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kFixtureItems },
    { IDD_INNER, "Inner", 80, 40, "MS Sans Serif", 8, DS_MODALFRAME | WS_CAPTION, kInnerItems },
};

constexpr RESOURCETABLE kResources = { kDialogs, {}, {}, nullptr };

// Records every command and system command it gets.
class CFixtureDlg : public CDialog
{
public:
    explicit CFixtureDlg(UINT nID = IDD_FIXTURE) : CDialog(nID) {}

    bool OnCmdMsg(UINT nID) override
    {
        static constexpr COMMANDENTRY<CFixtureDlg> kMap[] = {
            { IDC_NOTAB, IDC_GO, nullptr, &CFixtureDlg::OnButton },
        };
        return DispatchCommand<CFixtureDlg>(*this, kMap, nID) || CDialog::OnCmdMsg(nID);
    }

    QLineEdit* Edit(int nID) const { return static_cast<QLineEdit*>(GetDlgItem(nID)); }
    QWidget* Window() const { return GetSafeHwnd(); }

    std::vector<UINT> m_commands;
    std::vector<UINT> m_sysCommands;
    std::string m_strText;

protected:
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (CMenu* pMenu = GetSystemMenu(false))
            pMenu->AppendMenu(MF_STRING, IDM_EXTRA, "E&xtra");
        return true;
    }

    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_TEXT, m_strText); }

    void OnSysCommand(UINT nID, LPARAM lParam) override
    {
        m_sysCommands.push_back(nID);
        CDialog::OnSysCommand(nID, lParam);
    }

private:
    void OnButton(UINT nID) { m_commands.push_back(nID); }
};

// Records help requests instead of asking the desktop, unless told not to.
class CFixtureApp : public CWinApp
{
public:
    bool OnCmdMsg(UINT nID) override
    {
        static constexpr COMMANDENTRY<CFixtureApp> kMap[] = { { ID_HELP, ID_HELP, &CFixtureApp::OnHelp } };
        return DispatchCommand<CFixtureApp>(*this, kMap, nID) || CWinApp::OnCmdMsg(nID);
    }

    void WinHelp(DWORD dwData, UINT nCmd) override
    {
        m_helpContexts.push_back(dwData);
        if (m_bAskDesktop)
            CWinApp::WinHelp(dwData, nCmd);
    }

    std::vector<DWORD> m_helpContexts;
    bool m_bAskDesktop = false;
};

void RightClick(QWidget* pWnd, QPoint pt)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pWnd->mapToGlobal(pt));
    QApplication::sendEvent(pWnd, &event);
}

// Closes the message box that opens next and reports what it said.
struct MESSAGEBOXSEEN
{
    QString strText, strTitle;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool bSeen = false;
};
void CloseNextMessageBox(QWidget* pOver, MESSAGEBOXSEEN& seen)
{
    WhenModalOpens(pOver, [&seen](QWidget* pModal) {
        auto* pBox = qobject_cast<QMessageBox*>(pModal);
        QVERIFY(pBox);
        seen = { pBox->text(), pBox->windowTitle(), pBox->icon(), true };
        QTest::mouseClick(pBox->button(QMessageBox::Ok), Qt::LeftButton);
    });
}
} // namespace

// Receives the URLs the desktop would have opened.
class CUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    void Open(const QUrl& url) { m_urls << url; }
};

class CDialogTest : public QObject
{
    Q_OBJECT

    CFixtureApp m_app;

private slots:
    void initTestCase() { AfxSetResourceTable(kResources); }
    void init() { m_app.m_helpContexts.clear(); m_app.m_bAskDesktop = false; }

    void MissingTemplateGivesMinusOne()
    {
        CFixtureDlg dlg(999);
        QCOMPARE(dlg.DoModal(), INT_PTR(-1));
    }

    void ControlsComeFromTheTemplate()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            auto* pWnd = static_cast<CDialogWindow*>(dlg.Window());
            QCOMPARE(pWnd->windowTitle(), QString::fromUtf8("Fixture ±"));
            const DIALOGBASEUNITS units = pWnd->GetBaseUnits();
            QCOMPARE(pWnd->size(), AfxMapDialogRect(0, 0, 120, 70, units).size());
            QCOMPARE(pWnd->minimumSize(), pWnd->maximumSize());
            for (const DLGITEMTEMPLATE& item : kFixtureItems)
                if (item.nID != IDC_STATIC)
                    QCOMPARE(dlg.GetDlgItem(item.nID)->geometry(),
                             AfxMapDialogRect(item.x, item.y, item.cx, item.cy, units));
            QStringList labels;
            for (const QLabel* pLabel : pWnd->findChildren<QLabel*>())
                labels << pLabel->text();
            QCOMPARE(labels, QStringList({ "Label x", "A&&B" }));
            QCOMPARE(dlg.GetDlgItem(IDC_TEXT)->accessibleName(), QString("text"));
            QCOMPARE(dlg.GetDlgItem(IDC_TWO)->accessibleName(), QString("second"));
            QCOMPARE(dlg.GetDlgItem(IDC_GO)->accessibleName(), QString("Go"));
            QVERIFY(static_cast<QPushButton*>(dlg.GetDlgItem(IDC_GO))->isDefault());
            QVERIFY(!dlg.GetDlgItem(IDC_OFF)->isEnabled());
            QVERIFY(dlg.Edit(IDC_TEXT)->alignment() & Qt::AlignRight);
            QVERIFY(dlg.Edit(IDC_OTHER)->alignment() & Qt::AlignLeft);
            QVERIFY(!dlg.GetDlgItem(IDC_STATIC));
        });
        // The window is gone once DoModal returns.
        QVERIFY(!dlg.GetSafeHwnd());
        QVERIFY(!dlg.GetDlgItem(IDC_TEXT));
    }

    void TabFollowsTemplateOrderSkippingNoTabAndDisabled()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            QCOMPARE(pWnd->focusWidget(), dlg.GetDlgItem(IDC_TEXT));
            for (int nID : std::initializer_list<int>{ IDC_TWO, IDC_GO, IDC_OTHER, int(IDOK), IDC_TEXT })
            {
                PressKey(pWnd, Qt::Key_Tab);
                QCOMPARE(pWnd->focusWidget(), dlg.GetDlgItem(nID));
            }
            PressKey(pWnd, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(pWnd->focusWidget(), dlg.GetDlgItem(IDOK));
        });
    }

    void ClickGivesAButtonTheFocusEvenWithoutTabStop()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QTest::mouseClick(dlg.GetDlgItem(IDC_NOTAB), Qt::LeftButton);
            QCOMPARE(dlg.Window()->focusWidget(), dlg.GetDlgItem(IDC_NOTAB));
            QTest::mouseClick(dlg.GetDlgItem(IDC_TWO), Qt::LeftButton);
            QCOMPARE(dlg.Window()->focusWidget(), dlg.GetDlgItem(IDC_TWO));
            // A disabled button takes neither the click nor the focus.
            QTest::mouseClick(dlg.GetDlgItem(IDC_OFF), Qt::LeftButton);
            QCOMPARE(dlg.Window()->focusWidget(), dlg.GetDlgItem(IDC_TWO));
            QCOMPARE(dlg.m_commands, std::vector<UINT>({ IDC_NOTAB, IDC_TWO }));
        });
    }

    void EnterPressesTheFocusedButtonOrTheDefault()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            PressKey(pWnd, Qt::Key_Return);                        // in a field: the default
            QTest::mouseClick(dlg.GetDlgItem(IDC_NOTAB), Qt::LeftButton);
            PressKey(pWnd, Qt::Key_Return);                        // the clicked button again
            PressKey(pWnd, Qt::Key_Tab);
            PressKey(pWnd, Qt::Key_Enter, Qt::KeypadModifier);     // the button Tab reached
            PressKey(pWnd, Qt::Key_Return, Qt::ShiftModifier);     // Enter all the same
            dlg.GetDlgItem(IDC_OTHER)->setFocus();
            PressKey(pWnd, Qt::Key_Enter, Qt::KeypadModifier);     // the default again
            QCOMPARE(dlg.m_commands, std::vector<UINT>({ IDC_GO, IDC_NOTAB, IDC_NOTAB, IDC_TWO, IDC_TWO, IDC_GO }));
        });
    }

    void EnterWithoutADefaultButtonIsOK()
    {
        CFixtureDlg dlg(IDD_INNER);
        const INT_PTR nResult = RunModal(dlg, [&] {
            TypeIntoField(dlg.GetDlgItem(IDC_TEXT), "typed");
            PressKey(dlg.Window(), Qt::Key_Return);
        });
        QCOMPARE(nResult, INT_PTR(IDOK));
        QCOMPARE(dlg.m_strText, std::string("typed"));
    }

    void WaysOut_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("pulled");
        QTest::addColumn<bool>("sysClose");
        QTest::newRow("OK button") << 0 << int(IDOK) << true << false;
        QTest::newRow("Esc") << 1 << int(IDCANCEL) << false << false;
        QTest::newRow("close button") << 2 << int(IDCANCEL) << false << true;
        QTest::newRow("reject") << 3 << int(IDCANCEL) << false << false;
    }

    void WaysOut()
    {
        QFETCH(int, how);
        QFETCH(int, result);
        QFETCH(bool, pulled);
        QFETCH(bool, sysClose);
        CFixtureDlg dlg;
        const INT_PTR nResult = RunModal(dlg, [&] {
            TypeIntoField(dlg.GetDlgItem(IDC_TEXT), "x");
            QWidget* pWnd = dlg.Window();
            switch (how)
            {
            case 0: QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton); break;
            case 1: PressKey(pWnd, Qt::Key_Escape); break;
            case 2: pWnd->close(); break;
            case 3: static_cast<QDialog*>(pWnd)->reject(); break;
            }
        });
        QCOMPARE(nResult, INT_PTR(result));
        QCOMPARE(dlg.m_strText, std::string(pulled ? "x" : ""));
        QCOMPARE(dlg.m_sysCommands == std::vector<UINT>({ SC_CLOSE }), sysClose);
    }

    void DataExchangeHasNoLimitAndConverts()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QLineEdit* pEdit = dlg.Edit(IDC_TEXT);
            std::string strHuge(1000000, '1');
            strHuge[500000] = '\xB1';
            dlg.m_strText = strHuge;
            dlg.UpdateData(false);
            QCOMPARE(pEdit->text().size(), qsizetype(1000000));
            QCOMPARE(pEdit->text().at(500000), QChar(0xB1));
            dlg.m_strText.clear();
            dlg.UpdateData(true);
            QVERIFY(dlg.m_strText == strHuge);

            pEdit->setText(QString::fromUtf8("2×3 中"));
            dlg.UpdateData(true);
            QCOMPARE(dlg.m_strText, std::string("2\xD7" "3 ?"));
        });
    }

    void PushOfTheShownTextLeavesTheField()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QLineEdit* pEdit = dlg.Edit(IDC_TEXT);
            dlg.m_strText = std::string(1000000, '4') + "\xB1";
            dlg.UpdateData(false);
            pEdit->setSelection(10, 5);
            pEdit->setModified(true);
            dlg.UpdateData(false);
            QCOMPARE(pEdit->selectionStart(), 10);
            QCOMPARE(pEdit->selectedText(), QString("44444"));
            QVERIFY(pEdit->isModified());
            dlg.m_strText = "5";
            dlg.UpdateData(false);
            QCOMPARE(pEdit->text(), QString("5"));
        });
    }

    void SystemMenuHasCloseAndWhatWasAppended()
    {
        CFixtureDlg dlg;
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            QStringList texts;
            WhenMenuOpens([&](QMenu* pMenu) {
                for (const QAction* pAction : pMenu->actions())
                    texts << pAction->text();
                QTest::keyClick(pMenu, Qt::Key_X);
            });
            PressKey(pWnd, Qt::Key_Space, Qt::AltModifier);
            QCOMPARE(texts, QStringList({ "&Close", "E&xtra" }));
            QCOMPARE(dlg.m_sysCommands, std::vector<UINT>({ IDM_EXTRA }));

            // A right-click on the background or a static text opens it, on a
            // button or a field it does not.
            int nOpened = 0;
            auto closeMenu = [&nOpened](QMenu* pMenu) { ++nOpened; pMenu->close(); };
            WhenMenuOpens(closeMenu);
            RightClick(pWnd, QPoint(pWnd->width() - 2, pWnd->height() - 2));
            WhenMenuOpens(closeMenu);
            RightClick(pWnd, pWnd->findChild<QLabel*>()->geometry().center());
            QCOMPARE(nOpened, 2);
            RightClick(pWnd, dlg.GetDlgItem(IDC_TWO)->geometry().center());
            RightClick(pWnd, dlg.GetDlgItem(IDC_OFF)->geometry().center());
            QCOMPARE(dlg.m_sysCommands.size(), size_t(1));
        });
        // It is built anew for each run of the dialog.
        QVERIFY(!dlg.GetSystemMenu(false));
    }

    void NoSystemMenuWithoutTheStyle()
    {
        CFixtureDlg dlg(IDD_INNER);
        RunModal(dlg, [&] {
            QVERIFY(!dlg.GetSystemMenu(false));
            PressKey(dlg.Window(), Qt::Key_Space, Qt::AltModifier);
            QVERIFY(!QApplication::activePopupWidget());
        });
    }

    // F1 asks for help on the template of the dialog that holds the focus.
    void F1AsksForHelpOnTheFocusedDialog()
    {
        CFixtureDlg dlg;
        CFixtureDlg inner(IDD_INNER);
        RunModal(dlg, [&] {
            QWidget* pWnd = dlg.Window();
            PressKey(pWnd, Qt::Key_F1);
            PressKey(pWnd, Qt::Key_F1, Qt::ShiftModifier);
            PressKey(pWnd, Qt::Key_F1, Qt::ControlModifier);
            PressKey(pWnd, Qt::Key_F1, Qt::AltModifier);
            QTest::mouseClick(dlg.GetDlgItem(IDC_TWO), Qt::LeftButton);
            PressKey(pWnd, Qt::Key_F1);
            WhenModalOpens(pWnd, [&](QWidget* pInner) {
                QCOMPARE(pInner->parentWidget(), pWnd);
                PressKey(pInner, Qt::Key_F1);
                PressKey(pInner, Qt::Key_Escape);
            });
            inner.DoModal();
        });
        QCOMPARE(m_app.m_helpContexts, std::vector<DWORD>({ 0x20000 + 500, 0x20000 + 500, 0x20000 + 501 }));
        QVERIFY(dlg.m_commands.size() == 1);
    }

    void HelpThatCannotStartSaysSo_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("no such file") << "missing";
        QTest::newRow("a folder of that name") << "folder";
    }

    void HelpThatCannotStartSaysSo()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString strPath = dir.filePath("vornic.HLP");
        if (what == "folder")
            QVERIFY(QDir(dir.path()).mkdir("vornic.HLP"));
        m_app.m_strHelpFilePath = QFile::encodeName(strPath).toStdString();
        m_app.m_strAppName = "vornic";
        m_app.m_bAskDesktop = true;
        CFixtureDlg dlg;
        MESSAGEBOXSEEN seen;
        RunModal(dlg, [&] {
            CloseNextMessageBox(dlg.Window(), seen);
            PressKey(dlg.Window(), Qt::Key_F1);
        });
        QVERIFY(seen.bSeen);
        QCOMPARE(seen.strText, QString("Failed to launch help."));
        QCOMPARE(seen.strTitle, QString("vornic"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
    }

    void AnExistingHelpFileGoesToTheDesktopAsAFile()
    {
        QTemporaryDir dir;
        // A name a shell would act on stays a plain file name.
        const QString strPath = dir.filePath("v $(touch x);.HLP");
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        m_app.m_strHelpFilePath = QFile::encodeName(strPath).toStdString();
        m_app.m_bAskDesktop = true;
        CUrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "Open");
        CFixtureDlg dlg;
        RunModal(dlg, [&] { PressKey(dlg.Window(), Qt::Key_F1); });
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(catcher.m_urls, QList<QUrl>({ QUrl::fromLocalFile(strPath) }));
        QVERIFY(!QFile::exists(dir.filePath("x")));
    }

    void EndDialogInInitDialogEndsBeforeShowing()
    {
        class CQuickDlg : public CFixtureDlg
        {
        protected:
            bool OnInitDialog() override
            {
                EndDialog(7);
                return true;
            }
        } dlg;
        QCOMPARE(dlg.DoModal(), INT_PTR(7));
    }
};

QTEST_MAIN(CDialogTest)
#include "DialogTest.moc"
