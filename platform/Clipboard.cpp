// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Clipboard.h"

#include <QGuiApplication>
#include <QMimeData>

void AfxSetClipboardText(const QString& str, QClipboard::Mode mode)
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    // Leaving before the allocation lets callers ask for the selection on any platform without
    // leaking the data object.
    if (mode == QClipboard::Selection && !pClipboard->supportsSelection())
        return;
    // The clipboard takes ownership in setMimeData, so each call and each mode needs an object of
    // its own, never deleted here.
    auto* pData = new QMimeData;
    pData->setText(str);
    pClipboard->setMimeData(pData, mode);
}

void AfxCopyToClipboardAndSelection(std::string_view strText)
{
    // The length is passed because a string_view need not end in a null.
    const QString str = QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size()));
    AfxSetClipboardText(str, QClipboard::Clipboard);
    AfxSetClipboardText(str, QClipboard::Selection);
}

bool AfxClipboardHasText(QClipboard::Mode mode)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData(mode);
    // Null data counts as no text.
    return pData && pData->hasText();
}

QString AfxGetClipboardText(QClipboard::Mode mode)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData(mode);
    return pData ? pData->text() : QString();
}
