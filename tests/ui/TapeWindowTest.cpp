// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The tape window over the calculator: what it lists and says of the
// entries, Enter giving a result to the calculator as typed text would be,
// Delete, the two copies, Clear History's question, its notices, and Esc
// closing it and nothing else. Each test keeps its tape in a folder of its
// own.
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/TapeFile.h"
#include "platform/Resources.h"
#include "res/Keypad.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/IdleLoop.h"
#include "tests/qtcommon/ModalTest.h"
#include "tools/KeySequence.h"
#include "ui/TapeLines.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"

namespace
{
CTapeEntry Entry(const char* pszValue, const char* pszError, Operation nOp, const char* pszOperand,
                 const char* pszOperandError, const char* pszResult, const char* pszResultError)
{
    return { CTapePair::FromTexts(pszValue, pszError), nOp, CTapePair::FromTexts(pszOperand, pszOperandError),
             CTapePair::FromTexts(pszResult, pszResultError) };
}

// Entries as the engine writes them, one of each kind of text.
const CTapeEntry kProduct = Entry("12.5", "0.3", Operation::Multiply, "4", "0", "50.0", "1.2");
const CTapeEntry kRoot = Entry("9", "", Operation::Root, "2", "", "3", "0");
const CTapeEntry kQuotient = Entry("1,5", "0.1", Operation::Divide, "3", "", "0", "0");
const CTapeEntry kDifference = Entry("7", "0", Operation::Subtract, "2.5", "0.5", "4.5", "0.5");

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The file once it holds bytes, or after five seconds.
QByteArray FileOnceIdle(const QString& strPath, const QByteArray& bytes)
{
    QByteArray now;
    DoneOnceIdle([&] { return (now = ReadAll(strPath)) == bytes; });
    return now;
}

QByteArray FileOf(const QList<CTapeEntry>& entries)
{
    QByteArray bytes = TapeLines::Format().header;
    for (const CTapeEntry& entry : entries)
        bytes += TapeLines::Line(entry) + '\n';
    return bytes;
}

QStringList Texts(const QListWidget* pList)
{
    QStringList texts;
    for (int i = 0; pList && i < pList->count(); ++i)
        texts << pList->item(i)->text();
    return texts;
}

// Plays keys as vornic-keys takes them: a click on each key's button,
// value=TEXT and error=TEXT typed into a field.
void PlayKeys(const CVornicDlg& dlg, const std::string& strKeys)
{
    for (const KEYSTEP& step : ReadKeySteps(strKeys))
    {
        QVERIFY2(step.nKind == KS_KEY || step.nKind == KS_TYPE, strKeys.c_str());
        if (step.nKind == KS_TYPE)
            TypeIntoField(dlg.GetDlgItem(step.nField == 0 ? IDC_VALUE : IDC_ERROR), step.strText);
        else
            QTest::mouseClick(dlg.GetDlgItem(KeypadId(step.pKey->nKey)), Qt::LeftButton);
    }
}
} // namespace

class CTapeWindowTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;
    std::unique_ptr<QTemporaryDir> m_pStateHome;

    QString Folder() const { return QDir(m_pStateHome->path()).filePath(QStringLiteral("kelvaro")); }
    QString TapePath() const { return QDir(Folder()).filePath(QStringLiteral("tape.txt")); }

    void WriteTape(const QByteArray& bytes)
    {
        QVERIFY(QDir().mkpath(Folder()));
        QFile file(TapePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The tape window as Ctrl+H in the calculator opens it, once its
    // entries are in.
    static QListWidget* OpenTape(CVornicDlg& dlg, int nEntries)
    {
        PressKey(dlg.GetSafeHwnd(), Qt::Key_H, Qt::ControlModifier);
        auto* pList = qobject_cast<QListWidget*>(dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_LIST));
        if (!pList)
            return nullptr;
        if (!QTest::qWaitFor([&] { return pList->count() >= nEntries; }) || pList->count() != nEntries)
            return nullptr;
        // Where the keys the test sends go.
        pList->window()->activateWindow();
        pList->setFocus();
        return pList;
    }

    static QString Notice(CVornicDlg& dlg)
    {
        const auto* pNotice = qobject_cast<QLabel*>(dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_NOTICE));
        return pNotice && !pNotice->isHidden() ? pNotice->text() : QStringLiteral("(none)");
    }

private slots:
    void initTestCase() { AfxSetResourceTable(VornicResources()); }

    void init()
    {
        m_pStateHome = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pStateHome->isValid());
        qputenv("XDG_STATE_HOME", m_pStateHome->path().toLocal8Bit());
    }

    // A full tape open while entries come: the window keeps what the tape
    // keeps, the newest, and drops the oldest.
    void AFullTapeDropsItsOldest()
    {
        QList<CTapeEntry> entries;
        for (int i = 0; i < Tape::kLength; ++i)
            entries.append(i == 0 ? kRoot : kProduct);
        WriteTape(FileOf(entries));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, Tape::kLength);
            QVERIFY(pList);
            QCOMPARE(pList->item(0)->text(), QStringLiteral("9 Root 2 = 3 ± 0"));
            PlayKeys(dlg, "2 + 3 =");
            QCOMPARE(pList->count(), Tape::kLength);
            QCOMPARE(pList->item(0)->text(), QStringLiteral("12.5 ± 0.3 × 4 ± 0 = 50.0 ± 1.2"));
            QCOMPARE(pList->item(Tape::kLength - 1)->text(), QStringLiteral("2 + 3 = 5 ± 0"));
            QCOMPARE(pList->currentRow(), Tape::kLength - 1);
        });
    }

    // Oldest first, the newest selected; the system menu's item raises the
    // same window, and an entry recorded while it is open joins the end.
    void ListsTheEntriesAndTheNewOnes()
    {
        WriteTape(FileOf({ kProduct, kRoot, kQuotient }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            // Room on the calculator's right.
            dlg.GetSafeHwnd()->move(dlg.GetSafeHwnd()->screen()->availableGeometry().topLeft());
            QListWidget* pList = OpenTape(dlg, 3);
            QVERIFY(pList);
            QCOMPARE(pList->window()->windowTitle(), QStringLiteral("Vornic History"));
            // Beside the calculator, not over its fields.
            QVERIFY(!pList->window()->frameGeometry().intersects(dlg.GetSafeHwnd()->frameGeometry()));
            QCOMPARE(Texts(pList), QStringList({ "12.5 ± 0.3 × 4 ± 0 = 50.0 ± 1.2", "9 Root 2 = 3 ± 0",
                                                 "1,5 ± 0.1 ÷ 3 = 0 ± 0" }));
            QCOMPARE(pList->currentRow(), 2);
            QCOMPARE(pList->selectedItems().size(), 1);
            QCOMPARE(Notice(dlg), QStringLiteral("(none)"));

            QWidget* pTape = pList->window();
            WhenMenuOpens([](QMenu* pMenu) {
                QCOMPARE(pMenu->actions().back()->text(), QStringLiteral("&History..."));
                QTest::keyClick(pMenu, Qt::Key_H);
            });
            dlg.GetSafeHwnd()->activateWindow();
            PressKey(dlg.GetSafeHwnd(), Qt::Key_Space, Qt::AltModifier);
            QTRY_COMPARE(QApplication::activeWindow(), pTape);
            QCOMPARE(dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_LIST), pList);
            QCOMPARE(dlg.GetSafeHwnd()->findChildren<QListWidget*>().size(), 1);

            PlayKeys(dlg, "2 + 3 =");
            QCOMPARE(pList->count(), 4);
            QCOMPARE(pList->item(3)->text(), QStringLiteral("2 + 3 = 5 ± 0"));
            QCOMPARE(pList->currentRow(), 3);
            QCOMPARE(pList->selectedItems().size(), 1);
        });
    }

    // Enter gives the entry's result to the fields, and the next keys work
    // on it as on the same texts typed by hand: the fields and the engine
    // end the same in both windows.
    void EnterRecallsAsTypedText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("a digit") << "" << "1";
        QTest::newRow("a point and a digit on the error") << "" << "± . 5";
        QTest::newRow("an operation") << "" << "+ 2 =";
        QTest::newRow("equals alone") << "" << "=";
        QTest::newRow("equals repeating the last operation") << "7 - 2 =" << "=";
        QTest::newRow("the pending operation") << "3 ×" << "=";
        QTest::newRow("into the error field") << "± 4" << "1 =";
    }

    void EnterRecallsAsTypedText()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        CVornicDlg typed;
        RunModal(typed, [&] {
            PlayKeys(typed, before.toStdString());
            PlayKeys(typed, "value=50.0 error=1.2 " + after.toStdString());
        });
        init(); // a tape of its own, without the typed window's entries
        WriteTape(FileOf({ kRoot, kProduct }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            PlayKeys(dlg, before.toStdString());
            // "7 - 2 =" adds an entry after the two.
            QListWidget* pList = OpenTape(dlg, before.contains('=') ? 3 : 2);
            QVERIFY(pList);
            pList->setCurrentRow(1);
            PressKey(pList->window(), Qt::Key_Return);
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_VALUE)), std::string("50.0"));
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_ERROR)), std::string("1.2"));
            QVERIFY(dlg.GetTapeDlg().GetSafeHwnd()); // it stays open
            PlayKeys(dlg, after.toStdString());
        });
        QCOMPARE(dlg.GetEngine().GetValueText(), typed.GetEngine().GetValueText());
        QCOMPARE(dlg.GetEngine().GetErrorText(), typed.GetEngine().GetErrorText());
        const ENGINESTATE state = dlg.GetEngine().State();
        const ENGINESTATE typedState = typed.GetEngine().State();
        QCOMPARE(state.nPendingOp, typedState.nPendingOp);
        QCOMPARE(state.nLastOp, typedState.nLastOp);
        QCOMPARE(state.nEntryField, typedState.nEntryField);
        QCOMPARE(state.accum.FormatPart(true), typedState.accum.FormatPart(true));
        QCOMPARE(state.accum.FormatPart(false), typedState.accum.FormatPart(false));
    }

    // A double-click recalls the entry under the pointer.
    void DoubleClickRecalls()
    {
        WriteTape(FileOf({ kRoot, kProduct }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, 2);
            QVERIFY(pList);
            const QPoint pt = pList->visualItemRect(pList->item(0)).center();
            QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pt);
            QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, pt);
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_VALUE)), std::string("3"));
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_ERROR)), std::string("0"));
        });
    }

    // Delete takes the selected entries off the list and out of the file,
    // and the next time the window opens they are gone.
    void DeleteRemovesTheSelectedEntries()
    {
        WriteTape(FileOf({ kProduct, kRoot, kQuotient, kDifference }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, 4);
            QVERIFY(pList);
            PressKey(pList->window(), Qt::Key_Up);
            PressKey(pList->window(), Qt::Key_Up, Qt::ShiftModifier);
            PressKey(pList->window(), Qt::Key_Delete);
            QCOMPARE(Texts(pList), QStringList({ "12.5 ± 0.3 × 4 ± 0 = 50.0 ± 1.2", "7 ± 0 - 2.5 ± 0.5 = 4.5 ± 0.5" }));
            QCOMPARE(pList->currentRow(), 1);
            QCOMPARE(FileOnceIdle(TapePath(), FileOf({ kProduct, kDifference })), FileOf({ kProduct, kDifference }));

            // One recorded while the window is open goes as well.
            PlayKeys(dlg, "2 + 3 =");
            QCOMPARE(pList->count(), 3);
            const CTapeEntry sum = Entry("2", "", Operation::Add, "3", "", "5", "0");
            QCOMPARE(FileOnceIdle(TapePath(), FileOf({ kProduct, kDifference, sum })), FileOf({ kProduct, kDifference, sum }));
            PressKey(pList->window(), Qt::Key_Delete);
            QCOMPARE(pList->count(), 2);
            QCOMPARE(FileOnceIdle(TapePath(), FileOf({ kProduct, kDifference })), FileOf({ kProduct, kDifference }));

            PressKey(pList->window(), Qt::Key_Escape);
            QTRY_COMPARE(QApplication::activeWindow(), dlg.GetSafeHwnd());
            pList = OpenTape(dlg, 2);
            QVERIFY(pList);
            QCOMPARE(Texts(pList), QStringList({ "12.5 ± 0.3 × 4 ± 0 = 50.0 ± 1.2", "7 ± 0 - 2.5 ± 0.5 = 4.5 ± 0.5" }));
        });
    }

    // Ctrl+C: the selected entries' lines, each with its line feed; "Copy
    // as CSV": the selected ones, or all of them when none is, as RFC 4180
    // has it.
    void CopiesTheEntries()
    {
        WriteTape(FileOf({ kProduct, kRoot, kQuotient }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, 3);
            QVERIFY(pList);
            PressKey(pList->window(), Qt::Key_Up, Qt::ShiftModifier);
            PressKey(pList->window(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("9 Root 2 = 3 ± 0\n1,5 ± 0.1 ÷ 3 = 0 ± 0\n"));

            auto* pCsv = qobject_cast<QPushButton*>(dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_COPY_CSV));
            QVERIFY(pCsv);
            QCOMPARE(pCsv->text(), QStringLiteral("Copy as CSV"));
            pCsv->click();
            const QString strHeader =
                QStringLiteral("value,error,operation,operand value,operand error,result value,result error\r\n");
            QCOMPARE(QApplication::clipboard()->text(),
                     strHeader + QStringLiteral("9,,root,2,,3,0\r\n\"1,5\",0.1,divide,3,,0,0\r\n"));
            pList->clearSelection();
            pCsv->click();
            QCOMPARE(QApplication::clipboard()->text(),
                     strHeader + QStringLiteral("12.5,0.3,multiply,4,0,50.0,1.2\r\n9,,root,2,,3,0\r\n"
                                                "\"1,5\",0.1,divide,3,,0,0\r\n"));
        });
    }

    // "Clear History" asks first: Yes empties the tape, its file keeps the
    // header; No leaves both as they were.
    void ClearHistoryAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void ClearHistoryAsksFirst()
    {
        QFETCH(bool, yes);
        const QByteArray before = FileOf({ kProduct, kRoot });
        WriteTape(before);
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, 2);
            QVERIFY(pList);
            QString strTitle, strText;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QMessageBox::StandardButtons buttons;
            WhenModalOpens(dlg.GetSafeHwnd(), [&](QWidget* pModal) {
                auto* pBox = qobject_cast<QMessageBox*>(pModal);
                QVERIFY(pBox);
                strTitle = pBox->windowTitle();
                strText = pBox->text();
                icon = pBox->icon();
                buttons = pBox->standardButtons();
                pBox->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            qobject_cast<QPushButton*>(dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_CLEAR))->click();
            QCOMPARE(strTitle, QStringLiteral("Vornic"));
            QCOMPARE(strText, QStringLiteral("Clear the history? All its entries are deleted."));
            QCOMPARE(icon, QMessageBox::Question);
            QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
            if (yes)
            {
                QCOMPARE(pList->count(), 0);
                QCOMPARE(Notice(dlg), QStringLiteral("No calculations yet."));
                QCOMPARE(FileOnceIdle(TapePath(), TapeLines::Format().header), TapeLines::Format().header);
            }
            else
            {
                QCOMPARE(pList->count(), 2);
                QCOMPARE(Notice(dlg), QStringLiteral("(none)"));
                QTest::qWait(50);
                QCOMPARE(ReadAll(TapePath()), before);
            }
        });
    }

    // The one line over the list: an empty tape, a file whose rest was kept
    // aside, a folder that cannot be made (the tape lives in memory), and
    // nothing once there are entries and nothing went wrong, when the list
    // takes its room.
    void NoticeSaysWhatThereIsToSay()
    {
        {
            CVornicDlg dlg;
            RunModal(dlg, [&] {
                QVERIFY(OpenTape(dlg, 0));
                QTRY_COMPARE(Notice(dlg), QStringLiteral("No calculations yet."));
                const QRect rcNotice = dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_NOTICE)->geometry();
                const QWidget* pListWidget = dlg.GetTapeDlg().GetDlgItem(IDC_TAPE_LIST);
                const int nBottom = pListWidget->geometry().bottom();
                QVERIFY(pListWidget->geometry().top() > rcNotice.bottom());
                PlayKeys(dlg, "2 + 3 =");
                QCOMPARE(Notice(dlg), QStringLiteral("(none)"));
                // No empty band over the entries: the list takes the notice's room.
                QCOMPARE(pListWidget->geometry().top(), rcNotice.top());
                QCOMPARE(pListWidget->geometry().bottom(), nBottom);
            });
        }
        init();
        WriteTape(FileOf({ kProduct }) + "e\tdamaged\n");
        {
            CVornicDlg dlg;
            RunModal(dlg, [&] {
                // Nothing reads the file before the tape is first needed.
                QTest::qWait(20);
                QVERIFY(QDir(Folder()).entryList({ QStringLiteral("tape.kept-*.txt") }).isEmpty());
                QListWidget* pList = OpenTape(dlg, 1);
                QVERIFY(pList);
                const QStringList kept = QDir(Folder()).entryList({ QStringLiteral("tape.kept-*.txt") });
                QCOMPARE(kept.size(), 1);
                QTRY_COMPARE(Notice(dlg), QStringLiteral("Part of the history file could not be read; the file as it "
                                                         "was is kept as %1.")
                                              .arg(QDir(Folder()).filePath(kept[0])));
                QCOMPARE(Texts(pList), QStringList({ "12.5 ± 0.3 × 4 ± 0 = 50.0 ± 1.2" }));
            });
        }
        init();
        {
            // Where the folder should be, a file.
            QFile blocker(Folder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            CVornicDlg dlg;
            RunModal(dlg, [&] {
                QListWidget* pList = OpenTape(dlg, 0);
                QVERIFY(pList);
                const QString strSaid = QStringLiteral("The history cannot be saved: %1: File exists. It is kept for "
                                                       "this run only.")
                                            .arg(Folder());
                QTRY_COMPARE(Notice(dlg), strSaid);
                PlayKeys(dlg, "2 + 3 =");
                QCOMPARE(Texts(pList), QStringList({ "2 + 3 = 5 ± 0" }));
                QCOMPARE(Notice(dlg), strSaid);
            });
        }
    }

    // An entry of a field of a million digits is one line cut short, and
    // read out as much; Enter and Ctrl+C still take all of it.
    void AHugeEntryIsCutInTheListOnly()
    {
        const std::string strHuge(1000000, '7');
        const CTapeEntry huge{ CTapePair::FromTexts(std::string(strHuge), "0"), Operation::Add, CTapePair::FromTexts("1", "0"),
                               CTapePair::FromTexts(strHuge.substr(0, 999999) + "8", "0") };
        WriteTape(FileOf({ kRoot, huge }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, 2);
            QVERIFY(pList);
            const QString strLine = pList->item(1)->text();
            QCOMPARE(strLine.size(), 301);
            QCOMPARE(strLine, QString(300, u'7') + QChar(0x2026));
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pList);
            QVERIFY(pAccessible && pAccessible->childCount() == 2);
            QVERIFY(pAccessible->child(1)->text(QAccessible::Name).size() <= 301);
            PressKey(pList->window(), Qt::Key_Return);
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_VALUE)), strHuge.substr(0, 999999) + "8");
            PressKey(pList->window(), Qt::Key_C, Qt::ControlModifier);
            const QString strCopied = QApplication::clipboard()->text();
            QVERIFY(strCopied == QString::fromStdString(strHuge + " ± 0 + 1 ± 0 = " + strHuge.substr(0, 999999) + "8 ± 0\n"));
        });
    }

    // Esc and "Close" close the tape window; the calculator stays, with its
    // fields as they were, and Ctrl+H opens the tape again.
    void EscClosesOnlyTheTape()
    {
        WriteTape(FileOf({ kProduct }));
        CVornicDlg dlg;
        const INT_PTR nResult = RunModal(dlg, [&] {
            PlayKeys(dlg, "value=4");
            QListWidget* pList = OpenTape(dlg, 1);
            QVERIFY(pList);
            PressKey(pList->window(), Qt::Key_Escape);
            QVERIFY(!dlg.GetTapeDlg().GetSafeHwnd());
            QVERIFY(dlg.GetSafeHwnd()->isVisible());
            // The focus goes back where it was.
            QTRY_COMPARE(QApplication::activeWindow(), dlg.GetSafeHwnd());
            QCOMPARE(FieldText(dlg.GetDlgItem(IDC_VALUE)), std::string("4"));

            pList = OpenTape(dlg, 1);
            QVERIFY(pList);
            auto* pClose = qobject_cast<QPushButton*>(dlg.GetTapeDlg().GetDlgItem(IDCANCEL));
            QVERIFY(pClose);
            QCOMPARE(pClose->text(), QStringLiteral("Close"));
            pClose->click();
            QVERIFY(!dlg.GetTapeDlg().GetSafeHwnd());
            QVERIFY(dlg.GetSafeHwnd()->isVisible());
        });
        QCOMPARE(nResult, INT_PTR(kLeftOpen));
    }

    // The calculator closing takes the tape window with it.
    void TheTapeGoesWithTheCalculator()
    {
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QVERIFY(OpenTape(dlg, 0));
            QVERIFY(dlg.GetTapeDlg().GetSafeHwnd()->isVisible());
        });
        QVERIFY(!dlg.GetTapeDlg().GetSafeHwnd());
    }

    // A screen reader reads the list as "Entries" and each entry as a
    // sentence.
    void EntriesAreReadAsSentences()
    {
        WriteTape(FileOf({ kProduct, kRoot, kQuotient, kDifference,
                           Entry("2", "", Operation::Power, "3", "", "8", "0"),
                           Entry("", "", Operation::Add, "", "", "0", "0") }));
        CVornicDlg dlg;
        RunModal(dlg, [&] {
            QListWidget* pList = OpenTape(dlg, 6);
            QVERIFY(pList);
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pList);
            QVERIFY(pAccessible);
            QCOMPARE(pAccessible->text(QAccessible::Name), QStringLiteral("Entries"));
            QStringList names;
            for (int i = 0; i < pAccessible->childCount(); ++i)
                names << pAccessible->child(i)->text(QAccessible::Name);
            QCOMPARE(names, QStringList({
                                "12.5 plus or minus 0.3 times 4 plus or minus 0 equals 50.0 plus or minus 1.2",
                                "9 root 2 equals 3 plus or minus 0",
                                "1,5 plus or minus 0.1 divided by 3 equals 0 plus or minus 0",
                                "7 plus or minus 0 minus 2.5 plus or minus 0.5 equals 4.5 plus or minus 0.5",
                                "2 power 3 equals 8 plus or minus 0",
                                "plus equals 0 plus or minus 0",
                            }));
        });
    }
};

QTEST_MAIN(CTapeWindowTest)
#include "TapeWindowTest.moc"
