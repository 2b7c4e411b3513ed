// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers
//
// The calculator's resources: both templates laid out at several font sizes
// without clipping or overlap, the window's controls where they belong with
// the keypad table's captions, the icon as drawn, the string table and the
// version block.
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "core/KeyTable.h"
#include "platform/DialogUnits.h"
#include "platform/Icon.h"
#include "platform/Resources.h"
#include "res/Keypad.h"
#include "res/Resources.h"
#include "res/resource.h"
#include "tests/qtcommon/ModalTest.h"
#include "ui/AboutDlg.h"
#include "ui/Vornic.h"

namespace
{
// Scans the items in template order and returns the first with this ID, or null when there is
// none. The pointer refers into dlg.items, so it holds only as long as the template does. Callers
// use both outcomes: a key must be found, and an ID that does not belong must give null.
const DLGITEMTEMPLATE* FindItem(const DLGTEMPLATE& dlg, int nID)
{
    for (const DLGITEMTEMPLATE& item : dlg.items)
        if (item.nID == nID)
            return &item;
    return nullptr;
}

// The marked rows (or columns) grouped into runs of neighbours: {first,
// last} of each run.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& marks)
{
    // Both ends of a run are inclusive, so its length is last - first + 1. Marks 0 1 1 0 1 give
    // {1, 2} and {4, 4}; no marks at all give an empty list.
    std::vector<std::pair<int, int>> runs;
    // The i == 0 test comes first so that marks[-1] is not read. The second branch is reached only
    // when the previous mark was set, so a run is already open and runs.back() is valid.
    for (int i = 0; i < int(marks.size()); ++i)
        if (marks[i] && (i == 0 || !marks[i - 1]))
            runs.push_back({ i, i });
        else if (marks[i])
            runs.back().second = i;
    return runs;
}
} // namespace

class CResourcesTest : public QObject
{
    Q_OBJECT

    CVornicApp m_app;

private slots:
    // Qt Test runs this once before the other slots. The lookups below take only an ID, so the
    // table they search has to be set by then.
    void initTestCase() { AfxSetResourceTable(VornicResources()); }

    // Every caption fits inside its control and no two controls overlap, at
    // the template's size and at the sizes that larger screen scales give.
    void LayoutFitsAtEveryScale_data()
    {
        QTest::addColumn<int>("templateId");
        QTest::addColumn<int>("pointSize");
        for (int nID : { IDD_VORNIC_DIALOG, IDD_ABOUTBOX, IDD_TAPE })
            for (int nPoints : { 8, 10, 12, 16, 24 })
                QTest::addRow("%d at %d pt", nID, nPoints) << nID << nPoints;
    }

    void LayoutFitsAtEveryScale()
    {
        QFETCH(int, templateId);
        QFETCH(int, pointSize);
        const DLGTEMPLATE* pDlg = AfxFindDialogTemplate(templateId);
        QVERIFY(pDlg);
        const QFont font = AfxDialogFont(pDlg->pszFontName, pointSize);
        const QFontMetrics metrics(font);
        const DIALOGBASEUNITS units = AfxMeasureBaseUnits(font);
        const QRect rcClient = AfxMapDialogRect(0, 0, pDlg->cx, pDlg->cy, units);
        std::vector<QRect> rects;
        for (const DLGITEMTEMPLATE& item : pDlg->items)
        {
            const QRect rc = AfxMapDialogRect(item.x, item.y, item.cx, item.cy, units);
            const QString strCaption = QString::fromUtf8(item.pszCaption ? item.pszCaption : "");
            const QByteArray what = strCaption.toUtf8() + " " + QByteArray::number(item.nID);
            QVERIFY2(rcClient.contains(rc), what);
            for (const QRect& rcOther : rects)
                QVERIFY2(!rc.intersects(rcOther), what);
            rects.push_back(rc);
            const QSize text = metrics.size(Qt::TextSingleLine, strCaption);
            switch (item.nKind)
            {
            case CK_PUSHBUTTON:
            {
                QStyleOptionButton option;
                option.rect = rc;
                option.fontMetrics = metrics;
                const QRect rcLabel = QApplication::style()->subElementRect(QStyle::SE_PushButtonContents, &option);
                QVERIFY2(text.width() <= rcLabel.width() && metrics.ascent() + metrics.descent() <= rcLabel.height(), what);
                break;
            }
            case CK_STATIC:
                QVERIFY2(text.width() <= rc.width() && metrics.height() <= rc.height() + 1, what);
                break;
            case CK_EDIT:
                QVERIFY2(metrics.height() + 4 <= rc.height(), what);
                break;
            case CK_ICON:
                QVERIFY2(rc.width() >= AFX_CXICON - 2 && rc.height() >= AFX_CYICON - 2, what);
                break;
            case CK_LISTBOX: // lines enough to scroll through
                QVERIFY2(rc.height() >= 8 * metrics.height(), what);
                break;
            }
        }
    }

    // The window's 27 controls: the two fields, the label between them,
    // "Exit" and "Copy", and one button per key with the keypad table's
    // caption and spoken name; ids are distinct, "=" alone is the default
    // button and "±" alone keeps a checked state.
    void TemplateHoldsTheWindow()
    {
        const DLGTEMPLATE* pDlg = AfxFindDialogTemplate(IDD_VORNIC_DIALOG);
        QVERIFY(pDlg);
        QCOMPARE(pDlg->items.size(), size_t(27));
        QSet<int> ids;
        for (const DLGITEMTEMPLATE& item : pDlg->items)
            if (item.nID != IDC_STATIC)
            {
                QVERIFY2(!ids.contains(item.nID), QByteArray::number(item.nID));
                ids.insert(item.nID);
            }

        for (const KEYDEF& key : GetKeyTable())
        {
            const QByteArray what = "key " + QByteArray(key.strToken.data(), qsizetype(key.strToken.size()));
            int nRows = 0;
            for (const KEYPADKEY& row : GetKeypad())
                nRows += row.nKey == key.nKey;
            QVERIFY2(nRows == 1, what + " has no row in the keypad table, or more than one");
            const KEYPADKEY& row = GetKeypadKey(key.nKey);
            const DLGITEMTEMPLATE* pItem = FindItem(*pDlg, row.nID);
            QVERIFY2(pItem, what);
            QVERIFY2(pItem->nKind == CK_PUSHBUTTON, what);
            QVERIFY2(QByteArray(pItem->pszCaption) == QByteArray(row.pszCaption) && *row.pszCaption, what);
            QVERIFY2(pItem->pszAccessibleName && QByteArray(pItem->pszAccessibleName) == row.pszSpokenName, what);
            QVERIFY2(pItem->dwStyle & WS_TABSTOP, what);
            // Every key says what it does; a screen reader's text, where one
            // is given, goes with it.
            QVERIFY2(pItem->pszTooltip && *pItem->pszTooltip && QByteArray(pItem->pszTooltip) == row.pszTooltip, what);
            QVERIFY2(bool(pItem->pszDescription) == bool(row.pszDescription), what);
            QVERIFY2(!row.pszDescription || QByteArray(pItem->pszDescription) == row.pszDescription, what);
            QVERIFY2(bool(pItem->dwStyle & BS_DEFPUSHBUTTON) == (key.nKey == Key::Equals), what);
            QVERIFY2(bool(pItem->dwStyle & BS_CHECKSTATE) == (key.nKey == Key::PlusMinus), what);
        }
        QCOMPARE(GetKeypad().size(), GetKeyTable().size());

        // The controls that are no keys, first in the tab order.
        QCOMPARE(pDlg->items[0].nID, int(IDOK));
        QVERIFY(!(pDlg->items[0].dwStyle & WS_TABSTOP));
        QCOMPARE(pDlg->items[1].nID, IDC_VALUE);
        QCOMPARE(pDlg->items[1].nKind, CK_EDIT);
        QVERIFY(pDlg->items[1].dwStyle & ES_RIGHT);
        QCOMPARE(pDlg->items[2].nID, IDC_ERROR);
        QCOMPARE(pDlg->items[2].nKind, CK_EDIT);
        QVERIFY(!(pDlg->items[2].dwStyle & ES_RIGHT));
        QCOMPARE(pDlg->items[3].nKind, CK_STATIC);
        QCOMPARE(QByteArray(pDlg->items[3].pszCaption), QByteArray("±"));
        QCOMPARE(pDlg->items[4].nID, IDC_COPY);
        QVERIFY(pDlg->items[4].dwStyle & WS_DISABLED);
        QVERIFY(!FindItem(*pDlg, 1022));
        int nDefault = 0;
        for (const DLGITEMTEMPLATE& item : pDlg->items)
            nDefault += bool(item.dwStyle & BS_DEFPUSHBUTTON);
        QCOMPARE(nDefault, 1);
    }

    // Two buttons that a screen reader calls alike could not be told apart.
    void SpokenNamesAreDistinct()
    {
        QSet<QString> names;
        for (const DLGITEMTEMPLATE& item : AfxFindDialogTemplate(IDD_VORNIC_DIALOG)->items)
            if (item.nKind == CK_PUSHBUTTON)
            {
                const QString strName = QString::fromUtf8(item.pszAccessibleName);
                QVERIFY2(!names.contains(strName), qPrintable(strName));
                names.insert(strName);
            }
    }

    // What a screen reader says: words, never a bare symbol.
    void EveryButtonHasASpokenName()
    {
        for (int nID : { IDD_VORNIC_DIALOG, IDD_ABOUTBOX })
            for (const DLGITEMTEMPLATE& item : AfxFindDialogTemplate(nID)->items)
            {
                // Static texts and icons are passed over; only controls that the user operates
                // need a name.
                if (item.nKind != CK_PUSHBUTTON && item.nKind != CK_EDIT)
                    continue;
                // A caption may serve as the name where no accessible name is given, so a button
                // captioned "OK" passes without one.
                const char* pszName = item.pszAccessibleName ? item.pszAccessibleName : item.pszCaption;
                QVERIFY(pszName);
                // The pattern is anchored at both ends, so one digit or symbol anywhere fails:
                // "OK" passes, "+" and "7" do not. An empty name fails too.
                QVERIFY2(QString(pszName).contains(QRegularExpression("^[A-Za-z ]+$")), pszName);
            }
    }

    void StringTableAndVersionBlock()
    {
        std::string str;
        QVERIFY(AfxLoadString(IDS_ABOUTBOX, str));
        QCOMPARE(str, std::string("&About Vornic..."));
        // An ID outside the table must be reported by the return value; what str then holds is not
        // checked.
        QVERIFY(!AfxLoadString(IDS_ABOUTBOX + 1000, str));

        const VERSIONINFO* pVersion = AfxGetVersionInfo();
        QVERIFY(pVersion);
        // The file and product versions must both be 1.5.0.0. The text entries below spell the
        // same four numbers with commas, so a version change touches both places.
        const unsigned short nExpected[4] = { 1, 5, 0, 0 };
        for (int i = 0; i < 4; ++i)
        {
            QCOMPARE(pVersion->nFileVersion[i], nExpected[i]);
            QCOMPARE(pVersion->nProductVersion[i], nExpected[i]);
        }
        const std::pair<const char*, const char*> entries[] = {
            { "Comments", "Kelvaro" },        { "FileDescription", "Kelvaro" },
            { "ProductName", "Kelvaro" },     { "InternalName", "Vornic" },
            { "OriginalFilename", "Vornic.exe" }, { "FileVersion", "1, 5, 0, 0" },
            { "ProductVersion", "1, 5, 0, 0" },
        };
        for (auto [pszKey, pszValue] : entries)
            QCOMPARE(QByteArray(AfxGetVersionEntry(pszKey)), QByteArray(pszValue));
        // These two entries need only exist; their text is not fixed here.
        QVERIFY(AfxGetVersionEntry("CompanyName"));
        QVERIFY(AfxGetVersionEntry("LegalCopyright"));
    }

    // A black, upright, rounded calculator with a light-grey display strip
    // and a four-by-four grid of white keys whose right column is wider, on
    // a transparent background, in 16 colours or fewer.
    void IconShowsTheCalculator_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("32 x 32") << 32;
        QTest::newRow("16 x 16") << 16;
    }

    void IconShowsTheCalculator()
    {
        QFETCH(int, size);
        HICON hIcon = AfxLoadIcon(IDR_MAINFRAME);
        QVERIFY(hIcon);
        // The exact size has to be held by the icon. Otherwise the pixmap below could be scaled
        // from another size, and blended edges would upset the exact colour tests.
        QVERIFY(hIcon->availableSizes().contains(QSize(size, size)));
        // In this format pixel() gives plain, unpremultiplied ARGB, so it can be compared directly
        // with qRgb, whose alpha is always 255.
        const QImage image = hIcon->pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));

        QSet<QRgb> colours;
        std::vector<bool> greyRows(size), whiteRows(size), opaqueColumns(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                const QRgb rgb = image.pixel(x, y);
                // Counted before transparent pixels are skipped, so the transparent background
                // takes one of the 16 colours.
                colours.insert(rgb);
                if (qAlpha(rgb) == 0)
                    continue;
                opaqueColumns[x] = true;
                if (rgb == qRgb(0xC0, 0xC0, 0xC0))
                    greyRows[y] = true;
                if (rgb == qRgb(0xFF, 0xFF, 0xFF))
                    whiteRows[y] = true;
            }
        QVERIFY(colours.size() <= 16);
        // Transparent corners: the body is rounded.
        for (QPoint pt : { QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1) })
            QCOMPARE(qAlpha(image.pixel(pt)), 0);
        // Upright: taller than wide.
        const auto body = Runs(opaqueColumns);
        // One run means that no fully transparent column splits the body.
        QCOMPARE(body.size(), size_t(1));
        const int nBodyWidth = body[0].second - body[0].first + 1;
        QVERIFY(nBodyWidth < size);
        // The display strip is one band above four rows of keys.
        const auto grey = Runs(greyRows);
        const auto keyRows = Runs(whiteRows);
        QCOMPARE(grey.size(), size_t(1));
        QCOMPARE(keyRows.size(), size_t(4));
        // The last grey row must lie above the first row that holds white.
        QVERIFY(grey[0].second < keyRows[0].first);
        for (auto [nTop, nBottom] : keyRows)
        {
            std::vector<bool> white(size);
            for (int x = 0; x < size; ++x)
                white[x] = image.pixel(x, nTop) == qRgb(0xFF, 0xFF, 0xFF);
            // Only the top pixel row of each band is sampled; its white runs are the four keys
            // from left to right.
            const auto keys = Runs(white);
            QCOMPARE(keys.size(), size_t(4));
            // Last minus first is one less than the width in pixels. That does no harm, since
            // these values are only compared with each other: a key over columns 6 to 9 gives 3,
            // and so does one over 11 to 14.
            const int nWidth = keys[0].second - keys[0].first;
            QCOMPARE(keys[1].second - keys[1].first, nWidth);
            QCOMPARE(keys[2].second - keys[2].first, nWidth);
            QVERIFY(keys[3].second - keys[3].first > nWidth);
            // Black around the keys.
            QCOMPARE(image.pixel(keys[0].first - 1, nTop), qRgb(0, 0, 0));
            QCOMPARE(image.pixel(keys[3].second + 1, nTop), qRgb(0, 0, 0));
        }
    }

    void AboutBoxShowsNameAndVersion()
    {
        CAboutDlg dlg;
        // The lambda runs while the box is open, so window, labels and focus are examined live;
        // the result is known only after the box has closed.
        const INT_PTR nResult = RunModal(dlg, [&] {
            QWidget* pWnd = dlg.GetSafeHwnd();
            QCOMPARE(pWnd->windowTitle(), QString("About Vornic"));
            QStringList texts;
            for (const QLabel* pLabel : pWnd->findChildren<QLabel*>())
                texts << pLabel->text();
            QCOMPARE(texts.size(), qsizetype(3));
            // The name line must be the first label found, so the order of the labels matters as
            // well as their number.
            QCOMPARE(texts.first(), QString("Vornic Version 1.5"));
            auto* pOK = static_cast<QPushButton*>(dlg.GetDlgItem(IDOK));
            QCOMPARE(pOK->text(), QString("OK"));
            QVERIFY(pOK->isDefault());
            QCOMPARE(pWnd->focusWidget(), pOK);
            // What the box looks like, for a person to check.
            pWnd->grab().save(QStringLiteral(VORNIC_BUILD_DIR "/about-offscreen.png"));
            // This click comes last because it closes the box, and it is what makes RunModal
            // return IDOK.
            QTest::mouseClick(pOK, Qt::LeftButton);
        });
        QCOMPARE(nResult, INT_PTR(IDOK));
    }
};

// The generated main creates the QApplication before the test object. Fonts, styles and pixmaps
// all need it.
QTEST_MAIN(CResourcesTest)
#include "ResourcesTest.moc"
