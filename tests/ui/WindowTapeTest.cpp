// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The window's tape kept across runs: nothing is made before the first
// entry, every completed operation is a line of the tape's file when the
// window is gone, and the next run appends to it.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/TapeFile.h"
#include "tests/platform/store/TapeLines.h"
#include "platform/Resources.h"
#include "res/Keypad.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/IdleLoop.h"
#include "tests/qtcommon/ModalTest.h"
#include "ui/Vornic.h"
#include "ui/VornicDlg.h"
#include "ui/WindowTape.h"

namespace
{
void Click(const CVornicDlg& dlg, Key nKey)
{
    QTest::mouseClick(dlg.GetDlgItem(KeypadId(nKey)), Qt::LeftButton);
}

QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

class CWindowTapeTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;
    QTemporaryDir m_stateHome;

private slots:
    void initTestCase()
    {
        AfxSetResourceTable(VornicResources());
        QVERIFY(m_stateHome.isValid());
        qputenv("XDG_STATE_HOME", m_stateHome.path().toLocal8Bit());
    }

    void EntriesAreKeptAcrossRuns()
    {
        const QString strFolder = QDir(m_stateHome.path()).filePath("kelvaro");
        const QString strFile = QDir(strFolder).filePath("tape.txt");
        {
            CVornicDlg dlg;
            RunModal(dlg, [&] {
                // Keys that complete nothing touch no file.
                Click(dlg, Key::Digit2);
                Click(dlg, Key::Add);
                Click(dlg, Key::Digit3);
                QVERIFY(!QDir(strFolder).exists());
                Click(dlg, Key::Equals);
                Click(dlg, Key::Equals);
                Click(dlg, Key::Multiply);
                TypeIntoField(dlg.GetDlgItem(IDC_ERROR), "0.5");
                Click(dlg, Key::Equals);
            });
        }
        const QByteArray first = QByteArray(TapeFile::Header().data()) +
                                 "e\t2\t\tadd\t3\t\t5\t0\n"
                                 "e\t5\t0\tadd\t3\t\t8\t0\n"
                                 "e\t8\t0\tmultiply\t\t0.5\t0\tnan\n";
        QCOMPARE(ReadAll(strFile), first);

        CVornicDlg again;
        RunModal(again, [&] {
            Click(again, Key::Digit9);
            Click(again, Key::Root);
            Click(again, Key::Digit2);
            Click(again, Key::Equals);
        });
        // Written once the loop is idle, with the window still there.
        const QByteArray both = first + "e\t9\t\troot\t2\t\t3\t0\n";
        DoneOnceIdle([&] { return ReadAll(strFile) == both; });
        QCOMPARE(ReadAll(strFile), both);
    }

    // A key only puts its entry aside; the store takes them when the loop
    // waits, as the row of them fills in a long event, and when the window
    // goes: every one, in order.
    void EntriesPutAsideAreWrittenInOrder()
    {
        QTemporaryDir home;
        qputenv("XDG_STATE_HOME", home.path().toLocal8Bit());
        const QString strFile = QDir(home.path()).filePath("kelvaro/tape.txt");
        auto fileOf = [](int nEnd) {
            QByteArray bytes = TapeLines::Format().header;
            for (int i = 0; i < nEnd; ++i)
                bytes += TapeLines::Line(TapeLines::Numbered(i)) + '\n';
            return bytes;
        };
        int nNext = 0;
        {
            CWindowTape tape;
            auto record = [&](int nCount) {
                for (int i = 0; i < nCount; ++i)
                    tape.RecordEntry(TapeLines::Numbered(nNext++));
            };
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] { record(3); });
            QVERIFY(DoneOnceIdle([&] { return ReadAll(strFile) == fileOf(3); }));
            // Far more than a burst of keys, in one event, and the window
            // gone before its loop is idle again.
            QTimer::singleShot(0, &loop, [&] {
                record(202);
                loop.quit();
            });
            loop.exec();
        }
        QCOMPARE(ReadAll(strFile), fileOf(205));
        qputenv("XDG_STATE_HOME", m_stateHome.path().toLocal8Bit());
    }
};

QTEST_MAIN(CWindowTapeTest)
#include "WindowTapeTest.moc"
