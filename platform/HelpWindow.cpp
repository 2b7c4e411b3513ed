// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/Focus.h"

namespace
{
// The size the user last gave the window, for the next time it opens.
QSize g_lastSize;

// Where strAnchor starts in the document, or -1.
int AnchorPosition(const QTextDocument& doc, const QString& strAnchor)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(strAnchor))
                return it.fragment().position();
    return -1;
}

// Puts the caret at the anchor, so that reading (and a screen reader)
// starts at the topic, and that line at the top of the window.
void GoToAnchor(QTextBrowser& browser, const QString& strAnchor)
{
    const int nPos = strAnchor.isEmpty() ? -1 : AnchorPosition(*browser.document(), strAnchor);
    QTextCursor cursor(browser.document());
    cursor.setPosition(nPos < 0 ? 0 : nPos);
    browser.setTextCursor(cursor);
    if (nPos >= 0)
        browser.scrollToAnchor(strAnchor);
}
} // namespace

bool AfxShowHelpWindow(const std::string& strPath, const std::string& strAnchor, const HELPWINDOWTEXTS& texts)
{
    const QString strFile = QFile::decodeName(strPath.c_str());
    {
        // A missing file, a folder or one without read permission: no window.
        QFile file(strFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
    }
    QUrl source = QUrl::fromLocalFile(QFileInfo(strFile).absoluteFilePath());
    const QString strTopic = QString::fromStdString(strAnchor);
    if (!strTopic.isEmpty())
        source.setFragment(strTopic);

    QWidget* pOwner = QApplication::activeModalWidget();
    if (!pOwner)
        pOwner = QApplication::activeWindow();
    const QPointer<QWidget> pOwnerAlive(pOwner);

    QDialog wnd(pOwner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                            | Qt::WindowCloseButtonHint);
    const QString strTitle = QString::fromStdString(texts.strTitle);
    wnd.setWindowTitle(strTitle);
    wnd.setObjectName(QStringLiteral("help"));
    auto* pLayout = new QVBoxLayout(&wnd);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pBrowser = new QTextBrowser(&wnd);
    pBrowser->setAccessibleName(strTitle);
    pBrowser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Only the file and files beside it: nothing is handed to a browser or
    // fetched from a network.
    pBrowser->setOpenLinks(false);
    QObject::connect(pBrowser, &QTextBrowser::anchorClicked, pBrowser, [pBrowser](const QUrl& link) {
        const QUrl target = pBrowser->source().resolved(link);
        if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isReadable())
            pBrowser->setSource(target);
    });
    // A link followed: the caret goes to its anchor. (Going back, the
    // browser puts it on the link that was followed.)
    QObject::connect(pBrowser, &QTextBrowser::sourceChanged, pBrowser,
                     [pBrowser](const QUrl& source) { GoToAnchor(*pBrowser, source.fragment()); });
    pLayout->addWidget(pBrowser);
    pBrowser->setSource(source);
    if (g_lastSize.isValid())
        wnd.resize(g_lastSize);
    else
    {
        // About 90 characters by 35 lines of the window's font.
        const QFontMetrics metrics(pBrowser->font());
        wnd.resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 35);
    }
    pBrowser->setFocus();
    // Shown first, so that the text is laid out at the window's width and
    // the anchor goes to the top of the window.
    wnd.setWindowModality(Qt::ApplicationModal);
    wnd.show();
    GoToAnchor(*pBrowser, strTopic);
    wnd.exec();
    g_lastSize = wnd.size();
    AfxRestoreFocus(pOwnerAlive);
    return true;
}
