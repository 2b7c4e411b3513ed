// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The window under hostile input: random clicks on every control, typing and
// pastes of odd texts into both fields, the About box, the system menu and
// F1, with fixed seeds. The engine alone, given the same keys and the same
// hand-typed texts, must end with the same fields, operations, registers and
// memory: whatever the window does with odd input, it adds nothing of its own.
#include <bit>
#include <optional>
#include <random>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "core/HeadlessCalculator.h"
#include "core/KeyTable.h"
#include "platform/edit/Edit.h"
#include "platform/Resources.h"
#include "platform/DataExchange.h"
#include "res/Resources.h"
#include "res/Keypad.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "tools/KeyText.h"
#include "ui/PairText.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
// Characters a hostile user types or pastes: number syntax, letters the
// reading rule knows, the code page's own characters and some it lacks
// (they become "?"), and one beyond the 16-bit range.
const char16_t* const kPieces[] = {
    u"0", u"1", u"5", u"9", u".", u"-", u"+", u"e", u"E", u"d", u" ", u"x",
    u"inf", u"nan", u"\u00B1", u"\u00D7", u"\u00E9", u"\u20AC", u"\u4E2D", u"\u03A9", u"\U0001F600",
};

class CSession
{
public:
    CSession(CVornicDlg& dlg, unsigned nSeed) : m_dlg(dlg), m_random(nSeed) {}

    void Play(int nActions)
    {
        for (int i = 0; i < nActions && !QTest::currentTestFailed(); ++i)
            Act();
    }

    // Compares everything the window holds with the engine alone.
    void Check() const
    {
        QCOMPARE(AfxFromQString(Edit(IDC_VALUE)->GetWindowText()), m_mirror.GetField(0));
        QCOMPARE(AfxFromQString(Edit(IDC_ERROR)->GetWindowText()), m_mirror.GetField(1));
        const ENGINESTATE mine = m_dlg.GetEngine().State();
        const ENGINESTATE theirs = m_mirror.State();
        QVERIFY(mine.nPendingOp == theirs.nPendingOp);
        QVERIFY(mine.nLastOp == theirs.nLastOp);
        QCOMPARE(mine.nEntryField, theirs.nEntryField);
        QCOMPARE(mine.bMemoryEmpty, theirs.bMemoryEmpty);
        for (auto pRegister : { &ENGINESTATE::accum, &ENGINESTATE::operand, &ENGINESTATE::result, &ENGINESTATE::memory })
        {
            const CUncertain& mineRegister = mine.*pRegister;
            const CUncertain& theirsRegister = theirs.*pRegister;
            for (auto pPart : { &CUncertain::GetValue, &CUncertain::GetError })
            {
                QCOMPARE(std::bit_cast<uint64_t>((mineRegister.*pPart)().GetValue()),
                         std::bit_cast<uint64_t>((theirsRegister.*pPart)().GetValue()));
                QCOMPARE((mineRegister.*pPart)().GetDecimals(), (theirsRegister.*pPart)().GetDecimals());
            }
        }
    }

    const CHeadlessCalculator& Mirror() const { return m_mirror; }

private:
    CEdit* Edit(int nID) const { return static_cast<CEdit*>(m_dlg.GetDlgItem(nID)); }
    QWidget* Window() const { return m_dlg.GetSafeHwnd(); }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString RandomText(int nPieces)
    {
        QString str;
        for (int i = 0; i < nPieces; ++i)
            str += QString::fromUtf16(kPieces[Pick(std::size(kPieces))]);
        return str;
    }

    // Where the keypad and the mirror's hand-typed texts go.
    const std::string& MirrorField(int nID) const { return m_mirror.GetField(nID == IDC_VALUE ? 0 : 1); }
    void TypeIntoMirror(int nID, std::string str) { m_mirror.SetField(nID == IDC_VALUE ? 0 : 1, std::move(str)); }

    void Act()
    {
        const int nRoll = Pick(100);
        if (nRoll < 50)
            ClickKey();
        else if (nRoll < 62)
            TypeAtEnd();
        else if (nRoll < 72)
            PasteOver();
        else if (nRoll < 77)
            BackspaceAtEnd();
        else if (nRoll < 85)
            PressEnter();
        else if (nRoll < 90)
            OpenAbout();
        else if (nRoll < 94)
            RightClickBackground();
        else if (nRoll < 97)
            AskForHelp();
        else
            QTest::mouseClick(m_dlg.GetDlgItem(IDC_COPY), Qt::LeftButton); // disabled: nothing
    }

    void ClickKey()
    {
        const auto keys = GetKeyTable();
        const KEYDEF& key = keys[static_cast<size_t>(Pick(static_cast<int>(keys.size())))];
        QTest::mouseClick(m_dlg.GetDlgItem(KeypadId(key.nKey)), Qt::LeftButton);
        m_mirror.Press(key);
    }

    int PickField() { return Pick(2) ? IDC_VALUE : IDC_ERROR; }

    void FocusEnd(CEdit* pEdit)
    {
        QTest::mouseClick(pEdit, Qt::LeftButton, {}, QPoint(Pick(pEdit->width()), pEdit->height() / 2));
        QTest::keyClick(pEdit, Qt::Key_End);
    }

    // Each character as its own key press with its text, as a keyboard or
    // an input method delivers it.
    void TypeAtEnd()
    {
        const int nID = PickField();
        CEdit* pEdit = Edit(nID);
        FocusEnd(pEdit);
        const QString str = RandomText(1 + Pick(6));
        for (int i = 0; i < str.size(); ++i)
        {
            const int nLength = str[i].isHighSurrogate() ? 2 : 1;
            const QString strChar = str.mid(i, nLength);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, strChar);
            QApplication::sendEvent(pEdit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, strChar);
            QApplication::sendEvent(pEdit, &release);
            i += nLength - 1;
        }
        TypeIntoMirror(nID, MirrorField(nID) + KeyText::FromUtf8(str.toStdString()));
    }

    // Select all and paste: short texts, long ones, and ones with line
    // breaks and tabs, which a paste keeps. Never an empty clipboard, which
    // pastes nothing and would leave the selection standing.
    void PasteOver()
    {
        const int nID = PickField();
        CEdit* pEdit = Edit(nID);
        FocusEnd(pEdit);
        QString str = RandomText(1 + Pick(12));
        if (Pick(4) == 0)
            str += QStringLiteral("\n\t\r\n");
        if (Pick(8) == 0)
            str = QString(20000 + Pick(20000), QChar(u'7')) + str;
        QApplication::clipboard()->setText(str);
        QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
        // A text of the form "value ± error" fills both fields; the window
        // sees the pasted text in the code page, as the field would take it.
        const std::string strBytes = KeyText::FromUtf8(str.toStdString());
        if (const std::optional<PAIRTEXT> pair = SplitPair(AfxToQString(strBytes).toStdString()))
        {
            TypeIntoMirror(IDC_VALUE, KeyText::FromUtf8(pair->strValue));
            TypeIntoMirror(IDC_ERROR, KeyText::FromUtf8(pair->strError));
        }
        else
            TypeIntoMirror(nID, strBytes);
    }

    void BackspaceAtEnd()
    {
        const int nID = PickField();
        FocusEnd(Edit(nID));
        QTest::keyClick(Edit(nID), Qt::Key_Backspace);
        if (!MirrorField(nID).empty())
            TypeIntoMirror(nID, MirrorField(nID).substr(0, MirrorField(nID).size() - 1));
    }

    // Enter presses the focused push button, or "=" from a field.
    void PressEnter()
    {
        QWidget* pFocus = Window()->focusWidget();
        const KEYDEF* pKey = nullptr;
        for (const KEYDEF& key : GetKeyTable())
            if (m_dlg.GetDlgItem(KeypadId(key.nKey)) == pFocus)
                pKey = &key;
        if (!pKey && pFocus != Edit(IDC_VALUE) && pFocus != Edit(IDC_ERROR))
            return; // nothing of ours has the focus
        PressKey(Window(), Pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        m_mirror.Press(pKey ? *pKey : GetKeyDef(Key::Equals));
    }

    void OpenAbout()
    {
        const int nHow = Pick(4);
        bool bShown = false;
        WhenMenuOpens([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_A); });
        WhenModalOpens(Window(), [&](QWidget* pAbout) {
            bShown = true;
            switch (nHow)
            {
            case 0: QTest::mouseClick(pAbout->findChild<QPushButton*>(), Qt::LeftButton); break;
            case 1: PressKey(pAbout, Qt::Key_Return); break;
            case 2: PressKey(pAbout, Qt::Key_Escape); break;
            default: pAbout->close(); break;
            }
        });
        PressKey(Window(), Qt::Key_Space, Qt::AltModifier);
        QVERIFY(bShown);
    }

    // The system menu from the background, left again with Esc.
    void RightClickBackground()
    {
        bool bShown = false;
        WhenMenuOpens([&](QMenu* pMenu) {
            bShown = true;
            QTest::keyClick(pMenu, Qt::Key_Escape);
        });
        const QPoint pt(2, Window()->height() - 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pt, Window()->mapToGlobal(pt));
        QApplication::sendEvent(Window(), &event);
        QVERIFY(bShown);
    }

    void AskForHelp()
    {
        WhenModalOpens(Window(), [](QWidget* pHelp) {
            QVERIFY(pHelp->findChild<QTextBrowser*>());
            PressKey(pHelp, Qt::Key_Escape);
        });
        PressKey(Window(), Qt::Key_F1);
    }

    CVornicDlg& m_dlg;
    CHeadlessCalculator m_mirror;
    std::mt19937 m_random;
};
} // namespace

class CHostileTest : public QObject
{
    Q_OBJECT

    // The Help command goes to the application object.
    CVornicApp m_app;

private slots:
    void initTestCase() { AfxSetResourceTable(VornicResources()); }

    void RandomSessionsAgreeWithTheEngineAlone_data()
    {
        QTest::addColumn<unsigned>("nSeed");
        for (unsigned nSeed : { 1u, 2u, 3u, 20261222u })
            QTest::newRow(qPrintable(QString::number(nSeed))) << nSeed;
    }

    void RandomSessionsAgreeWithTheEngineAlone()
    {
        QFETCH(unsigned, nSeed);
        CVornicDlg dlg;
        std::string strValue, strError;
        const INT_PTR nResult = RunModal(dlg, [&] {
            CSession session(dlg, nSeed);
            for (int nRound = 0; nRound < 6 && !QTest::currentTestFailed(); ++nRound)
            {
                session.Play(50);
                session.Check();
            }
            strValue = session.Mirror().GetField(0);
            strError = session.Mirror().GetField(1);
            // Exit pulls what the fields show last.
            QTest::mouseClick(dlg.GetDlgItem(IDOK), Qt::LeftButton);
        });
        QCOMPARE(nResult, INT_PTR(IDOK));
        QCOMPARE(dlg.GetEngine().GetValueText(), strValue);
        QCOMPARE(dlg.GetEngine().GetErrorText(), strError);
    }
};

QTEST_MAIN(CHostileTest)
#include "HostileTest.moc"
