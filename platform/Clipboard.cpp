// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Kelvaro developers

#include "platform/Clipboard.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include "platform/Text.h"

namespace
{
const QString kPlainText = QStringLiteral("text/plain");

class CTextMimeData : public QMimeData
{
public:
    explicit CTextMimeData(std::string_view str) : m_str(str) {}

    const std::string& GetBytes() const { return m_str; }

    QStringList formats() const override { return { kPlainText }; }
    bool hasFormat(const QString& strMimeType) const override { return strMimeType == kPlainText; }

protected:
    QVariant retrieveData(const QString& strMimeType, QMetaType type) const override
    {
        if (strMimeType != kPlainText)
            return {};
        const QString str = AfxToQString(m_str);
        if (type.id() == QMetaType::QByteArray)
            return str.toUtf8();
        return str;
    }

private:
    std::string m_str;
};
} // namespace

void AfxSetClipboardText(std::string_view str, QClipboard::Mode mode)
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !pClipboard->supportsSelection())
        return;
    pClipboard->setMimeData(new CTextMimeData(str), mode);
}

void AfxCopyToClipboardAndSelection(std::string_view strText)
{
    const std::string str = AfxFromQString(QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size())));
    AfxSetClipboardText(str, QClipboard::Clipboard);
    AfxSetClipboardText(str, QClipboard::Selection);
}

bool AfxClipboardHasText(QClipboard::Mode mode)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData(mode);
    return pData && pData->hasText();
}

std::string AfxGetClipboardText(QClipboard::Mode mode)
{
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData(mode);
    if (!pData)
        return {};
    if (const auto* pOwn = dynamic_cast<const CTextMimeData*>(pData))
        return pOwn->GetBytes();
    return AfxFromQString(pData->text());
}
